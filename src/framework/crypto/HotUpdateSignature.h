// Authenticity of files delivered into the hot-update folders (scripts and
// bundles). Each such file comes with a detached signature "<file>.sig": the
// Base64 text (surrounding white space ignored) of a signature over the
// file's whole bytes, made with the private half of the key whose public
// half is the setting PublicKeyPem. An Ed25519 key signs plainly; an RSA key
// signs with RSA-PSS over SHA-256 (salt length = digest length). With no key
// set nothing verifies, so every hot-update file is refused.
#pragma once

#include <filesystem>
#include <string>

#include "framework/crypto/Bytes.h"

class HotUpdateSignature {
 public:
  // The public key as PEM text (a setting; empty by default).
  static inline std::string PublicKeyPem;

  static bool Verify(const crypto::Bytes& data, const crypto::Bytes& signature);
  // Reads "<file>.sig" and checks it over `data` (the file's bytes as read
  // by the caller, so that what is checked is what is used). `why` gets the
  // reason of a refusal.
  static bool VerifyFile(const std::filesystem::path& file, const crypto::Bytes& data, std::string* why = nullptr);
  static std::filesystem::path SignaturePath(const std::filesystem::path& file);
};
