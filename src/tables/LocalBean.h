// Base of every design-table record: owns the big-endian column readers that a
// record's ReadImpl calls, in file order, to read one row of a table file.
// Readers advance the read position by exactly the bytes they consume and
// raise TableReadError when the row runs past the end of the bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TableTool {

class LocalBean {
 public:
  // Ticks (100 ns) of 1970-01-01 00:00:00 counted from 0001-01-01, and ticks
  // per millisecond: a date cell is milliseconds since 1970.
  static constexpr int64_t t19700101 = 621355968000000000LL;
  static constexpr int64_t time_factor = 10000;

  LocalBean();
  virtual ~LocalBean() = default;
  LocalBean(const LocalBean&) = default;
  LocalBean& operator=(const LocalBean&) = default;

  // Reads the row that starts at `start` of `bytes` (size `size`): the row
  // length, then the columns. Returns the position after the row, -1 when
  // ReadImpl declines. A failure inside the row is raised as TableReadError.
  // The bytes are only borrowed for the call.
  int32_t readFromBytes(const uint8_t* bytes, size_t size, int32_t start);

  int16_t getLength() const { return messageLength; }

  // Turns "3,2|5" into {3: 2, 5: 1}: items split at "|", id and count at ",",
  // count 1 when absent. An empty item is logged and skipped.
  static std::map<int, int> LocalStringToIntList(std::string_view text);
  static const std::string& toCommonString(const std::string& text) { return text; }

 protected:
  // Reads this record's columns in file order; every record returns true.
  virtual bool ReadImpl() = 0;

  int16_t readShort();
  int32_t readInt();
  int64_t readLong();
  float readFloat();
  double readDouble();
  bool readBool();
  // Ticks since 0001-01-01 of the date-time (no time zone) of the cell.
  int64_t readDate();
  std::string readLocalString();
  std::string readCommonString() { return readLocalString(); }
  std::vector<int16_t> readArrayshort();
  std::vector<int32_t> readArrayint();
  std::vector<int64_t> readArraylong();
  std::vector<float> readArrayfloat();
  std::vector<double> readArraydouble();
  std::vector<bool> readArraybool();
  std::vector<std::string> readArraystring();
  // Copies n bytes from the read position; n below 1 copies nothing.
  void readBytes(uint8_t* buffer, int32_t n);

  int32_t position = 0;
  const uint8_t* raws = nullptr;
  size_t rawsSize = 0;
  int16_t messageLength = 0;

 private:
  const uint8_t* Take(int32_t n);
  int16_t ReadCount();
};

}  // namespace TableTool
