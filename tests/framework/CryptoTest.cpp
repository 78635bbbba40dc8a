// Hashes, text and byte ciphers and the bundle key derivation against
// vectors computed outside the project. The hash and HMAC vectors are the
// published ones (FIPS 180 "abc", RFC 2202 / RFC 4231 case 2 "Jefe"); the
// cipher vectors were made with the openssl command line and python3, the
// commands beside each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "framework/bundles/ABConst.h"
#include "framework/crypto/AES.h"
#include "framework/crypto/NetEncrypt.h"
#include "framework/crypto/PassWordHelper.h"
#include "framework/crypto/PasswordDeriveBytes.h"
#include "framework/crypto/RsaXmlKey.h"

using crypto::Bytes;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TEST(CryptoHash, KnownAnswers) {
  struct Case {
    const char* name;
    std::optional<std::string> got;
    const char* want;
  } cases[] = {
      {"MD5", PassWordHelper::Md532("abc"), "900150983cd24fb0d6963f7d28e17f72"},
      {"SHA-1", PassWordHelper::Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"SHA-256", PassWordHelper::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"SHA-512", PassWordHelper::Sha512("abc"),
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80"
       "e2a9ac94fa54ca49f"},
      {"HMAC-MD5", PassWordHelper::HmacMd5("what do ya want for nothing?", "Jefe"), "750c783e6ab0b503eaa86e310a5db738"},
      {"HMAC-SHA1", PassWordHelper::HmacSha1("what do ya want for nothing?", "Jefe"),
       "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {"HMAC-SHA256", PassWordHelper::HmacSha256("what do ya want for nothing?", "Jefe"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"HMAC-SHA384", PassWordHelper::HmacSha384("what do ya want for nothing?", "Jefe"),
       "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
      {"HMAC-SHA512", PassWordHelper::HmacSha512("what do ya want for nothing?", "Jefe"),
       "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4"
       "b636e070a38bce737"},
      // python3 -c "import hashlib;print(hashlib.md5('abc『salt』'.encode()).hexdigest())"
      {"MD5 salted", PassWordHelper::Md532Salt("abc", "salt"), "bc1df0d8d6413022547f67f41c5a9a37"},
      {"MD5 empty salt", PassWordHelper::Md532Salt("abc", ""), "900150983cd24fb0d6963f7d28e17f72"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.got.has_value()) << c.name;
    EXPECT_EQ(Lower(*c.got), c.want) << c.name;
  }
  EXPECT_EQ(PassWordHelper::Md532("abc"), "900150983CD24FB0D6963F7D28E17F72");  // upper hex
  // Empty input is "null" for every hash.
  EXPECT_FALSE(PassWordHelper::Md532("").has_value());
  EXPECT_FALSE(PassWordHelper::Sha256("").has_value());
  EXPECT_FALSE(PassWordHelper::HmacSha1("", "k").has_value());
}

TEST(CryptoText, HexAndBase64Helpers) {
  EXPECT_EQ(PassWordHelper::Bytes2Str({0x0A, 0xFF}, "X2"), "0AFF");
  EXPECT_EQ(PassWordHelper::Bytes2Str({0x0A, 0xFF}, "x2"), "0aff");
  EXPECT_EQ(PassWordHelper::Str2Bytes("0a ff 10"), (Bytes{0x0A, 0xFF, 0x10}));
  EXPECT_FALSE(PassWordHelper::Str2Bytes("0g").has_value());
  EXPECT_FALSE(PassWordHelper::Str2Bytes("abc").has_value());
  EXPECT_EQ(PassWordHelper::Base64("日本"), "5pel5pys");
  EXPECT_EQ(PassWordHelper::UnBase64("5pel5pys"), "日本");
  EXPECT_FALSE(PassWordHelper::UnBase64("5pel5py").has_value());
  EXPECT_FALSE(PassWordHelper::UnBase64("5p=l").has_value());
}

TEST(CryptoText, FormatByteDerivesTheKeyText) {
  // base64("0123456789abcdef")[:16].upper()
  EXPECT_EQ(crypto::ToText(*PassWordHelper::FormatByte("0123456789abcdef")), "MDEYMZQ1NJC4OWFI");
  // Keys differing only in letter case inside the first 16 Base64 characters
  // collapse to the same key ("a" and "q" differ only in case there).
  EXPECT_EQ(PassWordHelper::FormatByte("0123456789abcdef"), PassWordHelper::FormatByte("0123456789abcdeF"));
  EXPECT_FALSE(PassWordHelper::FormatByte("short").has_value());  // under 10 bytes
}

TEST(CryptoText, AesTextCipherKnownAnswerAndRoundTrip) {
  const std::string key = "0123456789abcdef";
  // k=$(python3 -c "import base64;print(base64.b64encode(b'0123456789abcdef')[:16].upper().hex())")
  // printf 'héllo wörld 日本' | openssl enc -aes-128-cbc -K $k -iv $k | base64
  EXPECT_EQ(PassWordHelper::AesStr("héllo wörld 日本", key, key), "ymFVpwmo+sNx6r1y6KiFpFXSEYfyVr632wpSKcQdlNI=");
  // printf '' | openssl enc -aes-128-cbc -K $k -iv $k | base64
  EXPECT_EQ(PassWordHelper::AesStr("", key, key), "HMN8U2JHHCNYgSoamoJaxA==");
  EXPECT_EQ(PassWordHelper::UnAesStr("HMN8U2JHHCNYgSoamoJaxA==", key, key), "");

  for (const std::string& text :
       std::vector<std::string>{"plain", "Ünïcödé ✓ 中文 текст", std::string(16, 'x'), std::string(1000, 'y')}) {
    auto c = NetEncrypt::Encrypt_UTF8(text, key);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(NetEncrypt::DesDecrypt(*c, key), text);
    EXPECT_EQ(NetEncrypt::DesDecrypt(*NetEncrypt::Encrypt_UTF8(text, key, "another-iv-text"), key, "another-iv-text"),
              text);
  }
  // Wrong key, not Base64, short key text: all answer nothing.
  auto c = *PassWordHelper::AesStr("secret", key, key);
  EXPECT_NE(PassWordHelper::UnAesStr(c, "fedcba9876543210", "fedcba9876543210"), std::optional<std::string>("secret"));
  EXPECT_FALSE(PassWordHelper::UnAesStr("not base64!", key, key).has_value());
  EXPECT_FALSE(PassWordHelper::AesStr("x", "short", "short").has_value());
}

TEST(CryptoBytes, AesByteDesAndTripleDes) {
  // openssl enc -aes-256-cbc -K $(printf 'key%29s' | xxd -p -c64) -iv $(printf 'iv%14s' | xxd -p) <<< -n payload
  auto a = PassWordHelper::AesByte(crypto::ToBytes("payload"), "key", "iv");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(crypto::HexLower(*a), "7417f8c7db70fbffb3dcd4a7e268a39e");
  EXPECT_EQ(PassWordHelper::UnAesByte(*a, "key", "iv"), crypto::ToBytes("payload"));
  EXPECT_NE(PassWordHelper::UnAesByte(*a, "other", "iv"), crypto::ToBytes("payload"));

  // printf 'des text' | openssl enc -des-cbc -provider legacy -provider default
  //   -K 3132333435363738 -iv 6162636465666768 | xxd -p
  EXPECT_EQ(PassWordHelper::Des("des text", "12345678", "abcdefgh"), "26-86-26-33-0A-C7-74-B8-37-72-67-89-4C-72-42-95");
  EXPECT_EQ(PassWordHelper::UnDes("26-86-26-33-0A-C7-74-B8-37-72-67-89-4C-72-42-95", "12345678xyz", "abcdefgh"),
            "des text");
  EXPECT_EQ(PassWordHelper::Des("x", "1234567", "abcdefgh"), "转换出错！");
  EXPECT_EQ(PassWordHelper::UnDes("zz-01", "12345678", "abcdefgh"), "解密出错！");

  // printf triple | openssl enc -des-ede-ecb -K <FormatByte("0123456789abcdef") as hex> | xxd -p
  EXPECT_EQ(PassWordHelper::Des3("triple", "0123456789abcdef"), "BA4DE3B0C025B451");
  EXPECT_EQ(PassWordHelper::UnDes3("BA4DE3B0C025B451", "0123456789abcdef"), "triple");
  EXPECT_EQ(PassWordHelper::Des3("x", "short"), "TripleDES加密出现错误");
  EXPECT_EQ(PassWordHelper::UnDes3("0102", "0123456789abcdef"), "TripleDES解密出现错误");
}

TEST(CryptoRsa, XmlKeysRoundTripAndPlaceholdersFail) {
  EXPECT_FALSE(PassWordHelper::Rsa("text").has_value());  // placeholder key words
  auto pair = NetEncrypt::RSAGenerateKey();
  ASSERT_FALSE(pair.publicKey.empty());
  EXPECT_EQ(pair.publicKey.find("<D>"), std::string::npos);
  EXPECT_NE(pair.privateKey.find("<InverseQ>"), std::string::npos);
  const std::string savedPub = PassWordHelper::PublicRsaKey, savedPriv = PassWordHelper::PrivateRsaKey;
  PassWordHelper::PublicRsaKey = pair.publicKey;
  PassWordHelper::PrivateRsaKey = pair.privateKey;
  auto c = PassWordHelper::Rsa("secret ✓");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(PassWordHelper::UnRsa(*c), "secret ✓");
  PassWordHelper::PrivateRsaKey = pair.publicKey;  // no private part
  EXPECT_FALSE(PassWordHelper::UnRsa(*c).has_value());
  PassWordHelper::PublicRsaKey = savedPub;
  PassWordHelper::PrivateRsaKey = savedPriv;
}

TEST(CryptoDerive, BundleKeyDerivationMatchesOutsideVectors) {
  // python3: base = sha1(pw + salt); 98 more sha1 rounds; block k =
  //   sha1((str(k) if k else '') + base); the first 20 bytes also equal
  //   100 rounds of sha1 over pw + salt (plain PBKDF1), checked there too.
  const Bytes key = crypto::PasswordDeriveBytes::Derive(crypto::ToBytes("5d3c9a0e7f1b2468"),
                                                        crypto::ToBytes("roomfallsalt0001"), 100, 32);
  EXPECT_EQ(crypto::HexLower(key), "c7a5bc0e7ce8664c0880a4760b6ac8e698c52f9c3418d8017e9b8cb6c2eb0738");
  // The default salt setting is the Base64 of those 16 salt bytes.
  EXPECT_EQ(AES::DeriveKey("5d3c9a0e7f1b2468"), key);
}

TEST(CryptoDerive, EncipheredFileFormat) {
  // openssl enc -aes-256-cbc -K <derived key> -iv $(printf roomfalliv000001 | xxd -p) <<< -n 'hello bundle'
  Bytes file(AES::AESHead.begin(), AES::AESHead.end());
  Bytes body = *crypto::Base64Decode("c/HEnqWFXZfplcP5GCRV2w==");
  file.insert(file.end(), body.begin(), body.end());
  EXPECT_EQ(AES::AESFileByteDecrypt(file, "5d3c9a0e7f1b2468"), crypto::ToBytes("hello bundle"));
  EXPECT_EQ(AES::AESEncrypt(crypto::ToBytes("hello bundle"), "5d3c9a0e7f1b2468"), body);

  LogCapture log;
  EXPECT_FALSE(AES::AESFileByteDecrypt(Bytes(9, 'A'), "k").has_value());
  EXPECT_FALSE(AES::AESFileByteDecrypt(crypto::ToBytes("AESEncrypX0123456789abcdef"), "k").has_value());
  EXPECT_EQ(log.Count(engine::LogKind::Error), 0);

  std::string error;
  EXPECT_FALSE(AES::AESEncrypt(Bytes{}, "k", &error).has_value());
  EXPECT_EQ(error, "明文不得为空");
  EXPECT_FALSE(AES::AESDecrypt(Bytes{1}, "", &error).has_value());
  EXPECT_EQ(error, "密钥不得为空");
  EXPECT_EQ(NetEncrypt::AESDecryptStr(*NetEncrypt::AESEncryptStr("net ✓ text")), "net ✓ text");
}

TEST(CryptoText, EncryptStringIsAPrefixedMd5) {
  // python3 -c "import hashlib;print(hashlib.md5(b'rf#Pf8x2Qeplayer').hexdigest())"
  EXPECT_EQ(NetEncrypt::EncryptString("player"), "dcf91ccd649f34c4641cd6825c476b2c");
  const std::string saved = NetEncrypt::EncryptStringPrefix;
  NetEncrypt::EncryptStringPrefix = "0123456789";
  EXPECT_NE(NetEncrypt::EncryptString("player"), "dcf91ccd649f34c4641cd6825c476b2c");
  NetEncrypt::EncryptStringPrefix = saved;
}
