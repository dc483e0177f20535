/*
 * Runs a small HTTP server on its own thread and answers requests with replies that a test
 * registers by script name. A request passes through `Serve`, which decodes it, records it, looks
 * up the handler by the last part of the path and turns its reply into the response. One mutex
 * guards the handlers, the record and the release counter that silent replies wait on, since
 * requests and test code run on different threads.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/engine/settings.h"

namespace support {
namespace {

constexpr std::string_view POST_MARK = "\x49\x96\x02\xD2";

std::string Md5(const std::string& data) {
  unsigned char digest[16];
  EVP_Digest(data.data(), data.size(), digest, nullptr, EVP_md5(), nullptr);
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

// Undoes the layers from the outside in: Base64, then an XOR with the first three bytes of the
// request key in turn, then the percent escapes.
std::string DecodeQuery(const std::string& base64) {
  std::string bytes = DecodeBase64(base64);
  const auto& key = platform::Settings::Get().keys.request;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % 3]);

  std::string query;
  // An escape takes three characters of input and gives one of output: in "a%3D1" the '%' at 1
  // yields '=', and the loop goes on at 4 with the '1'.
  for (size_t i = 0; i < bytes.size(); i += bytes[i] == '%' ? 3 : 1) {
    query += bytes[i] == '%' ? static_cast<char>(std::stoi(bytes.substr(i + 1, 2), nullptr, 16)) : bytes[i];
  }
  return query;
}

SeenRequest Decode(const httplib::Request& request) {
  SeenRequest seen = {request.path, {request.params.begin(), request.params.end()}, {}, request.body};
  seen.marked = seen.body.ends_with(POST_MARK);
  if (seen.marked) seen.body.resize(seen.body.size() - POST_MARK.size());
  if (request.has_param("_1")) {
    seen.query = DecodeQuery(seen.plain["_1"]);
    // The first digest covers the Base64 text as it was sent, the second the body of a POST
    // without its mark, which is therefore cut off above. For other methods `_3` has to be empty
    // or absent.
    seen.digestsMatch = seen.plain["_2"] == Md5(seen.plain["_1"]) &&
                        request.get_param_value("_3") == (request.method == "POST" ? Md5(seen.body) : "");
  }
  return seen;
}

std::string ScriptOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::string DecodeBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // The decoder counts padding as zero bytes: "aGk=" gives 3, less one '=' leaves the 2 bytes of
  // "hi". A failure returns -1, which ends as an empty string.
  bytes.resize(std::max<int>(size - static_cast<int>(std::ranges::count(text, '=')), 0));
  return bytes;
}

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const SeenRequest decoded = Decode(request);
    std::unique_lock locked(lock);
    seen.push_back(decoded);
    // The handler is copied and called without the lock, so it may itself use `On` or `Seen`, and
    // `Reset` may clear the map meanwhile. An unknown script yields an empty handler, hence the
    // 404.
    const Handler handler = handlers[ScriptOf(request.path)];
    locked.unlock();
    const ServerReply reply = handler ? handler(decoded) : ServerReply{"", 404};
    locked.lock();
    // Waits for the next release, so that a server kept for many tests makes each silent reply wait anew.
    const uint64_t release = releases;
    if (reply.silent) wake.wait(locked, [&] { return releases != release; });
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex lock;
  std::condition_variable wake;
  uint64_t releases = 0;
  std::map<std::string, Handler> handlers;
  std::vector<SeenRequest> seen;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    state_->Serve(request, response);
  };
  state_->server.Get(".*", serve).Post(".*", serve);
  // Binding comes before the thread starts, so the port is known by the time `Url` can be called.
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A silent reply still waiting would keep its server thread busy, and the join below would not
  // return.
  Release();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}/", state_->port); }

std::string LoopbackServer::SettingsText() const {
  return fmt::format(
      "[hosts]\nserver = '{0}'\ncommon = '{0}common/'\npayment = '{0}payment/'\npackage = '{0}gm'\nanalytics = '{0}'\n"
      "[ids]\nanalytics = 'game'\nanalytics_install = 'install'\n",
      Url());
}

void LoopbackServer::On(const std::string& script, Handler handler) {
  const std::scoped_lock locked(state_->lock);
  state_->handlers[script] = std::move(handler);
}

void LoopbackServer::On(const std::string& script, const std::string& reply) {
  On(script, [reply](const SeenRequest&) { return ServerReply{reply}; });
}

void LoopbackServer::Release() {
  const std::scoped_lock locked(state_->lock);
  ++state_->releases;
  state_->wake.notify_all();
}

void LoopbackServer::Reset() {
  // `Release` takes the same non-recursive mutex, so it has to finish before the lock here.
  Release();
  const std::scoped_lock locked(state_->lock);
  state_->handlers.clear();
  state_->seen.clear();
}

std::vector<SeenRequest> LoopbackServer::Seen(const std::string& script) const {
  const std::scoped_lock locked(state_->lock);
  std::vector<SeenRequest> found = state_->seen;
  std::erase_if(found, [&](const SeenRequest& request) { return ScriptOf(request.path) != script; });
  return found;
}

std::string Parts(const std::vector<std::string>& parts) {
  std::string payload;
  for (const std::string& part : parts) {
    // The length goes first as four big-endian bytes: "abc" becomes 0, 0, 0, 3 and then its
    // letters.
    for (const int shift : {24, 16, 8, 0}) payload += static_cast<char>(part.size() >> shift);
    payload += part;
  }
  return payload;
}

}  // namespace support
