#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Whether the machine has a network other than its loopback.
bool IsNetworkReachable();

/// One HTTP or HTTPS request, which its thread drives in short steps. Certificates are verified.
///
/// Any other address, such as one built on a host that is not set, fails at once: no socket, no name lookup.
class WebRequest {
 public:
  static constexpr int CONNECT_TIMEOUT_MILLIS = 3000;
  static constexpr size_t MAX_REPLY_BYTES = 16 << 20;

  /// A GET, or with a body a POST. The time-out is in real time, whatever the clock does.
  WebRequest(const std::string& url, std::optional<std::span<const uint8_t>> body, int timeoutMillis);
  ~WebRequest();

  /// Works for at most `millis` of real time, and says whether the request is done.
  bool Poll(int millis);
  /// Why it failed, an error status included; empty after a success.
  const std::string& Error() const { return error_; }
  const std::vector<uint8_t>& Reply() const { return reply_; }

 private:
  struct Transfer;

  std::unique_ptr<Transfer> transfer_;  ///< Null once done.
  std::vector<uint8_t> reply_;
  std::string error_;
};

}  // namespace platform
