/*
 * Parses one certificate from DER or PEM into an OpenSSL object, has CertificateDigest::Describe
 * read it, and frees the object on return.
 */
#include "platform/net/PeerCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

#include "platform/net/CertificateDigest.h"

namespace engine {
namespace {

struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};

}  // namespace

std::optional<PeerCertificate> PeerCertificate::FromDer(const std::uint8_t* data, std::size_t size) {
  // d2i_X509 moves the pointer it is given past the bytes it read, so it gets a copy.
  const unsigned char* p = data;
  std::unique_ptr<X509, X509Free> cert(d2i_X509(nullptr, &p, static_cast<long>(size)));
  if (!cert) return std::nullopt;
  return CertificateDigest::Describe(cert.get());
}

std::optional<PeerCertificate> PeerCertificate::FromPem(const std::string& pem) {
  // The BIO reads from pem's own memory without copying it, so pem must outlive it.
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
  if (!bio) return std::nullopt;
  std::unique_ptr<X509, X509Free> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  if (!cert) return std::nullopt;
  return CertificateDigest::Describe(cert.get());
}

}  // namespace engine
