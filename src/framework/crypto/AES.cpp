/*
 * Enciphers and deciphers buffers and whole files under a key text. Both directions meet in Run,
 * which checks its input, decodes the IV, derives the key and calls Evp::Cipher. The file methods
 * read the whole file, add or strip a head or an offset prefix in memory, and write back only once
 * the new content is complete. Salt and IV are shared settings read anew on each run, so both must
 * be the same when deciphering as when enciphering.
 */
#include "framework/crypto/AES.h"

#include "framework/crypto/Evp.h"
#include "framework/crypto/PasswordDeriveBytes.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"

using crypto::Bytes;

namespace {

std::optional<Bytes> ReadKeyFile(const std::filesystem::path& file) { return engine::FileIO::ReadBytes(file); }

// The file is rewritten in place: a write cut short keeps the old content.
bool WriteAll(const std::filesystem::path& file, const Bytes& bytes) {
  return engine::FileIO::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The size test comes first because std::equal reads as many bytes as the head has, ten, from
// data.
bool HasHead(const Bytes& data) {
  return data.size() >= AES::AESHead.size() && std::equal(AES::AESHead.begin(), AES::AESHead.end(), data.begin());
}

std::optional<Bytes> Run(bool encrypt, const Bytes& data, std::string_view key, std::string* error) {
  if (data.empty()) {
    if (error) *error = encrypt ? "明文不得为空" : "密文不得为空";
    return std::nullopt;
  }
  if (key.empty()) {
    if (error) *error = "密钥不得为空";
    return std::nullopt;
  }
  auto iv = crypto::Base64Decode(AES::IV);
  // CBC needs an IV of one AES block, 16 bytes. Testing it here gives a bad setting its own
  // message instead of the general one below.
  if (!iv || iv->size() != 16) {
    if (error) *error = "IV setting is not the Base64 of 16 bytes";
    return std::nullopt;
  }
  auto out = crypto::Evp::Cipher("AES-256-CBC", encrypt, AES::DeriveKey(key), *iv, data);
  if (!out && error) *error = "bad cipher text or key";
  return out;
}

}  // namespace

Bytes AES::DeriveKey(std::string_view key) {
  Bytes salt = crypto::Base64Decode(Salt).value_or(Bytes{});
  // 32 bytes is the AES-256 key length; Evp::Cipher answers nothing for a key of another length.
  return crypto::PasswordDeriveBytes::Derive(crypto::ToBytes(key), salt, 100, 32);
}

std::optional<std::string> AES::AESEncrypt(std::string_view text, std::string_view key, std::string* error) {
  auto out = AESEncrypt(crypto::ToBytes(text), key, error);
  if (!out) return std::nullopt;
  return crypto::Base64Encode(*out);
}

std::optional<Bytes> AES::AESEncrypt(const Bytes& data, std::string_view key, std::string* error) {
  return Run(true, data, key, error);
}

std::optional<Bytes> AES::AESDecrypt(const Bytes& data, std::string_view key, std::string* error) {
  return Run(false, data, key, error);
}

std::optional<Bytes> AES::AESFileByteDecrypt(const Bytes& data, std::string_view key) {
  if (!HasHead(data)) return std::nullopt;
  std::string error;
  // Only the bytes behind the head are deciphered: 42 bytes of data leave a body of 32, two AES
  // blocks. Data that is the head alone gives an empty body, which Run refuses.
  auto out = AESDecrypt(Bytes(data.begin() + static_cast<long>(AESHead.size()), data.end()), key, &error);
  if (!out) engine::Log::Error("加密异常" + error);
  return out;
}

std::optional<Bytes> AES::AESFileByteDecrypt(const std::filesystem::path& file, std::string_view key) {
  std::error_code ec;
  // The error_code overload keeps a missing path from throwing. Such a path answers null without a
  // log line, while a file that exists but can't be read is logged.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  auto data = ReadKeyFile(file);
  if (!data) {
    engine::Log::Error("加密异常cannot read " + file.string());
    return std::nullopt;
  }
  return AESFileByteDecrypt(*data, key);
}

bool AES::AESFileEncrypt(const std::filesystem::path& file, std::string_view key) {
  auto data = ReadKeyFile(file);
  // A file that already starts with the head is left alone, so a second run can't encipher it
  // twice.
  if (!data || HasHead(*data)) return false;
  auto body = AESEncrypt(*data, key);
  if (!body) return false;
  Bytes out(AESHead.begin(), AESHead.end());
  out.insert(out.end(), body->begin(), body->end());
  return WriteAll(file, out);
}

bool AES::AESFileDecrypt(const std::filesystem::path& file, std::string_view key) {
  auto data = ReadKeyFile(file);
  if (!data) return false;
  auto plain = AESFileByteDecrypt(*data, key);
  // A failed decipher stops before the write, so the file keeps its content.
  return plain && WriteAll(file, *plain);
}

bool AES::EncryptFileByOffset(const std::filesystem::path& file, std::size_t n) {
  auto data = ReadKeyFile(file);
  if (!data) return false;
  // The content itself stays as it was behind n bytes of 0x01: with n = 8, 100 bytes become 108.
  // No mark is checked, so a second run adds a second prefix.
  Bytes out(n, 0x01);
  out.insert(out.end(), data->begin(), data->end());
  return WriteAll(file, out);
}

bool AES::DecryptFileByOffset(const std::filesystem::path& file, std::size_t n) {
  auto data = ReadKeyFile(file);
  // Keeps the start iterator inside the buffer. A file of exactly n bytes passes and becomes
  // empty; n must be the count used when the prefix was added.
  if (!data || data->size() < n) return false;
  return WriteAll(file, Bytes(data->begin() + static_cast<long>(n), data->end()));
}
