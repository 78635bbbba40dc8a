/*
 * Computes a CRC-32 with a 256-entry table, one lookup per byte, and hashes a whole file with MD5
 * after reading it into memory.
 */
#include "framework/compression/Crc32.h"

#include "platform/core/FileIO.h"

#include <array>
#include <fstream>
#include <iterator>

#include "framework/crypto/Evp.h"

namespace {

const std::array<std::uint32_t, 256>& Table() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      // Divides bit by bit, lowest bit first, by the reflected polynomial. For 128, seven plain
      // shifts leave 1 and the eighth yields 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

std::uint32_t Crc32::GetCrc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  const auto& t = Table();
  // Inverting on entry and on exit lets a caller pass an earlier result as crc to continue over
  // the next block; with no bytes the two cancel and crc comes back unchanged.
  std::uint32_t c = ~crc;
  for (std::size_t i = 0; i < size; ++i) c = t[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return ~c;
}

std::uint32_t Crc32::GetCrc32(std::string_view text) {
  return GetCrc32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::optional<std::string> Crc32::GetMD5HashFromFile(const std::filesystem::path& file, std::string* error) {
  const std::optional<crypto::Bytes> bytes = engine::FileIO::ReadBytes(file);
  if (!bytes) {
    if (error) *error = "GetMD5HashFromFile() fail,error:cannot open " + file.string();
    return std::nullopt;
  }
  auto d = crypto::Evp::Digest("MD5", *bytes);
  if (!d) {
    if (error) *error = "GetMD5HashFromFile() fail,error:digest failed";
    return std::nullopt;
  }
  return crypto::HexLower(*d);
}
