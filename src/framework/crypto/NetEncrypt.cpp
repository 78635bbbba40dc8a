/*
 * Forwards text encryption to PassWordHelper or to the bundle cipher in AES, and adds a prefixed
 * MD5 and RSA key generation. Cipher failures come back as null, whereas the digest and the key
 * pair signal failure with empty texts.
 */
#include "framework/crypto/NetEncrypt.h"

#include "framework/bundles/ABConst.h"
#include "framework/crypto/AES.h"
#include "framework/crypto/Evp.h"
#include "framework/crypto/PassWordHelper.h"
#include "framework/crypto/RsaXmlKey.h"
#include "platform/core/Log.h"

std::optional<std::string> NetEncrypt::Encrypt_UTF8(std::string_view text, std::string_view password) {
  // The password is passed twice, as key and as IV, so DesDecrypt with the same single password
  // reverses it.
  return PassWordHelper::AesStr(text, password, password);
}

std::optional<std::string> NetEncrypt::Encrypt_UTF8(std::string_view text, std::string_view password,
                                                    std::string_view iv) {
  return PassWordHelper::AesStr(text, password, iv);
}

std::optional<std::string> NetEncrypt::DesDecrypt(std::string_view base64, std::string_view password) {
  return PassWordHelper::UnAesStr(base64, password, password);
}

std::optional<std::string> NetEncrypt::DesDecrypt(std::string_view base64, std::string_view password,
                                                  std::string_view iv) {
  return PassWordHelper::UnAesStr(base64, password, iv);
}

std::optional<std::string> NetEncrypt::AESEncryptStr(std::string_view text) {
  // Empty text yields null, since AES refuses empty input; the result is already Base64.
  return AES::AESEncrypt(text, ABConst::AesKey);
}

std::optional<std::string> NetEncrypt::AESDecryptStr(std::string_view base64) {
  // AES::AESDecrypt takes raw bytes, so the Base64 layer that AESEncryptStr's result carries is
  // removed here first.
  auto data = crypto::Base64Decode(base64);
  if (!data) return std::nullopt;
  auto plain = AES::AESDecrypt(*data, ABConst::AesKey);
  if (!plain) return std::nullopt;
  return crypto::ToText(*plain);
}

std::string NetEncrypt::EncryptString(std::string_view text) {
  // Works on a copy, leaving the shared setting unchanged. A different prefix changes the digest
  // of the same text, so names or values stored under the old one no longer match.
  std::string joined = EncryptStringPrefix;
  joined.append(text);
  auto d = crypto::Evp::Digest("MD5", crypto::ToBytes(joined));
  return d ? crypto::HexLower(*d) : std::string();
}

NetEncrypt::KeyPair NetEncrypt::RSAGenerateKey() {
  auto pair = crypto::RsaXmlKey::Generate();
  if (!pair) return {};
  // Private key first, in the field order of KeyPair; swapping the two would still compile.
  return {pair->privateXml, pair->publicXml};
}

void NetEncrypt::EncryptTest() {
  KeyPair pair = RSAGenerateKey();
  const std::string text = "test string";
  engine::Log::Info("加密前：" + text);
  auto cipher = PassWordHelper::AesStr(text, pair.publicKey, pair.publicKey);
  // Deciphering is tried only if enciphering succeeded; a failure of either step shows up as an
  // empty text in the last log line.
  auto plain = cipher ? PassWordHelper::UnAesStr(*cipher, pair.publicKey, pair.publicKey) : std::nullopt;
  engine::Log::Info("解密后：" + plain.value_or(std::string()));
}
