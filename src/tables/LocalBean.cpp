/*
 * Decodes one table row at a time from borrowed big-endian bytes. readFromBytes sets up the shared
 * cursor (raws, rawsSize, position), reads the row length and hands over to the record's ReadImpl,
 * whose column reads must follow file order because each one starts where the last stopped. The
 * scalar, text and array readers all reach the bytes through Take, which checks bounds and
 * advances the cursor. LocalStringToIntList stands apart and parses text without touching that
 * state.
 */
#include "tables/LocalBean.h"

#include <charconv>
#include <cstring>

#include "platform/core/Log.h"
#include "tables/TableReadError.h"

namespace TableTool {

namespace {

// Checks well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
// Returns the offset of the first bad byte, or npos.
size_t FirstInvalidUtf8(const uint8_t* p, size_t n) {
  size_t i = 0;
  // Most texts are plain ASCII: eight bytes at a time while no byte has its
  // top bit set.
  constexpr uint64_t kTopBits = 0x8080808080808080ULL;
  while (i + 8 <= n) {
    uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    // A word with a non-ASCII byte is left unconsumed, so the byte loop below rescans it, as it
    // does a tail shorter than eight bytes.
    if ((word & kTopBits) != 0) break;
    i += 8;
  }
  while (i < n) {
    uint8_t c = p[i];
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is reported at its lead byte.
    if (i + len > n) return i;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // The shortest-form test needs the decoded value: C1 BF decodes to 0x7F, which fits in one
    // byte, so it is rejected as overlong.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return i;
    }
    i += len;
  }
  return std::string::npos;
}

// The failure of a read past the end, kept out of line so that the bounds
// check of every read stays a compare and a branch in its reader.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowPastEnd(int32_t n, int32_t position, size_t size) {
  throw TableReadError("read of " + std::to_string(n) + " bytes at " + std::to_string(position) + " past the end of " +
                       std::to_string(size) + " bytes");
}

}  // namespace

LocalBean::LocalBean() = default;

// The end returned is where the column reads stopped; messageLength is not consulted for it. Both
// pointer and size are cleared afterwards because the caller's bytes are only borrowed.
int32_t LocalBean::readFromBytes(const uint8_t* bytes, size_t size, int32_t start) {
  raws = bytes;
  rawsSize = size;
  position = start;
  messageLength = readShort();
  const bool ok = ReadImpl();
  const int32_t end = ok ? position : -1;
  raws = nullptr;
  rawsSize = 0;
  return end;
}

const uint8_t* LocalBean::Take(int32_t n) {
  // The position is checked against the size first so that the unsigned subtraction cannot wrap.
  // With 10 bytes and position 8, 2 remain, so n = 4 throws and leaves the position unmoved.
  if (position < 0 || n < 0 || static_cast<size_t>(position) > rawsSize ||
      rawsSize - static_cast<size_t>(position) < static_cast<size_t>(n)) [[unlikely]] {
    ThrowPastEnd(n, position, rawsSize);
  }
  const uint8_t* p = raws + position;
  position += n;
  return p;
}

int16_t LocalBean::readShort() {
  const uint8_t* p = Take(2);
  // Going through uint16_t keeps the sign bit: FF FE is 65534 unsigned and becomes -2.
  return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
}

int32_t LocalBean::readInt() {
  const uint8_t* p = Take(4);
  return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

int64_t LocalBean::readLong() {
  const uint8_t* p = Take(8);
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
  return static_cast<int64_t>(v);
}

// The bits are assembled as an integer first, which settles the byte order on any host: 3F 80 00
// 00 gives 1.0.
float LocalBean::readFloat() {
  const uint32_t bits = static_cast<uint32_t>(readInt());
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

double LocalBean::readDouble() {
  const uint64_t bits = static_cast<uint64_t>(readLong());
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// A bool cell takes two bytes, and a value other than 1 reads as false.
bool LocalBean::readBool() { return readShort() == 1; }

int64_t LocalBean::readDate() {
  // Wrapping arithmetic: a cell far outside the calendar must not be undefined.
  const uint64_t ms = static_cast<uint64_t>(readLong());
  // A cell of 1000 ms adds 10,000,000 ticks to the 1970 base.
  return static_cast<int64_t>(static_cast<uint64_t>(t19700101) + ms * static_cast<uint64_t>(time_factor));
}

std::string LocalBean::readLocalString() {
  const int16_t length = readShort();
  // The stored length counts its own two bytes: 5 means three bytes of text, 2 an empty text, and
  // less than 2 cannot occur in a valid cell.
  if (length < 2) {
    throw TableReadError("text length " + std::to_string(length) + " at " + std::to_string(position - 2));
  }
  const int32_t n = length - 2;
  const uint8_t* p = Take(n);
  // Take has already moved past the text, so a badly encoded one yields an empty string and the
  // next column still starts at the right byte.
  const size_t bad = FirstInvalidUtf8(p, static_cast<size_t>(n));
  if (bad != std::string::npos) {
    engine::Log::Error("get string ecode error invalid UTF-8 byte at offset " + std::to_string(bad));
    return std::string();
  }
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
}

int16_t LocalBean::ReadCount() {
  const int16_t n = readShort();
  // Rejected before the array readers cast the count to size_t, where -1 would become an enormous
  // size.
  if (n < 0) throw TableReadError("array count " + std::to_string(n) + " at " + std::to_string(position - 2));
  return n;
}

std::vector<int16_t> LocalBean::readArrayshort() {
  std::vector<int16_t> v(static_cast<size_t>(ReadCount()));
  for (auto& e : v) e = readShort();
  return v;
}

std::vector<int32_t> LocalBean::readArrayint() {
  std::vector<int32_t> v(static_cast<size_t>(ReadCount()));
  for (auto& e : v) e = readInt();
  return v;
}

std::vector<int64_t> LocalBean::readArraylong() {
  std::vector<int64_t> v(static_cast<size_t>(ReadCount()));
  for (auto& e : v) e = readLong();
  return v;
}

std::vector<float> LocalBean::readArrayfloat() {
  std::vector<float> v(static_cast<size_t>(ReadCount()));
  for (auto& e : v) e = readFloat();
  return v;
}

std::vector<double> LocalBean::readArraydouble() {
  std::vector<double> v(static_cast<size_t>(ReadCount()));
  for (auto& e : v) e = readDouble();
  return v;
}

std::vector<bool> LocalBean::readArraybool() {
  const size_t n = static_cast<size_t>(ReadCount());
  // vector<bool> has no real bool elements to bind a reference to, so values are appended instead
  // of filled in place.
  std::vector<bool> v;
  v.reserve(n);
  for (size_t i = 0; i < n; ++i) v.push_back(readBool());
  return v;
}

std::vector<std::string> LocalBean::readArraystring() {
  const size_t n = static_cast<size_t>(ReadCount());
  std::vector<std::string> v;
  v.reserve(n);
  for (size_t i = 0; i < n; ++i) v.push_back(readLocalString());
  return v;
}

void LocalBean::readBytes(uint8_t* buffer, int32_t n) {
  // Returns before Take, which would throw for a negative n.
  if (n < 1) return;
  std::memcpy(buffer, Take(n), static_cast<size_t>(n));
}

std::map<int, int> LocalBean::LocalStringToIntList(std::string_view text) {
  std::map<int, int> result;
  if (text.empty()) return result;
  auto parseInt = [](std::string_view s, int& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
      s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // from_chars accepts neither spaces nor a leading plus, hence the trimming above. Requiring
    // ptr at the end rejects "12x", and a number too large for int sets ec.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
  };
  size_t start = 0;
  // With <=, a trailing bar still yields its empty last item: "5|" stores 5 with count 1, then
  // logs the empty piece.
  while (start <= text.size()) {
    size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) bar = text.size();
    const std::string_view item = text.substr(start, bar - start);
    start = bar + 1;
    if (item.empty()) {
      engine::Log::Error(std::string(item) + " 格式不规范");
      continue;
    }
    const size_t comma = item.find(',');
    int id = 0;
    int count = 1;
    const bool idOk = parseInt(item.substr(0, comma), id);
    // Only the first comma splits, so "3,2,1" leaves "2,1" as the count, which fails to parse and
    // drops the item.
    const bool countOk = comma == std::string_view::npos || parseInt(item.substr(comma + 1), count);
    if (!idOk || !countOk) {
      // Not a number: the item is logged and left out rather than read as 0.
      engine::Log::Error(std::string(item) + " 格式不规范");
      continue;
    }
    // A repeated id keeps the last count, like a map assignment.
    result[id] = count;
  }
  return result;
}

}  // namespace TableTool
