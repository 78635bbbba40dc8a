// The scripts' class "NetEncrypt": the text ciphers (with the password as
// key and IV, or a separate IV), the bundle key's cipher, the salted digest,
// a new RSA key pair (its private and public key texts as two results) and
// the self-test. A text that does not decipher, or a cipher that fails, is a
// script error naming the operation.
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "framework/crypto/NetEncrypt.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"

namespace {

using N = NetEncrypt;

const bool kNetEncryptFace = ScriptBindings::Face("NetEncrypt", R"(
  Encrypt_UTF8 DesDecrypt AESEncryptStr AESDecryptStr EncryptString RSAGenerateKey EncryptTest
)");

std::string Or(std::optional<std::string> result, const char* what) {
  if (!result) throw std::runtime_error(what);
  return *result;
}
constexpr const char* kNoCipher = "the text cannot be enciphered";
constexpr const char* kNoText = "not a cipher text of this key";

const bool kNetEncryptBindings = ScriptBindings::Add("NetEncrypt", [] {
  engine::LuaBinding::Class<N>("NetEncrypt")
      .StaticOverloads(
          "Encrypt_UTF8",
          +[](std::string text, std::string password) { return Or(N::Encrypt_UTF8(text, password), kNoCipher); },
          +[](std::string text, std::string password, std::string iv) {
            return Or(N::Encrypt_UTF8(text, password, iv), kNoCipher);
          })
      .StaticOverloads(
          "DesDecrypt",
          +[](std::string base64, std::string password) { return Or(N::DesDecrypt(base64, password), kNoText); },
          +[](std::string base64, std::string password, std::string iv) {
            return Or(N::DesDecrypt(base64, password, iv), kNoText);
          })
      .Static(
          "AESEncryptStr", +[](std::string text) { return Or(N::AESEncryptStr(text), kNoCipher); })
      .Static(
          "AESDecryptStr", +[](std::string base64) { return Or(N::AESDecryptStr(base64), kNoText); })
      .Static(
          "EncryptString", +[](std::string text) { return N::EncryptString(text); })
      .Static(
          "RSAGenerateKey",
          +[] {
            N::KeyPair pair = N::RSAGenerateKey();
            return std::make_tuple(pair.privateKey, pair.publicKey);
          })
      .Static("EncryptTest", &N::EncryptTest);
});

}  // namespace
