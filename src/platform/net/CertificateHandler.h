// Hook that sees the server's certificate during the TLS handshake, after the
// normal chain and host-name validation has accepted it, and may refuse it.
#pragma once

#include "platform/net/PeerCertificate.h"

namespace engine {

class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;

  // Runs on the main thread inside the frame's transfer poll, once per
  // connection. Returning false refuses the server: the request then ends as
  // a connection error. It must not destroy the request it serves.
  virtual bool ValidateCertificate(const PeerCertificate& certificate) = 0;
};

}  // namespace engine
