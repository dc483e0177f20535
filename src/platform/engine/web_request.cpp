#include "platform/engine/web_request.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

namespace platform {
namespace {

size_t Receive(char* data, size_t /*size*/, size_t count, void* target) {
  auto& reply = *static_cast<std::vector<uint8_t>*>(target);
  if (reply.size() + count > WebRequest::MAX_REPLY_BYTES) return 0;
  reply.insert(reply.end(), data, data + count);
  return count;
}

}  // namespace

bool IsNetworkReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* link = list; link != nullptr; link = link->ifa_next) {
    reachable |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(list);
  return reachable;
}

struct WebRequest::Transfer {
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  std::string Outcome(CURLcode result) const {
    if (result == CURLE_OPERATION_TIMEDOUT) return "timeout";
    if (result == CURLE_WRITE_ERROR) return "the reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? "" : "HTTP " + std::to_string(status);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
};

WebRequest::WebRequest(const std::string& url, std::optional<std::span<const uint8_t>> body, int timeoutMillis) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    error_ = "no connection";
    return;
  }
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  transfer_ = std::make_unique<Transfer>();
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Quitting must not wait for a name lookup.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long{CONNECT_TIMEOUT_MILLIS});
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{timeoutMillis});
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply_);
  if (body) {
    transfer_->headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->empty() ? static_cast<const void*>("") : body->data());
  }
  curl_multi_add_handle(transfer_->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll(int millis) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(millis);
  while (transfer_) {
    int count = 0;
    if (const CURLMcode failure = curl_multi_perform(transfer_->multi, &count)) {
      error_ = curl_multi_strerror(failure);
      transfer_.reset();
    } else if (const CURLMsg* done = curl_multi_info_read(transfer_->multi, &count)) {
      error_ = transfer_->Outcome(done->data.result);
      transfer_.reset();
    } else {
      const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
      if (left <= 0) return false;
      curl_multi_poll(transfer_->multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
  }
  return true;
}

}  // namespace platform
