// Little-endian binary writer over a growable byte buffer: integers of 1, 2,
// 4 and 8 bytes with no alignment or padding, and raw byte runs. Strings are
// left to the protocol writer, which fixes their encoding.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace GameProtocol {

class BinaryWriter {
 public:
  BinaryWriter() = default;
  // Writes into `buffer`, which must outlive the writer; nullptr: an own one.
  explicit BinaryWriter(std::vector<uint8_t>* buffer) : out_(buffer != nullptr ? buffer : &own_) {}
  virtual ~BinaryWriter() = default;
  BinaryWriter(const BinaryWriter&) = delete;
  BinaryWriter& operator=(const BinaryWriter&) = delete;

  void WriteByte(uint8_t v) { out_->push_back(v); }
  void WriteUInt16(uint16_t v) { WriteLittle(v, 2); }
  void WriteInt16(int16_t v) { WriteLittle(static_cast<uint16_t>(v), 2); }
  void WriteUInt32(uint32_t v) { WriteLittle(v, 4); }
  void WriteInt32(int32_t v) { WriteLittle(static_cast<uint32_t>(v), 4); }
  void WriteUInt64(uint64_t v) { WriteLittle(v, 8); }
  void WriteInt64(int64_t v) { WriteLittle(static_cast<uint64_t>(v), 8); }
  void WriteBytes(std::span<const uint8_t> bytes) { out_->insert(out_->end(), bytes.begin(), bytes.end()); }

  const std::vector<uint8_t>& data() const { return *out_; }
  std::vector<uint8_t>& buffer() { return *out_; }
  // Empties the buffer (length and position 0).
  void Clear() { out_->clear(); }

  // True once a value did not fit its encoding (see CustomBinaryWriter); the
  // bytes written so far must not be sent.
  bool failed() const { return failed_; }

 protected:
  void MarkFailed() { failed_ = true; }

 private:
  void WriteLittle(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_->push_back(static_cast<uint8_t>(v >> (8 * i)));
  }

  std::vector<uint8_t> own_;
  std::vector<uint8_t>* out_ = &own_;
  bool failed_ = false;
};

}  // namespace GameProtocol
