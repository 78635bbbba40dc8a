/*
 * Checks a file's bytes against the detached signature stored beside it. VerifyFile reads and
 * decodes the signature text and passes the raw bytes to Verify, which parses the PEM setting anew
 * on each call and runs OpenSSL's one-shot verification. Any failure on the way ends in false.
 */
#include "framework/crypto/HotUpdateSignature.h"

#include "platform/core/FileIO.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <optional>

bool HotUpdateSignature::Verify(const crypto::Bytes& data, const crypto::Bytes& signature) {
  if (PublicKeyPem.empty() || signature.empty()) return false;
  BIO* bio = BIO_new_mem_buf(PublicKeyPem.data(), static_cast<int>(PublicKeyPem.size()));
  EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
  // The parsed key doesn't depend on the BIO, so the BIO can go before the key is tested; BIO_free
  // accepts null.
  BIO_free(bio);
  if (key == nullptr) return false;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_PKEY_CTX* pctx = nullptr;
  bool ok = false;
  const bool isRsa = EVP_PKEY_is_a(key, "RSA");
  // Ed25519 hashes internally and must be given no digest. pctx is filled here and belongs to ctx,
  // so it isn't freed separately.
  if (ctx && EVP_DigestVerifyInit(ctx, &pctx, isRsa ? EVP_sha256() : nullptr, nullptr, key) == 1) {
    bool ready = true;
    if (isRsa)
      ready = EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
              EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_DIGEST) == 1;
    // Compared with 1 because OpenSSL may also report errors as negative values, which would count
    // as true.
    ok = ready && EVP_DigestVerify(ctx, signature.data(), signature.size(), data.data(), data.size()) == 1;
  }
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);
  return ok;
}

std::filesystem::path HotUpdateSignature::SignaturePath(const std::filesystem::path& file) {
  std::filesystem::path sig = file;
  // Appends to the whole name, so "a.lua" becomes "a.lua.sig" and keeps its own extension.
  sig += ".sig";
  return sig;
}

bool HotUpdateSignature::VerifyFile(const std::filesystem::path& file, const crypto::Bytes& data, std::string* why) {
  std::optional<std::string> read = engine::FileIO::ReadText(SignaturePath(file));
  if (!read) {
    if (why) *why = "no signature file";
    return false;
  }
  std::string text = std::move(*read);
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  // Base64Decode refuses white space, even a final line break. A file of nothing but white space
  // becomes empty text, decodes to no bytes and is then refused by Verify.
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  auto signature = crypto::Base64Decode(text);
  if (!signature) {
    if (why) *why = "signature file is not Base64";
    return false;
  }
  if (!Verify(data, *signature)) {
    if (why) *why = PublicKeyPem.empty() ? "no public key set" : "signature does not verify";
    return false;
  }
  return true;
}
