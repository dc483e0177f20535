#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A request as the server saw it. The signed query is decoded here without any of the client's code.
struct SeenRequest {
  std::string path;
  std::map<std::string, std::string> plain;  ///< The parameters in the clear.
  std::string query;                         ///< The signed ones in their order, as "a=1&b=2" with values decoded.
  std::string body;                          ///< Without the mark at its end.
  bool marked = false;                       ///< The body ended in that mark.
  bool digestsMatch = false;
};

struct ServerReply {
  std::string body;
  int status = 200;
  bool silent = false;  ///< No answer until the next `Release`.
};

/// An HTTP server on the loopback interface. A script without a handler answers 404.
class LoopbackServer {
 public:
  using Handler = std::function<ServerReply(const SeenRequest&)>;

  LoopbackServer();
  ~LoopbackServer();

  /// Ends in "/".
  std::string Url() const;
  /// The text of a player's settings file that points every host here.
  std::string SettingsText() const;

  /// `script` is the last part of the path, such as "login.php". Handlers run on the server's threads.
  void On(const std::string& script, Handler handler);
  void On(const std::string& script, const std::string& reply);
  /// Lets the silent replies go.
  void Release();
  /// Lets the silent replies go and forgets the handlers and the requests seen, for a server that outlives a test.
  void Reset();
  /// The requests so far for that script, oldest first.
  std::vector<SeenRequest> Seen(const std::string& script) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The bytes of a Base64 text.
std::string DecodeBase64(const std::string& text);

/// The payload of a reply in parts.
std::string Parts(const std::vector<std::string>& parts);

}  // namespace support
