#include "framework/core/exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/core/vector.h"

namespace vomel {
namespace {

String NameAndMessage(const std::exception& error) {
  const String message = error.what();
  return message.IsEmpty() ? ExceptionTypeName(error) : ExceptionTypeName(error) + ": " + message;
}

}  // namespace

String Exception::ToString() const { return NameAndMessage(*this); }

String ExceptionTypeName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                     std::free);
  const String name = plain ? plain.get() : mangled;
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
