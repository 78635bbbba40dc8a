// Turns an OpenSSL certificate into the PeerCertificate the hook receives
// (encoded bytes, public key, hashes, pin). Internal to the web layer.
#pragma once

#include <optional>

#include "platform/net/PeerCertificate.h"

typedef struct x509_st X509;

namespace engine {

class CertificateDigest {
 public:
  static std::optional<PeerCertificate> Describe(X509* cert);
};

}  // namespace engine
