/*
 * Turns save text into Base64 of AES-CBC ciphertext and back. Encrypt_UTF8 derives a key from the
 * password, encrypts and then encodes; DesDecrypt, which also uses AES, undoes these steps in
 * reverse order. Both pass the derived key as the IV too, so the two must change together or
 * existing saves can't be read. Encryption and decryption share RunCipher, and failures come back
 * as an empty optional, or as an empty string from Encrypt_UTF8.
 */
#include "save/SaveCipher.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <memory>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the 6-bit value, such as 26 for 'a' and 52 for '0', or -1 for any other character. That
// includes '=', which Base64Decode handles before calling this.
int DecodeChar(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The key length in bytes picks the AES variant; any other length gives nullptr, which RunCipher
// turns into a failure.
const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

// Lets unique_ptr free the context on every early return of RunCipher.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view iv, std::string_view input,
                                     bool pkcs7) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (cipher == nullptr || iv.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0);
  // The spare room covers the block that padding can add: 16 bytes of input become 32 with PKCS7.
  std::string out(input.size() + 32, '\0');
  int written = 0;
  int total = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (!input.empty() &&
      EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  total = written;
  // Writes the last block. When decrypting with PKCS7 it also checks the padding, so a wrong key
  // or damaged data usually fails here.
  if (EVP_CipherFinal_ex(ctx.get(), o + total, &written) != 1) return std::nullopt;
  total += written;
  out.resize(static_cast<size_t>(total));
  return out;
}

}  // namespace

std::string SaveCipher::Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for inputs shorter than two
  // bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to uint8_t matter where char is signed: a byte from 0x80 up would otherwise extend
    // its sign over the other bits.
    const uint32_t n = (uint32_t{static_cast<uint8_t>(bytes[i])} << 16) |
                       (uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8) | static_cast<uint8_t>(bytes[i + 2]);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const size_t rest = bytes.size() - i;
  // One byte left gives two characters and "==", two give three and "=". "M" (77) becomes "TQ==".
  if (rest > 0) {
    uint32_t n = uint32_t{static_cast<uint8_t>(bytes[i])} << 16;
    if (rest == 2) n |= uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

// Strict: whitespace, a length that is not a multiple of 4 or a foreign character is refused.
// Empty text decodes to an empty string.
std::optional<std::string> SaveCipher::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int j = 0; j < 4; ++j) {
      const char c = text[i + j];
      // Padding counts only in the last two places of the final group; anywhere else '=' fails in
      // DecodeChar.
      if (c == '=' && last && j >= 2) {
        v[j] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;  // data after padding
      v[j] = DecodeChar(c);
      if (v[j] < 0) return std::nullopt;
    }
    const uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
    out.push_back(static_cast<char>((n >> 16) & 0xFF));
    if (pad < 2) out.push_back(static_cast<char>((n >> 8) & 0xFF));
    if (pad < 1) out.push_back(static_cast<char>(n & 0xFF));
  }
  return out;
}

std::optional<std::string> SaveCipher::AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain,
                                                     Padding padding) {
  if (padding == Padding::PKCS7) return RunCipher(true, key, iv, plain, true);
  std::string padded(plain);
  // Zeros are added only up to the next full block: 20 bytes become 32, while 16 stay 16. PKCS7
  // would turn those 16 into 32.
  if (padded.size() % 16 != 0) padded.resize((padded.size() / 16 + 1) * 16, '\0');
  return RunCipher(true, key, iv, padded, false);
}

// Without PKCS7, zeros added by AesCbcEncrypt stay at the end of the result, since nothing records
// how many there were.
std::optional<std::string> SaveCipher::AesCbcDecrypt(std::string_view key, std::string_view iv,
                                                     std::string_view cipher, Padding padding) {
  if (cipher.size() % 16 != 0) return std::nullopt;
  return RunCipher(false, key, iv, cipher, padding == Padding::PKCS7);
}

// The 16-byte digest becomes 32 lower-case hex digits, high half of each byte first.
std::string SaveCipher::Md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

// Base64 turns the first 12 bytes of the password into the 16 characters used. "M" gives "TQ=="
// and 12 zero bytes. The fixed length always selects AES-128 and also fits the IV.
std::string SaveCipher::SaveKeyFromPassword(std::string_view password) {
  std::string key = Base64Encode(password).substr(0, 16);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  key.resize(16, '\0');  // a password under 12 characters gives a short prefix
  return key;
}

std::string SaveCipher::Encrypt_UTF8(std::string_view text, std::string_view password) {
  const std::string key = SaveKeyFromPassword(password);
  auto cipher = AesCbcEncrypt(key, key, text, Padding::PKCS7);
  // Even empty text encrypts to one padding block, 24 characters in Base64, so an empty result
  // means failure.
  return cipher ? Base64Encode(*cipher) : std::string();
}

std::optional<std::string> SaveCipher::DesDecrypt(std::string_view text, std::string_view password) {
  auto bytes = Base64Decode(text);
  // Empty data is refused here, as PKCS7 ciphertext has at least one block.
  if (!bytes || bytes->empty()) return std::nullopt;
  const std::string key = SaveKeyFromPassword(password);
  return AesCbcDecrypt(key, key, *bytes, Padding::PKCS7);
}
