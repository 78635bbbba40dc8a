#include "ProtocolTestServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace Zek::Net::test {
namespace {

EVP_PKEY* SharedKey() {
  // One key for the whole test program: RSA generation is slow under the
  // sanitizers.
  static EVP_PKEY* key = EVP_RSA_gen(2048);
  return key;
}

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) throw std::runtime_error("bad certificate extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

ProtocolTestServer::ProtocolTestServer() {
  key_ = SharedKey();
  if (key_ == nullptr) throw std::runtime_error("no RSA key");
  EVP_PKEY_up_ref(key_);

  cert_ = X509_new();
  X509_set_version(cert_, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600);
  X509_set_pubkey(cert_, key_);
  X509_NAME* name = X509_get_subject_name(cert_);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert_, name);
  AddExtension(cert_, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert_, NID_subject_alt_name, "IP:127.0.0.1");
  X509_sign(cert_, key_, EVP_sha256());

  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert_);
  char* text = nullptr;
  long len = BIO_get_mem_data(bio, &text);
  certPem_.assign(text, static_cast<std::size_t>(len));
  BIO_free(bio);

  folder_ = std::filesystem::temp_directory_path() / ("roomfall-protocol-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(folder_);
  certFile_ = folder_ / "server.pem";
  std::ofstream(certFile_) << certPem_;
  Start();
}

ProtocolTestServer::~ProtocolTestServer() {
  Stop();
  X509_free(cert_);
  EVP_PKEY_free(key_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void ProtocolTestServer::Start() {
  if (running()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = false;
  }
  server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
  if (!server_->is_valid()) throw std::runtime_error("TLS server set-up failed");
  server_->set_keep_alive_timeout(1);
  Routes();
  if (port_ <= 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    // The port was ours a moment ago; give the kernel a few tries.
    bool bound = false;
    for (int i = 0; i < 100 && !bound; ++i) {
      bound = server_->bind_to_port("127.0.0.1", port_);
      if (!bound) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!bound) port_ = -1;
  }
  if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void ProtocolTestServer::Stop() {
  if (!running()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = true;
  }
  release_.notify_all();
  server_->stop();
  thread_.join();
  server_.reset();
}

void ProtocolTestServer::ReleaseHeld() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++releaseGeneration_;
  }
  release_.notify_all();
}

void ProtocolTestServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(handler);
}

std::string ProtocolTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ProtocolTestServer::Seen> ProtocolTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

void ProtocolTestServer::Routes() {
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    Seen seen{req.method, req.path, req.body, {}};
    for (const auto& [key, value] : req.headers) seen.headers[key] = value;
    std::unique_lock<std::mutex> lock(mutex_);
    seen_.push_back(seen);
    ++hits_;
    Reply reply = handler_ ? handler_(seen) : Reply{};
    if (reply.hang) {
      const int generation = releaseGeneration_;
      release_.wait_for(lock, std::chrono::seconds(30),
                        [this, generation] { return releasing_ || releaseGeneration_ != generation; });
    }
    res.status = reply.status;
    for (const auto& [key, value] : reply.headers) res.set_header(key, value);
    res.set_content(reply.body, "application/octet-stream");
  };
  server_->Put(".*", serve);
  server_->Post(".*", serve);
  server_->Get(".*", serve);
}

}  // namespace Zek::Net::test
