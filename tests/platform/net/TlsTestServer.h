// A local HTTPS peer for the web tests: an RSA key and a self-signed
// certificate for 127.0.0.1 made at start, a cpp-httplib server on a port it
// binds itself on 127.0.0.1, stopped (and its slow handlers released) when the
// object goes away.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "support/SelfSignedCertificate.h"

namespace httplib {
class SSLServer;
}

namespace engine::test {

class TlsTestServer {
 public:
  TlsTestServer();
  ~TlsTestServer();

  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  // The certificate as PEM text and in a file a client can trust.
  const std::string& certificatePem() const { return certificate_.pem(); }
  const std::filesystem::path& certificateFile() const { return certificate_.file(); }
  // Requests that reached a handler.
  int hits() const { return hits_.load(); }

 private:
  void Routes();

  roomfall::test::SelfSignedCertificate certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::condition_variable release_;
  bool releasing_ = false;
};

}  // namespace engine::test
