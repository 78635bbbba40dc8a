/*
 * Describe encodes the certificate to DER once and takes both hex hashes from those bytes, while
 * the pin hashes the separately encoded public key info. A null certificate, or one that can't be
 * encoded, gives no result. The certificate stays the caller's: its parts are borrowed and copied,
 * never freed.
 */
#include "platform/net/CertificateDigest.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::string UpperHex(const std::uint8_t* data, std::size_t size) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0x0F]);
  }
  return out;
}

std::vector<std::uint8_t> Digest(const EVP_MD* md, const std::vector<std::uint8_t>& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) return {};
  return {out, out + len};
}

// EVP_EncodeBlock also writes a terminating NUL, hence the extra byte that resize then drops: 32
// bytes need 4 * 11 + 1 = 45 and leave 44 characters.
std::string Base64(const std::vector<std::uint8_t>& data) {
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
  out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return out;
}

// The first call, with nullptr, only measures. The second moves the pointer it is given past the
// written bytes, so it gets the copy `p`.
template <typename Encode, typename T>
std::vector<std::uint8_t> Encoded(Encode encode, T* object) {
  int len = encode(object, nullptr);
  if (len <= 0) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(len));
  unsigned char* p = out.data();
  if (encode(object, &p) != len) return {};
  return out;
}

}  // namespace

std::optional<PeerCertificate> CertificateDigest::Describe(X509* cert) {
  if (cert == nullptr) return std::nullopt;
  PeerCertificate out;
  out.der = Encoded(i2d_X509, cert);
  if (out.der.empty()) return std::nullopt;

  if (const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(cert)) {
    const unsigned char* bytes = ASN1_STRING_get0_data(key);
    out.publicKey.assign(bytes, bytes + ASN1_STRING_length(key));
  }
  out.publicKeyHex = UpperHex(out.publicKey.data(), out.publicKey.size());
  if (X509_PUBKEY* spki = X509_get_X509_PUBKEY(cert)) out.subjectPublicKeyInfo = Encoded(i2d_X509_PUBKEY, spki);

  std::vector<std::uint8_t> sha1 = Digest(EVP_sha1(), out.der);
  std::vector<std::uint8_t> sha256 = Digest(EVP_sha256(), out.der);
  out.sha1Hex = UpperHex(sha1.data(), sha1.size());
  out.sha256Hex = UpperHex(sha256.data(), sha256.size());
  if (!out.subjectPublicKeyInfo.empty())
    out.publicKeyPin = "sha256//" + Base64(Digest(EVP_sha256(), out.subjectPublicKeyInfo));
  return out;
}

}  // namespace engine
