// ServerCertificate: the local game server's own key and certificate, made
// the first time a server folder is used (an RSA key, kept readable by its
// owner only, and a certificate for 127.0.0.1 and localhost signed by it)
// and read again at later starts. The game trusts exactly this certificate
// and pins its key.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace roomfall::server {

struct ServerCertificate {
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  // "sha256//" + Base64 of the SHA-256 of the key's SubjectPublicKeyInfo.
  std::string pin;

  // The folder's key and certificate, made when missing; nothing (and
  // `error` says why) when they can be neither read nor made.
  static std::optional<ServerCertificate> LoadOrMake(const std::filesystem::path& folder, std::string& error);
};

}  // namespace roomfall::server
