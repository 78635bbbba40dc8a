/*
 * Reads RSAKeyValue XML into an OpenSSL key, writes such a key back as XML, and encrypts or
 * decrypts with OAEP padding. EncryptOaep and DecryptOaep share one routine that parses the key
 * text afresh, so no key outlives a call. A failure in OpenSSL surfaces as a null key, an empty
 * text or an empty optional. The reader and the writer both walk kFields and rely on its first two
 * entries being the public part.
 */
#include "framework/crypto/RsaXmlKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <pugixml.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace crypto {

namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// XML element name and the OpenSSL parameter it fills, public part first.
const std::pair<const char*, const char*> kFields[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"D", OSSL_PKEY_PARAM_RSA_D},          {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2}, {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
};

PkeyPtr FromXml(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return nullptr;
  pugi::xml_node root = doc.child("RSAKeyValue");
  if (!root) return nullptr;
  // The builder holds pointers to these numbers until OSSL_PARAM_BLD_to_param runs, so they are
  // collected here and freed only at the end.
  std::vector<BIGNUM*> numbers;
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  bool havePrivate = true, ok = bld != nullptr;
  for (std::size_t i = 0; ok && i < std::size(kFields); ++i) {
    pugi::xml_node n = root.child(kFields[i].first);
    if (!n) {
      // A missing Modulus or Exponent spoils the key, while a missing private element only makes
      // it a public one. Later elements are then no longer pushed, yet bad Base64 in them still
      // fails the whole key.
      if (i < 2) ok = false;
      havePrivate = false;
      continue;
    }
    auto bytes = Base64Decode(n.text().as_string());
    if (!bytes || bytes->empty()) {
      ok = false;
      break;
    }
    BIGNUM* bn = BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr);
    numbers.push_back(bn);
    if (i < 2 || havePrivate) ok = bn != nullptr && OSSL_PARAM_BLD_push_BN(bld, kFields[i].second, bn) == 1;
  }
  EVP_PKEY* key = nullptr;
  if (ok) {
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    // Private numbers pushed before a gap was found, such as D when P is missing, are left out by
    // choosing EVP_PKEY_PUBLIC_KEY.
    if (params && ctx && EVP_PKEY_fromdata_init(ctx) == 1)
      EVP_PKEY_fromdata(ctx, &key, havePrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params);
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
  }
  // BN_clear_free wipes the private values and accepts null, which a failed BN_bin2bn leaves in
  // the list.
  for (BIGNUM* bn : numbers) BN_clear_free(bn);
  OSSL_PARAM_BLD_free(bld);
  return PkeyPtr(key);
}

std::string ToXml(EVP_PKEY* key, bool withPrivate) {
  std::string xml = "<RSAKeyValue>";
  // Stopping after two works for a public key because kOrder, like kFields, starts with entries 0
  // and 1.
  const std::size_t count = withPrivate ? std::size(kFields) : 2;
  // The XML form lists Modulus, Exponent, P, Q, DP, DQ, InverseQ, D.
  static const int kOrder[] = {0, 1, 3, 4, 5, 6, 7, 2};
  for (std::size_t j = 0; j < count; ++j) {
    const auto& f = kFields[kOrder[j]];
    BIGNUM* bn = nullptr;
    // bn is null on entry, so OpenSSL allocates the number and the loop must free it. The empty
    // text returned on failure is what Generate tests for.
    if (EVP_PKEY_get_bn_param(key, f.second, &bn) != 1) return {};
    // BN_num_bytes counts no leading zeros: the exponent 65537 is the bytes 01 00 01, written as
    // AQAB.
    Bytes bytes(static_cast<std::size_t>(BN_num_bytes(bn)));
    BN_bn2bin(bn, bytes.data());
    BN_clear_free(bn);
    xml.append("<").append(f.first).append(">").append(Base64Encode(bytes)).append("</").append(f.first).append(">");
  }
  return xml + "</RSAKeyValue>";
}

std::optional<Bytes> Oaep(std::string_view xmlKey, const Bytes& data, bool encrypt) {
  PkeyPtr key = FromXml(xmlKey);
  if (!key) return std::nullopt;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr);
  std::optional<Bytes> result;
  std::size_t len = 0;
  const bool ready = ctx != nullptr && (encrypt ? EVP_PKEY_encrypt_init(ctx) : EVP_PKEY_decrypt_init(ctx)) == 1 &&
                     EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1;
  // The first call has no output buffer and only asks for the largest possible length. The second
  // does the work and sets len to the true length, which is shorter when decrypting, hence the
  // resize.
  if (ready && (encrypt ? EVP_PKEY_encrypt(ctx, nullptr, &len, data.data(), data.size())
                        : EVP_PKEY_decrypt(ctx, nullptr, &len, data.data(), data.size())) == 1) {
    Bytes out(len);
    if ((encrypt ? EVP_PKEY_encrypt(ctx, out.data(), &len, data.data(), data.size())
                 : EVP_PKEY_decrypt(ctx, out.data(), &len, data.data(), data.size())) == 1) {
      out.resize(len);
      result = std::move(out);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  return result;
}

}  // namespace

std::optional<RsaXmlKey::Pair> RsaXmlKey::Generate(int bits) {
  EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
  if (key == nullptr) return std::nullopt;
  Pair pair{ToXml(key, true), ToXml(key, false)};
  EVP_PKEY_free(key);
  if (pair.privateXml.empty() || pair.publicXml.empty()) return std::nullopt;
  return pair;
}

std::optional<Bytes> RsaXmlKey::EncryptOaep(std::string_view xmlKey, const Bytes& data) {
  return Oaep(xmlKey, data, true);
}
std::optional<Bytes> RsaXmlKey::DecryptOaep(std::string_view xmlKey, const Bytes& data) {
  return Oaep(xmlKey, data, false);
}

}  // namespace crypto
