/*
 * Drives one libcurl easy handle from set-up to its outcome. The setters store values, which
 * SendWebRequest turns into curl options through Configure before it hands the request to
 * WebTransfers. During the transfer libcurl calls OnHeader and OnBody, and OpenSSL calls OnVerify
 * when a certificate handler is set; they find the request through a stored pointer and leave
 * flags such as tooLarge_ and refusedByHandler_. Finish combines those flags with curl's code into
 * result_ and error_ and tells the download handler whether the body is whole. Curl holds pointers
 * into the request, so it must stay alive until the transfer is removed.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <strings.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "platform/core/Log.h"
#include "platform/net/CertificateDigest.h"
#include "platform/net/DownloadHandlerBuffer.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/net/WebTransfers.h"

namespace engine {
namespace {

std::string& TrustedCaFile() {
  static std::string path;
  return path;
}

// The slot number under which a request is attached to an SSL_CTX. It is reserved once per
// process, because OnSslContext stores and OnVerify looks up under the same number.
int RequestIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

bool ValidHeaderName(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    // Refuses control characters, space, DEL, bytes above ASCII and the colon, which would end the
    // name early.
    if (c <= 0x20 || c >= 0x7F || c == ':') return false;
  }
  return true;
}

bool ValidHeaderValue(const std::string& value) {
  // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it. A
  // line break in a value would start a header of its own.
  return value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::string Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, const char* name) {
  return std::any_of(headers.begin(), headers.end(),
                     [name](const auto& h) { return strcasecmp(h.first.c_str(), name) == 0; });
}

// Joins the pairs in their order, with key and value escaped: {"a", "1 2"} and {"b", ""} give
// "a=1%202&b=". After the first pair the text holds at least "=", so an empty result reliably
// means that no separator is due.
std::string FormEncode(const WebRequest::Form& form) {
  std::string out;
  CURL* curl = curl_easy_init();
  for (const auto& [key, value] : form) {
    if (!out.empty()) out += '&';
    char* k = curl_easy_escape(curl, key.data(), static_cast<int>(key.size()));
    char* v = curl_easy_escape(curl, value.data(), static_cast<int>(value.size()));
    if (k) out += k;
    out += '=';
    if (v) out += v;
    curl_free(k);
    curl_free(v);
  }
  curl_easy_cleanup(curl);
  return out;
}

}  // namespace

// Orders header names without regard to case, so "content-type" and "Content-Type" are one key in
// the response map.
bool WebRequest::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}, {}));
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
  return std::unique_ptr<WebRequest>(
      new WebRequest("PUT", std::move(url), std::move(body), "application/octet-stream"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
  return std::unique_ptr<WebRequest>(
      new WebRequest("POST", std::move(url), std::move(body), "application/x-www-form-urlencoded"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const Form& form) {
  return Post(std::move(url), FormEncode(form));
}

WebRequest::WebRequest(std::string method, std::string url, std::string body, std::string contentType)
    : method_(std::move(method)),
      url_(std::move(url)),
      body_(std::move(body)),
      contentType_(std::move(contentType)),
      download_(std::make_unique<DownloadHandlerBuffer>()) {
  WebTransfers::Instance();  // curl's global set-up happens there, once
  curl_ = curl_easy_init();
}

WebRequest::~WebRequest() {
  // The transfer leaves WebTransfers before anything it uses is torn down. A handler whose request
  // was sent but not done is then told of the failure, so that it can drop a partial result. The
  // header list goes last, since the curl handle refers to it until its clean-up.
  WebTransfers::Instance().Remove(this);
  if (sent_ && !done_ && download_) download_->Complete(false);
  if (curl_) curl_easy_cleanup(curl_);
  curl_slist_free_all(headerList_);
}

void WebRequest::SetTrustedCaFile(std::string path) { TrustedCaFile() = std::move(path); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (sent_) {
    Log::Error("SetRequestHeader after the request was sent: " + name);
    return;
  }
  if (!ValidHeaderName(name) || !ValidHeaderValue(value)) {
    // The name is cut to 64 characters to keep the log line short.
    Log::Error("SetRequestHeader refused a header with a forbidden character: '" + Trim(name.substr(0, 64)) + "'");
    return;
  }
  // A name already set, in whatever case, keeps its place and spelling and takes the new value, so
  // no header is sent twice.
  for (auto& header : requestHeaders_) {
    if (strcasecmp(header.first.c_str(), name.c_str()) == 0) {
      header.second = value;
      return;
    }
  }
  requestHeaders_.emplace_back(name, value);
}

// Negative values become 0, which is libcurl's value for no time-out.
void WebRequest::SetTimeout(int seconds) { timeout_ = std::max(0, seconds); }

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
  if (sent_) {
    Log::Error("SetDownloadHandler after the request was sent");
    return;
  }
  // A null handler brings back the in-memory buffer, so download_ is never null and the other
  // methods use it unchecked.
  download_ = handler ? std::move(handler) : std::make_unique<DownloadHandlerBuffer>();
}

void WebRequest::SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
  certificateHandler_ = std::move(handler);
}

void WebRequest::SetPinnedPublicKey(std::string pins) { pins_ = std::move(pins); }

// Turns the stored settings into curl options. It runs once, from SendWebRequest, since a second
// run would append the headers to headerList_ again.
void WebRequest::Configure() {
  curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
  // A request whose peer is checked (a pin or the certificate hook) goes only
  // where it was sent: a redirect would carry its body past the check, or in
  // the clear, so it is never followed and ends the request as an error.
  // Pinned requests speak only https.
  curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, pins_.empty() ? "http,https" : "https");
  curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, checked() ? 0L : 1L);
  curl_easy_setopt(curl_, CURLOPT_MAXREDIRS, 32L);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, curlError_);
  curl_easy_setopt(curl_, CURLOPT_TIMEOUT, static_cast<long>(timeout_));
  // This option can stop a reply by its announced length; OnBody counts the bytes that really
  // arrive.
  if (maxBody_ > 0) curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody_));
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  curl_easy_setopt(curl_, CURLOPT_HEADERDATA, this);

  if (method_ == "GET") {
    curl_easy_setopt(curl_, CURLOPT_HTTPGET, 1L);
  } else {
    if (method_ == "POST") {
      curl_easy_setopt(curl_, CURLOPT_POST, 1L);
    } else {
      // POSTFIELDS below makes curl send a POST; the custom method replaces only the word in the
      // request line, so a PUT carries its body the same way.
      curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, method_.c_str());
    }
    // The size is given explicitly because the body may contain NUL bytes, at which curl would
    // otherwise stop. Curl does not copy the body, so body_ must stay unchanged until the transfer
    // ends.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body_.data());
  }

  for (const auto& [name, value] : requestHeaders_) {
    headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
  }
  // The default type gives way to a Content-Type set by the caller, in whatever case it was
  // written.
  if (!contentType_.empty() && !HasHeader(requestHeaders_, "Content-Type")) {
    headerList_ = curl_slist_append(headerList_, ("Content-Type: " + contentType_).c_str());
  }
  // The whole body goes at once; no waiting for a "100 Continue".
  if (!HasHeader(requestHeaders_, "Expect")) headerList_ = curl_slist_append(headerList_, "Expect:");
  // Curl keeps this pointer and does not copy the list, which is why headerList_ is freed only in
  // the destructor.
  curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headerList_);

  // Normal chain and host-name validation stay on whatever else is set.
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 makes curl require that the certificate matches the host name.
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!TrustedCaFile().empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, TrustedCaFile().c_str());
  if (!pins_.empty()) curl_easy_setopt(curl_, CURLOPT_PINNEDPUBLICKEY, pins_.c_str());
  if (certificateHandler_) {
    curl_easy_setopt(curl_, CURLOPT_SSL_CTX_FUNCTION, &WebRequest::OnSslContext);
    curl_easy_setopt(curl_, CURLOPT_SSL_CTX_DATA, this);
  }
  if (certificateHandler_ || !pins_.empty()) {
    // A pooled connection or a resumed TLS session would skip the handshake
    // in which the pin and the hook are checked, so such a request always
    // makes its own connection and leaves nothing behind.
    curl_easy_setopt(curl_, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_SESSIONID_CACHE, 0L);
  }
}

void WebRequest::SendWebRequest() {
  if (sent_) {
    Log::Error("SendWebRequest called twice for one request");
    return;
  }
  // Set before anything can fail, so that a failed start also counts as sent and cannot be tried
  // again. Both failure paths below end the request at once and tell the handler, so a caller
  // polling isDone() needs no separate check.
  sent_ = true;
  if (curl_ == nullptr) {
    Fail(WebRequestResult::ConnectionError, "cannot create a transfer");
    download_->Complete(false);
    return;
  }
  Configure();
  WebRequestSystem::Ensure();
  if (!WebTransfers::Instance().Add(this)) {
    Fail(WebRequestResult::ConnectionError, "cannot start the transfer");
    download_->Complete(false);
  }
}

void WebRequest::Abort() {
  if (done_) return;
  // Removal comes first, so that the transfer no longer runs when the handler is told of its end.
  // A request that was never sent has given its handler nothing, so Complete is skipped for it.
  WebTransfers::Instance().Remove(this);
  Fail(WebRequestResult::ConnectionError, "Request aborted");
  if (sent_) download_->Complete(false);
}

// Records a failed outcome and marks the request done. It does not touch the transfer or the
// handler; the caller sees to those. Finish also uses it to turn a success into a failure.
void WebRequest::Fail(WebRequestResult kind, std::string error) {
  result_ = kind;
  error_ = std::move(error);
  done_ = true;
}

std::string WebRequest::HostForLog() const {
  // Only the host: paths and queries may carry tokens.
  std::string host = "(no host)";
  if (CURLU* u = curl_url()) {
    char* part = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url_.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
      host = part;
    }
    curl_free(part);
    curl_url_cleanup(u);
  }
  return host;
}

// Turns curl's result code into the request's outcome. The order of the cases matters: a refusal
// by the handler or an oversized body also reaches curl as a general error, so the request's own
// flags are read first to give the precise reason.
void WebRequest::Finish(int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &responseCode_);
  // Curl's error buffer may stay empty, in which case the general text for the code serves.
  std::string curlText = curlError_[0] ? std::string(curlError_) : std::string(curl_easy_strerror(code));

  if (refusedByHandler_) {
    Fail(WebRequestResult::ConnectionError, "Certificate refused by the certificate handler");
  } else if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    Fail(WebRequestResult::DataProcessingError, "Reply body larger than " + std::to_string(maxBody_) + " bytes");
  } else if (code == CURLE_OK) {
    // The whole 3xx range counts here, so a checked request that gets a 304 fails as well.
    if (checked() && responseCode_ >= 300 && responseCode_ < 400) {
      Fail(WebRequestResult::ProtocolError,
           "Redirect refused: " + (statusLine_.empty() ? std::to_string(responseCode_) : statusLine_));
    } else if (responseCode_ >= 400) {
      Fail(WebRequestResult::ProtocolError,
           statusLine_.empty() ? "HTTP error " + std::to_string(responseCode_) : statusLine_);
    } else {
      result_ = WebRequestResult::Success;
      done_ = true;
    }
  } else if (code == CURLE_WRITE_ERROR && !download_->error().empty()) {
    Fail(WebRequestResult::DataProcessingError, download_->error());
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL && !pins_.empty()) {
    Fail(WebRequestResult::ConnectionError, "A pinned request is sent only over https");
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    Fail(WebRequestResult::ConnectionError, "Request timeout");
  } else {
    Fail(WebRequestResult::ConnectionError, curlText);
  }

  // A server that was not trusted is worth a line of its own, once per
  // request: the caller only sees a connection error.
  if (refusedByHandler_ || code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
    Log::Warning("web request to " + HostForLog() +
                 ": server certificate refused: " + (refusedByHandler_ ? error_ : curlText));
  }

  // Success alone is not enough to keep a body: an unchecked request answered with 304 ends as
  // Success, yet the handler gets false, and a file download leaves its target alone.
  bool whole = result_ == WebRequestResult::Success && responseCode_ >= 200 && responseCode_ < 300;
  download_->Complete(whole);
  // Complete may itself fail, for example when a file cannot be renamed into place. That shows
  // only in the handler's error afterwards, so the success is taken back here.
  if (whole && !download_->error().empty()) Fail(WebRequestResult::DataProcessingError, download_->error());
}

float WebRequest::downloadProgress() const {
  if (!sent_) return -1.0f;
  if (done_) return 1.0f;
  curl_off_t length = -1;
  // Without a known, positive length the progress stays 0 until the request is done. With 1024
  // bytes announced and 256 received it is 0.25.
  if (curl_ && curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
    return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(length)));
  }
  return 0.0f;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  auto it = responseHeaders_.find(name);
  return it == responseHeaders_.end() ? std::string() : it->second;
}

// Takes one piece of the body from libcurl. Returning anything but the number of bytes offered
// makes curl stop the transfer, which is how both the cap and the handler end it.
std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  std::size_t bytes = size * count;
  // The cap holds while the body arrives, whatever the length announced.
  if (request->maxBody_ > 0 && request->received_ + bytes > request->maxBody_) {
    // With a cap of 1000 and 900 bytes received, a piece of 200 is refused whole and the handler
    // sees none of it; a piece of 100 still fits. The flag lets Finish tell this from a write
    // error of the handler.
    request->tooLarge_ = true;
    return 0;  // ends as CURLE_WRITE_ERROR
  }
  // Nothing may be thrown back through libcurl: a handler that throws stops
  // the transfer like one that refuses the data.
  bool taken = false;
  try {
    taken = request->download_->ReceiveData(data, bytes);
  } catch (const std::exception& e) {
    Log::Exception(e.what(), "at DownloadHandler.ReceiveData");
  } catch (...) {
    Log::Exception("unknown exception", "at DownloadHandler.ReceiveData");
  }
  if (!taken) return 0;  // ends as CURLE_WRITE_ERROR
  // Counted only after the handler took the piece, so downloadedBytes() leaves out refused data.
  request->received_ += bytes;
  return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  std::size_t bytes = size * count;
  // The line is not NUL-terminated, so it is read only through its length.
  std::string_view line(data, bytes);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new response (after a redirect or an interim reply) replaces the last.
    request->responseHeaders_.clear();
    request->statusLine_ = Trim(line);
    return bytes;
  }
  std::size_t colon = line.find(':');
  // The blank line that ends the headers has no colon. It is still reported as consumed, since a
  // smaller return value would stop the transfer.
  if (colon == std::string_view::npos) return bytes;
  std::string name = Trim(line.substr(0, colon));
  // Only the first colon separates, so "X-Time: 10:30" keeps "10:30" as its value.
  std::string value = Trim(line.substr(colon + 1));
  if (name.empty()) return bytes;
  auto [it, inserted] = request->responseHeaders_.emplace(name, value);
  // Repeated fields are joined in order of arrival: "a" and then "b" are stored as "a, b".
  if (!inserted) it->second += ", " + value;
  return bytes;
}

// Called by libcurl with the TLS context before the handshake. It attaches the request to the
// context, because OpenSSL's verify callback has no user pointer of its own.
int WebRequest::OnSslContext(CURL*, void* sslContext, void* self) {
  auto* ctx = static_cast<SSL_CTX*>(sslContext);
  SSL_CTX_set_ex_data(ctx, RequestIndex(), self);
  // Keep the verification mode libcurl chose (peer verification on) and put
  // our check after OpenSSL's own.
  SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), [](int preverifyOk, X509_STORE_CTX* store) -> int {
    return WebRequest::OnVerify(preverifyOk, store);
  });
  return CURLE_OK;
}

// Runs for the certificates of the chain as OpenSSL checks them; 1 goes on and 0 ends the
// handshake.
int WebRequest::OnVerify(int preverifyOk, void* storeContext) {
  auto* store = static_cast<X509_STORE_CTX*>(storeContext);
  // A certificate OpenSSL rejected stays rejected, so the handler can only narrow what is
  // accepted, never widen it.
  if (!preverifyOk) return 0;
  // Depth 0 is the server's own certificate; the issuers above it are not shown to the handler.
  if (X509_STORE_CTX_get_error_depth(store) != 0) return 1;
  auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  auto* request = ssl ? static_cast<WebRequest*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), RequestIndex())) : nullptr;
  if (request == nullptr || !request->certificateHandler_) return 1;

  std::optional<PeerCertificate> cert = CertificateDigest::Describe(X509_STORE_CTX_get_current_cert(store));
  // Nothing may be thrown back through OpenSSL: a handler that throws refuses.
  bool accepted = false;
  try {
    // A certificate that could not be described counts as refused, without asking the handler.
    accepted = cert && request->certificateHandler_->ValidateCertificate(*cert);
  } catch (const std::exception& e) {
    Log::Exception(e.what(), "at CertificateHandler.ValidateCertificate");
  } catch (...) {
    Log::Exception("unknown exception", "at CertificateHandler.ValidateCertificate");
  }
  if (!accepted) {
    // Finish reads this flag to name the handler as the cause, while the error set on the store
    // gives OpenSSL a reason for the failed handshake.
    request->refusedByHandler_ = true;
    X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
  }
  return 1;
}

}  // namespace engine
