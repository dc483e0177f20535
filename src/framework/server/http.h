#pragma once

#include <atomic>
#include <optional>

#include "framework/core/exceptions.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// The body of a POST; nothing for a GET.
using RequestBody = std::optional<Bytes>;

/// A failure that carries the status of a connection, for error reports.
class ConnectionException : public Exception {
 public:
  using Exception::Exception;
  int GetStatus() const { return -1; }
};

/// Makes requests that block the calling thread, and remembers why the last one failed.
///
/// With `check`, a reply must be "OK", a separator and the payload; anything else is an error code and text on two
/// lines. With `split`, the payload is parts with a 4-byte length each. Every failure throws `IOException`.
class HttpObject {
 public:
  /// The code of every failure that the server did not name.
  static constexpr int CLIENT_ERROR = -98;

  explicit HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}

  Bytes Connect(const String& url, const RequestBody& send, bool check);
  Vector<Bytes> Connect(const String& url, const RequestBody& send, bool check, bool split);

  /// 0 after a success.
  int GetErrorCode() const { return errorCode_; }
  /// The server's text, or else advice to check the connection.
  String GetErrorText() const;
  const String& GetErrorUrl() const { return errorUrl_; }
  int PopErrorCode();
  String PopErrorText();

  /// "_ts=" and the local date and time as 14 digits, which every request carries.
  static String GetTimeStampParam();

  /// Whether the player is asked to retry when no reply comes.
  bool IsRetryEnable;
  int timeoutMillis = 60'000;

 private:
  Vector<Bytes> Attempt(const String& url, RequestBody send, bool check, bool split);
  Bytes Transfer(const String& url, const RequestBody& send);
  Bytes CheckedPayload(const Bytes& reply);

  String errorUrl_;
  int errorCode_ = 0;
  std::optional<String> errorText_;
  bool askRetry_ = false;
};

/// Requests on behalf of the calling thread. The error accessors describe its last request; a thread that has made
/// none sees the one that ended last.
namespace Http {

inline std::atomic<bool> IsRetryEnable = false;

Bytes Connect(const String& url, const RequestBody& send, bool check);
Vector<Bytes> Connect(const String& url, const RequestBody& send, bool check, bool split);

int GetErrorCode();
/// Empty before the first request.
String GetErrorText();
String GetErrorUrl();
int PopErrorCode();
String PopErrorText();

/// Tells the player of a missing connection, and says whether they chose to retry.
bool AskRetry(const String& japanese, const String& english);

}  // namespace Http
}  // namespace vomel
