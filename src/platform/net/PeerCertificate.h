// The server certificate as the certificate hook sees it: its encoded bytes,
// its public key and the hashes the game's pins are written in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PeerCertificate {
  // The whole certificate, DER encoded.
  std::vector<std::uint8_t> der;
  // The key bytes carried in the certificate's subjectPublicKey (for RSA the
  // PKCS#1 RSAPublicKey: 270 bytes for a 2048-bit key) and as upper-case hex.
  std::vector<std::uint8_t> publicKey;
  std::string publicKeyHex;
  // The DER SubjectPublicKeyInfo (algorithm and key), what pins are taken over.
  std::vector<std::uint8_t> subjectPublicKeyInfo;
  // Upper-case hex SHA-1 and SHA-256 of `der`.
  std::string sha1Hex;
  std::string sha256Hex;
  // "sha256//" + Base64 of SHA-256(subjectPublicKeyInfo): the form
  // WebRequest::SetPinnedPublicKey takes.
  std::string publicKeyPin;

  // Reads a DER certificate; nothing when the bytes are no certificate.
  static std::optional<PeerCertificate> FromDer(const std::uint8_t* data, std::size_t size);
  // Reads the first certificate of a PEM text.
  static std::optional<PeerCertificate> FromPem(const std::string& pem);
};

}  // namespace engine
