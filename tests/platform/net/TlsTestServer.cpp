#include "TlsTestServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace engine::test {
namespace {

EVP_PKEY* SharedKey() {
  // One key for the whole test program: RSA generation is slow under the
  // sanitizers, and every server may use the same one.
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

TlsTestServer::TlsTestServer() {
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

  folder_ = std::filesystem::temp_directory_path() /
            ("roomfall-tls-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(folder_);
  certFile_ = folder_ / "server.pem";
  std::ofstream(certFile_) << certPem_;

  server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
  if (!server_->is_valid()) throw std::runtime_error("TLS server set-up failed");
  // Short keep-alive, so that stopping the server never waits long for
  // connections a client still holds.
  server_->set_keep_alive_timeout(1);
  Routes();
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TlsTestServer::~TlsTestServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = true;
  }
  release_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
  X509_free(cert_);
  EVP_PKEY_free(key_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string TlsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TlsTestServer::Routes() {
  using httplib::Request;
  using httplib::Response;
  server_->Get("/hello", [this](const Request& req, Response& res) {
    ++hits_;
    res.set_header("X-Echo", req.get_header_value("X-Test"));
    res.set_header("X-Evil-Seen", req.has_header("X-Evil") ? "yes" : "no");
    res.set_content("hello", "text/plain");
  });
  auto echo = [this](const Request& req, Response& res) {
    ++hits_;
    res.set_header("X-Method", req.method);
    res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
    res.set_header("X-Token-Seen", req.get_header_value("X-Token"));
    if (req.has_param("name")) res.set_header("X-Name", req.get_param_value("name"));
    res.set_content(req.body, "application/octet-stream");
  };
  server_->Put("/echo", echo);
  server_->Post("/echo", echo);
  server_->Get("/file", [this](const Request&, Response& res) {
    ++hits_;
    res.set_content("new contents", "application/octet-stream");
  });
  server_->Get("/missing", [this](const Request&, Response& res) {
    ++hits_;
    res.status = 404;
    res.set_content("not here", "text/plain");
  });
  server_->Get("/truncated", [this](const Request&, Response& res) {
    ++hits_;
    // Promises 100 bytes, sends 5 and drops the connection.
    res.set_content_provider(100, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("short", 5);
      return false;
    });
  });
  server_->Get("/slow", [this](const Request&, Response& res) {
    ++hits_;
    // Answers after 5 s at most, or at once when the server is stopping.
    std::unique_lock<std::mutex> lock(mutex_);
    release_.wait_for(lock, std::chrono::seconds(5), [this] { return releasing_; });
    res.set_content("late", "text/plain");
  });
}

}  // namespace engine::test
