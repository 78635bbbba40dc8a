// The CRC-32 of IEEE 802.3 (as zip and zlib use it) that keys assets and
// bundles, and the MD5 of a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Crc32 {
 public:
  // Of the text's UTF-8 bytes; 0 for the empty text.
  static std::uint32_t GetCrc32(std::string_view text);
  static std::uint32_t GetCrc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
  // 32 lower-case hex digits, or nothing with `error` set to
  // "GetMD5HashFromFile() fail,error:" + the reason.
  static std::optional<std::string> GetMD5HashFromFile(const std::filesystem::path& file, std::string* error = nullptr);
};
