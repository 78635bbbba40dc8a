// One HTTP(S) request: method, address, body, headers, time-out and the
// handlers for the body and the server certificate. Sending never blocks: the
// transfer advances in the frame's transfer poll (WebTransfers) and the caller
// polls isDone() each frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/CertificateHandler.h"
#include "platform/net/DownloadHandler.h"

typedef void CURL;
struct curl_slist;

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest {
 public:
  // Field name and value pairs of a form POST, sent URL-encoded.
  using Form = std::vector<std::pair<std::string, std::string>>;

  struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using Headers = std::map<std::string, std::string, NoCaseLess>;

  static std::unique_ptr<WebRequest> Get(std::string url);
  // `body` is sent as it stands ("application/octet-stream" unless a
  // Content-Type header is set).
  static std::unique_ptr<WebRequest> Put(std::string url, std::string body);
  // A raw body, "application/x-www-form-urlencoded" unless a Content-Type
  // header is set.
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body);
  static std::unique_ptr<WebRequest> Post(std::string url, const Form& form);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // --- set-up, before SendWebRequest ---
  // A name or value holding a line break or a NUL is refused (and reported).
  void SetRequestHeader(const std::string& name, const std::string& value);
  // Whole seconds for the whole transfer; 0 means none.
  void SetTimeout(int seconds);
  int timeout() const { return timeout_; }
  // The most body bytes the reply may have; 0 means no cap. A longer reply
  // is cut off while it arrives and ends as a data processing error.
  void SetMaxBodyBytes(std::uint64_t bytes) { maxBody_ = bytes; }
  void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
  void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler);
  // Pins in libcurl's form ("sha256//<base64>;sha256//<base64>"): the server's
  // key must match one of them in addition to the normal validation. A
  // pinned request is sent only over https; it and a request with a
  // certificate handler follow no redirect (a 3xx reply is a protocol error).
  void SetPinnedPublicKey(std::string pins);

  // Extra trust anchors (a PEM file) for every request sent after the call,
  // alongside the system's store; empty goes back to the system store alone.
  static void SetTrustedCaFile(std::string path);

  // --- life ---
  void SendWebRequest();
  // Ends a running transfer now: done, a connection error "Request aborted".
  void Abort();

  // --- outcome ---
  bool isDone() const { return done_; }
  WebRequestResult result() const { return result_; }
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  std::string GetResponseHeader(const std::string& name) const;
  const Headers& GetResponseHeaders() const { return responseHeaders_; }
  DownloadHandler& downloadHandler() { return *download_; }
  const DownloadHandler& downloadHandler() const { return *download_; }
  // -1 before sending, 0..1 while the length is known, 1 once done.
  float downloadProgress() const;
  std::uint64_t downloadedBytes() const { return received_; }

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

 private:
  friend class WebTransfers;

  WebRequest(std::string method, std::string url, std::string body, std::string contentType);
  void Configure();
  void Finish(int curlCode);
  void Fail(WebRequestResult kind, std::string error);
  std::string HostForLog() const;
  // The peer is checked beyond the normal validation (a pin or the hook).
  bool checked() const { return certificateHandler_ || !pins_.empty(); }

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnSslContext(CURL* curl, void* sslContext, void* self);
  static int OnVerify(int preverifyOk, void* storeContext);

  std::string method_;
  std::string url_;
  std::string body_;
  std::string contentType_;
  std::vector<std::pair<std::string, std::string>> requestHeaders_;
  int timeout_ = 0;
  std::unique_ptr<DownloadHandler> download_;
  std::shared_ptr<CertificateHandler> certificateHandler_;
  std::string pins_;

  CURL* curl_ = nullptr;
  curl_slist* headerList_ = nullptr;
  char curlError_[256] = {};
  bool sent_ = false;
  bool done_ = false;
  bool inTransfers_ = false;
  bool refusedByHandler_ = false;
  bool tooLarge_ = false;
  std::uint64_t maxBody_ = 0;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::string statusLine_;
  Headers responseHeaders_;
  std::uint64_t received_ = 0;
  std::int64_t expected_ = -1;
};

}  // namespace engine
