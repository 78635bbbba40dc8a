#include "framework/crypto/Evp.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace crypto {

namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Single DES lives in the legacy provider; the default provider must stay
// loaded beside it or every other algorithm disappears.
// The handles are given back at exit, before OpenSSL's own clean-up runs.
struct Providers {
  Providers() : legacy(OSSL_PROVIDER_load(nullptr, "legacy")), fallback(OSSL_PROVIDER_load(nullptr, "default")) {}
  ~Providers() {
    if (legacy) OSSL_PROVIDER_unload(legacy);
    if (fallback) OSSL_PROVIDER_unload(fallback);
  }
  OSSL_PROVIDER* legacy;
  OSSL_PROVIDER* fallback;
};

void LoadLegacyOnce() { static Providers providers; }

// Fetched algorithms by name, fetched once each and kept for the run (any
// thread: the save writer encrypts too). A name OpenSSL does not know is
// asked again each time, as before.
template <class T, T* (*Fetch)(OSSL_LIB_CTX*, const char*, const char*)>
T* Cached(const std::string& name) {
  static std::mutex mutex;
  // Never destroyed: OpenSSL's own clean-up at exit runs after the static
  // destructors, and the algorithms must stay valid (and reachable) until then.
  static auto* fetched = new std::vector<std::pair<std::string, T*>>();
  std::lock_guard<std::mutex> lock(mutex);
  for (const auto& [n, algorithm] : *fetched) {
    if (n == name) return algorithm;
  }
  T* algorithm = Fetch(nullptr, name.c_str(), nullptr);
  if (algorithm != nullptr) fetched->emplace_back(name, algorithm);
  return algorithm;
}

// One cipher context per thread, reset for each use.
EVP_CIPHER_CTX* ThreadContext() {
  thread_local std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (ctx) EVP_CIPHER_CTX_reset(ctx.get());
  return ctx.get();
}

}  // namespace

std::optional<Bytes> Evp::Digest(std::string_view name, const std::uint8_t* data, std::size_t size) {
  const std::string n(name);
  EVP_MD* md = Cached<EVP_MD, EVP_MD_fetch>(n);
  if (md == nullptr) return std::nullopt;
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int len = 0;
  const bool ok = EVP_Digest(data, size, out.data(), &len, md, nullptr) == 1;
  if (!ok) return std::nullopt;
  out.resize(len);
  return out;
}

std::optional<Bytes> Evp::Hmac(std::string_view digest, const Bytes& key, const Bytes& data) {
  const std::string n(digest);
  EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  if (mac == nullptr) return std::nullopt;
  EVP_MAC_CTX* ctx = EVP_MAC_CTX_new(mac);
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string("digest", const_cast<char*>(n.c_str()), 0),
                         OSSL_PARAM_construct_end()};
  Bytes out(64);
  std::size_t len = 0;
  static const std::uint8_t kEmpty = 0;
  const bool ok = ctx != nullptr && EVP_MAC_init(ctx, key.empty() ? &kEmpty : key.data(), key.size(), params) == 1 &&
                  EVP_MAC_update(ctx, data.data(), data.size()) == 1 &&
                  EVP_MAC_final(ctx, out.data(), &len, out.size()) == 1;
  EVP_MAC_CTX_free(ctx);
  EVP_MAC_free(mac);
  if (!ok) return std::nullopt;
  out.resize(len);
  return out;
}

std::optional<Bytes> Evp::Cipher(std::string_view name, bool encrypt, const Bytes& key, const Bytes& iv,
                                 const std::uint8_t* data, std::size_t size, Padding padding) {
  Bytes out;
  if (!CipherInto(name, encrypt, key, iv, data, size, out, padding)) return std::nullopt;
  return out;
}

bool Evp::CipherInto(std::string_view name, bool encrypt, const Bytes& key, const Bytes& iv, const std::uint8_t* data,
                     std::size_t size, Bytes& out, Padding padding) {
  const std::string n(name);
  if (n.rfind("DES-", 0) == 0 && n.rfind("DES-EDE", 0) != 0) LoadLegacyOnce();
  EVP_CIPHER* cipher = Cached<EVP_CIPHER, EVP_CIPHER_fetch>(n);
  if (cipher == nullptr) return false;
  if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher))) return false;
  const int ivLen = EVP_CIPHER_get_iv_length(cipher);
  if (ivLen > 0 && iv.size() != static_cast<std::size_t>(ivLen)) return false;
  EVP_CIPHER_CTX* ctx = ThreadContext();
  if (ctx == nullptr ||
      EVP_CipherInit_ex2(ctx, cipher, key.data(), ivLen > 0 ? iv.data() : nullptr, encrypt ? 1 : 0, nullptr) != 1)
    return false;
  EVP_CIPHER_CTX_set_padding(ctx, padding == Padding::Pkcs7 ? 1 : 0);
  out.resize(size + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher)) + 16);
  int len1 = 0, len2 = 0;
  static const std::uint8_t kEmpty = 0;
  if (EVP_CipherUpdate(ctx, out.data(), &len1, size == 0 ? &kEmpty : data, static_cast<int>(size)) != 1) return false;
  if (EVP_CipherFinal_ex(ctx, out.data() + len1, &len2) != 1) return false;
  out.resize(static_cast<std::size_t>(len1) + static_cast<std::size_t>(len2));
  return true;
}

}  // namespace crypto
