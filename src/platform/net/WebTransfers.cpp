#include "platform/net/WebTransfers.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"

namespace engine {

WebTransfers& WebTransfers::Instance() {
  static WebTransfers transfers;
  return transfers;
}

WebTransfers::WebTransfers() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

WebTransfers::~WebTransfers() {
  for (auto& [easy, request] : requests_) {
    curl_multi_remove_handle(multi_, easy);
    request->inTransfers_ = false;
  }
  requests_.clear();
  curl_multi_cleanup(multi_);
}

void WebTransfers::SetConnectionLimit(long limit) {
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, limit < 0 ? 0L : limit);
}

bool WebTransfers::Add(WebRequest* request) {
  if (curl_multi_add_handle(multi_, request->curl_) != CURLM_OK) return false;
  requests_[request->curl_] = request;
  request->inTransfers_ = true;
  return true;
}

void WebTransfers::Remove(WebRequest* request) {
  if (!request->inTransfers_) return;
  curl_multi_remove_handle(multi_, request->curl_);
  requests_.erase(request->curl_);
  request->inTransfers_ = false;
}

void WebTransfers::Poll() {
  // A download handler finishing inside the poll must not start another poll.
  if (polling_ || requests_.empty()) return;
  polling_ = true;
  // Cleared however the poll ends: a download handler's Complete that throws
  // leaves through here, and the transfers must go on at the next poll.
  struct PollingFlag {
    bool& flag;
    ~PollingFlag() { flag = false; }
  } clearOnExit{polling_};
  int running = 0;
  CURLMcode code = curl_multi_perform(multi_, &running);
  if (code != CURLM_OK) Log::Error(std::string("web transfers: ") + curl_multi_strerror(code));

  // One message at a time: finishing a request runs its download handler,
  // which may drop other requests. Taking a request out of the multi handle
  // also takes its pending message, so a dropped one is never read here.
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURLcode result = msg->data.result;
    auto it = requests_.find(msg->easy_handle);
    if (it == requests_.end()) continue;
    WebRequest* request = it->second;
    Remove(request);
    request->Finish(result);
  }
}

}  // namespace engine
