/*
 * Turns errors into text and raises the common argument errors. `ExceptionText` sends the
 * framework's own errors through their virtual `ToString`, so that an override counts, and gives
 * others the short type name with `what()`.
 */
#include "framework/core/exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/core/core_services.h"
#include "framework/core/vector.h"

namespace vomel {
namespace {

String NameAndMessage(const std::exception& error) {
  const String message = error.what();
  return message.IsEmpty() ? ExceptionTypeName(error) : ExceptionTypeName(error) + ": " + message;
}

// Translated when the exception is built, so the notice keeps the language in force at that
// moment.
String NoticeFor(NotPermitException::PermissionType type) {
  const char* notice = type == NotPermitException::PermissionType::Storage
                           ? "権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。"
                           : "アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。";
  return CoreServices::Get().TranslateText(notice, true);
}

}  // namespace

String Exception::ToString() const { return NameAndMessage(*this); }

NotPermitException::NotPermitException(PermissionType type, const String& message, const std::exception* cause)
    : VomelException(message, NoticeFor(type) + "<br>" + message),
      causeText_(cause != nullptr ? ExceptionText(*cause) : String()) {}

String NotPermitException::ToString() const { return causeText_.IsEmpty() ? Exception::ToString() : causeText_; }

// `typeid` on a polymorphic reference gives the object's real type, so the derived name appears
// even through `std::exception`.
String ExceptionTypeName(const std::exception& error) { return ShortTypeName(typeid(error)); }

String ShortTypeName(const std::type_info& type) {
  const char* mangled = type.name();
  // The demangler allocates its result with malloc, hence `std::free`. It returns null on failure,
  // and the raw name is then used.
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                     std::free);
  const String name = plain ? plain.get() : mangled;
  // In "vomel::EOFException" the last colon is at 6, so the name starts at 7.
  return name.SubstringJ(name.LastIndexOf(':') + 1);
}

String ExceptionText(const std::exception& error) {
  const auto* ours = dynamic_cast<const Exception*>(&error);
  return ours ? ours->ToString() : NameAndMessage(error);
}

void ThrowIndexOutOfRange(int index, int size) {
  throw IndexOutOfRangeException(String("index ") + index + " with size " + size);
}

void ThrowNegativeSize(int size) { throw ArgumentException(String("negative size ") + size); }

}  // namespace vomel
