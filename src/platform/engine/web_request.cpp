/*
 * Loads libcurl on first use and runs one HTTP exchange in steps on the caller's thread. The
 * constructor either leaves an error and no transfer, or sets up libcurl handles that have sent
 * nothing yet. Poll then moves the transfer on, with Receive adding the reply's bytes to reply_,
 * until Outcome turns the result into error_ and the transfer is dropped, which marks the request
 * as done.
 */
#include "platform/engine/web_request.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "platform/engine/shared_library.h"

namespace platform {
namespace {

// A returned count other than the one passed in makes libcurl end the transfer with
// CURLE_WRITE_ERROR, which Outcome words as a reply too large. A reply of exactly MAX_REPLY_BYTES,
// 16777216, still fits.
size_t Receive(char* data, size_t /*size*/, size_t count, void* target) {
  auto& reply = *static_cast<std::vector<uint8_t>*>(target);
  if (reply.size() + count > WebRequest::MAX_REPLY_BYTES) return 0;
  reply.insert(reply.end(), data, data + count);
  return count;
}

/// libcurl, loaded when the first request is made. Linked in, it and the libraries that it needs for TLS, names and
/// logins would be loaded at every start, about 30 of them, which cost the launch milliseconds and the game 4 MiB of
/// memory when it asks nothing of a server, as it does when no server is set.
struct Curl {
  /// Null when libcurl cannot be loaded.
  static const Curl* Get() {
    // Both statics are set once, even if several threads ask together, so a failed load is
    // remembered and not tried again. FoundAll comes first because global_init is itself one of
    // the pointers looked up.
    static const Curl curl;
    static const bool ready = curl.library.FoundAll() && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready ? &curl : nullptr;
  }

  // Never unloaded: its global state lives as long as the process.
  SharedLibrary library{"libcurl.so.4"};
  decltype(&curl_global_init) global_init = library.Find("curl_global_init");
  decltype(&curl_easy_init) easy_init = library.Find("curl_easy_init");
  decltype(&curl_easy_setopt) easy_setopt = library.Find("curl_easy_setopt");
  decltype(&curl_easy_getinfo) easy_getinfo = library.Find("curl_easy_getinfo");
  decltype(&curl_easy_strerror) easy_strerror = library.Find("curl_easy_strerror");
  decltype(&curl_easy_cleanup) easy_cleanup = library.Find("curl_easy_cleanup");
  decltype(&curl_multi_init) multi_init = library.Find("curl_multi_init");
  decltype(&curl_multi_add_handle) multi_add_handle = library.Find("curl_multi_add_handle");
  decltype(&curl_multi_remove_handle) multi_remove_handle = library.Find("curl_multi_remove_handle");
  decltype(&curl_multi_perform) multi_perform = library.Find("curl_multi_perform");
  decltype(&curl_multi_poll) multi_poll = library.Find("curl_multi_poll");
  decltype(&curl_multi_info_read) multi_info_read = library.Find("curl_multi_info_read");
  decltype(&curl_multi_strerror) multi_strerror = library.Find("curl_multi_strerror");
  decltype(&curl_multi_cleanup) multi_cleanup = library.Find("curl_multi_cleanup");
  decltype(&curl_slist_append) slist_append = library.Find("curl_slist_append");
  decltype(&curl_slist_free_all) slist_free_all = library.Find("curl_slist_free_all");
};

}  // namespace

bool IsNetworkReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* link = list; link != nullptr; link = link->ifa_next) {
    // A running Ethernet link has only IFF_RUNNING of the two flags and counts; a loopback has
    // IFF_LOOPBACK too and does not.
    reachable |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(list);
  return reachable;
}

struct WebRequest::Transfer {
  explicit Transfer(const Curl& library) : curl(library) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle leaves the multi handle before either is freed, as libcurl requires. The
  // header list goes last, because libcurl uses it without copying it; for a GET it is null, which
  // slist_free_all accepts.
  ~Transfer() {
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
    curl.multi_cleanup(multi);
    curl.slist_free_all(headers);
  }

  std::string Outcome(CURLcode result) const {
    if (result == CURLE_OPERATION_TIMEDOUT) return "timeout";
    if (result == CURLE_WRITE_ERROR) return "the reply is too large";
    if (result != CURLE_OK) return curl.easy_strerror(result);
    long status = 0;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the class of the status: 204 / 100 is 2, a success, while 404 / 100
    // is 4 and gives "HTTP 404".
    return status / 100 == 2 ? "" : "HTTP " + std::to_string(status);
  }

  const Curl& curl;
  CURL* easy = curl.easy_init();
  CURLM* multi = curl.multi_init();
  curl_slist* headers = nullptr;
};

WebRequest::WebRequest(const std::string& url, std::optional<std::span<const uint8_t>> body, int timeoutMillis) {
  // On this early return transfer_ stays null, so the first Poll returns true at once.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    error_ = "no connection";
    return;
  }
  const Curl* curl = Curl::Get();
  if (curl == nullptr) {
    error_ = "libcurl cannot be loaded";
    return;
  }
  transfer_ = std::make_unique<Transfer>(*curl);
  CURL* easy = transfer_->easy;
  const auto set = curl->easy_setopt;
  set(easy, CURLOPT_URL, url.c_str());
  set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
  set(easy, CURLOPT_FOLLOWLOCATION, 1L);
  set(easy, CURLOPT_MAXREDIRS, 5L);
  set(easy, CURLOPT_NOSIGNAL, 1L);
  // Quitting must not wait for a name lookup.
  set(easy, CURLOPT_QUICK_EXIT, 1L);
  set(easy, CURLOPT_CONNECTTIMEOUT_MS, long{CONNECT_TIMEOUT_MILLIS});
  set(easy, CURLOPT_TIMEOUT_MS, long{timeoutMillis});
  set(easy, CURLOPT_WRITEFUNCTION, Receive);
  set(easy, CURLOPT_WRITEDATA, &reply_);
  // The size must be set first, since CURLOPT_COPYPOSTFIELDS copies that many bytes; the caller's
  // body need not outlive the constructor. An empty span may hold a null pointer, so a non-null
  // one is passed in its place.
  if (body) {
    transfer_->headers = curl->slist_append(nullptr, "Content-Type: application/octet-stream");
    set(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    set(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    set(easy, CURLOPT_COPYPOSTFIELDS, body->empty() ? static_cast<const void*>("") : body->data());
  }
  curl->multi_add_handle(transfer_->multi, easy);
}

// Defined here because unique_ptr needs the complete Transfer to delete it.
WebRequest::~WebRequest() = default;

// With `millis` at 0 it does one round of work and never waits.
bool WebRequest::Poll(int millis) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(millis);
  while (transfer_) {
    int count = 0;
    const Curl& curl = transfer_->curl;
    if (const CURLMcode failure = curl.multi_perform(transfer_->multi, &count)) {
      error_ = curl.multi_strerror(failure);
      transfer_.reset();
    } else if (const CURLMsg* done = curl.multi_info_read(transfer_->multi, &count)) {
      // Outcome asks the easy handle for the status, so it must run before reset frees that
      // handle.
      error_ = transfer_->Outcome(done->data.result);
      transfer_.reset();
    } else {
      // Rounded up, so that 0.3 milliseconds left becomes a wait of 1 and not an early return.
      const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
      if (left <= 0) return false;
      // Wakes early when a socket is ready or libcurl has a timer due, and the loop then works
      // again.
      curl.multi_poll(transfer_->multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
  }
  return true;
}

}  // namespace platform
