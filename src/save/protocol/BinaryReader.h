// Little-endian binary reader over a byte range it does not own. Reading past
// the end throws StreamReadError, which the protocol's callers catch at their
// edge (the reply dispatcher, the queue restore); it never leaves them.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameProtocol {

class StreamReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  virtual ~BinaryReader() = default;
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  uint8_t ReadByte() { return static_cast<uint8_t>(ReadLittle(1)); }
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadLittle(2)); }
  int16_t ReadInt16() { return static_cast<int16_t>(ReadLittle(2)); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittle(4)); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadLittle(4)); }
  uint64_t ReadUInt64() { return ReadLittle(8); }
  int64_t ReadInt64() { return static_cast<int64_t>(ReadLittle(8)); }
  std::vector<uint8_t> ReadBytes(std::size_t count) {
    Need(count);
    std::vector<uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                             bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
    pos_ += count;
    return out;
  }

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 protected:
  // Throws when fewer than `count` bytes are left; nothing is consumed then.
  void Need(std::size_t count) const {
    if (count > remaining()) {
      throw StreamReadError("read past the end: " + std::to_string(count) + " bytes wanted, " +
                            std::to_string(remaining()) + " left");
    }
  }
  std::span<const uint8_t> bytes() const { return bytes_; }
  void Skip(std::size_t count) { pos_ += count; }

 private:
  uint64_t ReadLittle(int count) {
    Need(static_cast<std::size_t>(count));
    uint64_t v = 0;
    for (int i = 0; i < count; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
    pos_ += static_cast<std::size_t>(count);
    return v;
  }

  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace GameProtocol
