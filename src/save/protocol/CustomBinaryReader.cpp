/*
 * Reads length-prefixed texts and turns their bytes into well-formed UTF-8. ReadString takes the
 * count and the raw bytes, and DecodeUtf8 walks them one sequence at a time, asking SequenceLength
 * how far to step.
 */
#include "save/protocol/CustomBinaryReader.h"

#include <cstdint>

namespace GameProtocol {

std::string CustomBinaryReader::ReadString() {
  const uint16_t count = ReadUInt16();
  Need(count);
  std::string_view raw(reinterpret_cast<const char*>(bytes().data() + position()), count);
  Skip(count);
  return DecodeUtf8(raw);
}

namespace {

// Length of the well-formed UTF-8 sequence at `s[i]`, 0 when it is not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t c = b(i);
  if (c < 0x80) return 1;
  std::size_t len = 0;
  // Only the second byte's range depends on the first: narrower limits shut out overlong forms
  // (E0, F0) and values above U+10FFFF (F4).
  uint8_t lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k) {
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  }
  return len;
}

}  // namespace

std::string DecodeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t len = SequenceLength(bytes, i);
    if (len == 0) {
      out.append("\xEF\xBF\xBD");
      // A bad sequence costs one byte, so decoding resumes at the very next one: E2 82 41 gives
      // U+FFFD twice, then "A".
      ++i;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace GameProtocol
