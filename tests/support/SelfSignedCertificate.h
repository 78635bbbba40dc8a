// A key and a self-signed certificate for 127.0.0.1, made in the test, for
// the local HTTPS servers of the test suites; the certificate's PEM text is
// also written to a scratch file that a client can trust.
#pragma once

#include <filesystem>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace roomfall::test {

class SelfSignedCertificate {
 public:
  // `tag` names the scratch folder ("roomfall-<tag>-<pid>-<n>").
  explicit SelfSignedCertificate(const std::string& tag);
  ~SelfSignedCertificate();
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  X509* certificate() const { return cert_; }
  EVP_PKEY* key() const { return key_; }
  const std::string& pem() const { return pem_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::string pem_;
  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
};

}  // namespace roomfall::test
