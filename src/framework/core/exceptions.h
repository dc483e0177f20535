#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "framework/core/string.h"

namespace vomel {

/// The base of all our errors. Catch `std::exception` to catch everything.
class Exception : public std::exception {
 public:
  explicit Exception(const String& message = {}) : message_(message.ToUtf8()) {}

  String Message() const { return message_; }
  /// The type's name and the message.
  virtual String ToString() const;
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class ArgumentException : public Exception {
  using Exception::Exception;
};
class IndexOutOfRangeException : public Exception {
  using Exception::Exception;
};
class InvalidOperationException : public Exception {
  using Exception::Exception;
};
/// A text that is not the number, code or record that it should be.
class FormatException : public Exception {
  using Exception::Exception;
};
/// A number that does not fit its type.
class OverflowException : public FormatException {
  using FormatException::FormatException;
};
class IOException : public Exception {
  using Exception::Exception;
};
class EOFException : public IOException {
  using IOException::IOException;
};
/// A record whose checksum does not match.
class IllegalFileException : public IOException {
  using IOException::IOException;
};

/// An error with a second message that is meant for the player.
class VomelException : public Exception {
 public:
  VomelException(const String& message, String displayMessage)
      : Exception(message), displayMessage_(std::move(displayMessage)) {}

  const String& DisplayMessage() const { return displayMessage_; }

 private:
  String displayMessage_;
};

/// An access that the player has to grant. The display message says how.
class NotPermitException : public VomelException {
 public:
  enum class PermissionType { Storage };

  /// `cause` is the system's own error, when there is one.
  NotPermitException(PermissionType type, const String& message, const std::exception* cause = nullptr);

  /// The cause's text when there is one.
  String ToString() const override;

 private:
  String causeText_;
};

/// A class's name without its namespaces.
String ShortTypeName(const std::type_info& type);
/// The short name of the error's type, such as "EOFException".
String ExceptionTypeName(const std::exception& error);
/// `ToString()` for any error, ours or the standard library's.
String ExceptionText(const std::exception& error);

[[noreturn]] void ThrowIndexOutOfRange(int index, int size);

}  // namespace vomel
