// Visitors over a message's one field list: each request and record lists
// its fields once, in wire order, in a static `Fields(self, visit)`, and the
// same list writes and reads the binary stream and the queue file's JSON.
// Widths follow the C++ types (u8, i16, u16, i32, u32, u64, i64; texts with a u16
// byte count; byte blocks and record lists with a u16 count; a record inside
// a message without one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/CustomBinaryWriter.h"

namespace GameProtocol::fields {

using Json = nlohmann::ordered_json;

// A text cut to `max` bytes when read from the stream (the queue file keeps
// it as it is).
template <class Text>
struct Capped {
  Text& text;
  std::size_t max;
};
template <class Text>
Capped<Text> Cap(Text& text, std::size_t max) {
  return {text, max};
}

// A record whose queue-file object is merged into it: present keys are read,
// missing ones (or a value that is no object) keep what the record holds.
template <class Record>
struct Merged {
  Record& record;
};
template <class Record>
Merged<Record> Merge(Record& record) {
  return {record};
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsCapped : std::false_type {};
template <class T>
struct IsCapped<Capped<T>> : std::true_type {};
template <class T>
struct IsMerged : std::false_type {};
template <class T>
struct IsMerged<Merged<T>> : std::true_type {};

// Stands for any visitor when asking whether a class lists its fields.
struct AnyVisit {
  template <class U>
  void operator()(const char*, U&&) {}
};

// A record: a class that lists its own fields.
template <class T>
concept Record = requires(T& t, AnyVisit& visit) {
  T::Fields(t, visit);
};

template <class T>
inline constexpr bool kInteger =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t>;

template <class T>
inline constexpr bool kUnsupported = false;

struct StreamWriter {
  CustomBinaryWriter& w;

  template <class T>
  void operator()(const char*, const T& value) {
    Put(value);
  }

  template <class T>
  void Put(const T& value) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      w.WriteByte(value);
    } else if constexpr (std::is_same_v<T, int16_t>) {
      w.WriteInt16(value);
    } else if constexpr (std::is_same_v<T, uint16_t>) {
      w.WriteUInt16(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      w.WriteInt32(value);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      w.WriteUInt32(value);
    } else if constexpr (std::is_same_v<T, uint64_t>) {
      w.WriteUInt64(value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      w.WriteInt64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      w.Write(value);
    } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
      w.WriteCount(value.size());
      if (value.size() <= 0xFFFF) w.WriteBytes(value);
    } else if constexpr (IsVector<T>::value) {
      // The count, then the records one after another with no length each.
      w.WriteCount(value.size());
      if (value.size() > 0xFFFF) return;
      for (const auto& record : value) Put(record);
    } else if constexpr (IsCapped<T>::value) {
      Put(static_cast<const std::string&>(value.text));
    } else if constexpr (IsMerged<T>::value) {
      Put(value.record);
    } else if constexpr (Record<T>) {
      T::Fields(value, *this);
    } else {
      static_assert(kUnsupported<T>, "no stream form for this field");
    }
  }
};

struct StreamReader {
  CustomBinaryReader& r;

  template <class T>
  void operator()(const char*, T&& value) {
    Take(value);
  }

  template <class T>
  void Take(T& value) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      value = r.ReadByte();
    } else if constexpr (std::is_same_v<T, int16_t>) {
      value = r.ReadInt16();
    } else if constexpr (std::is_same_v<T, uint16_t>) {
      value = r.ReadUInt16();
    } else if constexpr (std::is_same_v<T, int32_t>) {
      value = r.ReadInt32();
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      value = r.ReadUInt32();
    } else if constexpr (std::is_same_v<T, uint64_t>) {
      value = r.ReadUInt64();
    } else if constexpr (std::is_same_v<T, int64_t>) {
      value = r.ReadInt64();
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = r.ReadString();
    } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
      const uint16_t count = r.ReadUInt16();
      value = r.ReadBytes(count);
    } else if constexpr (IsVector<T>::value) {
      const uint16_t count = r.ReadUInt16();
      T list;
      for (uint16_t i = 0; i < count; ++i) {
        typename T::value_type record;
        Take(record);
        list.push_back(std::move(record));
      }
      value = std::move(list);
    } else if constexpr (IsCapped<T>::value) {
      value.text = r.ReadString();
      if (value.text.size() > value.max) value.text.resize(value.max);
    } else if constexpr (IsMerged<T>::value) {
      Take(value.record);
    } else if constexpr (Record<T>) {
      T::Fields(value, *this);
    } else {
      static_assert(kUnsupported<T>, "no stream form for this field");
    }
  }
};

struct JsonWriter {
  Json& out;

  template <class T>
  void operator()(const char* name, const T& value) {
    out[name] = Value(value);
  }

  template <class T>
  static Json Value(const T& value) {
    if constexpr (kInteger<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<uint8_t>>) {
      return value;
    } else if constexpr (IsVector<T>::value) {
      Json array = Json::array();
      for (const auto& record : value) array.push_back(Value(record));
      return array;
    } else if constexpr (IsCapped<T>::value) {
      return static_cast<const std::string&>(value.text);
    } else if constexpr (IsMerged<T>::value) {
      return Value(value.record);
    } else if constexpr (Record<T>) {
      Json object;
      JsonWriter inner{object};
      T::Fields(value, inner);
      return object;
    } else {
      static_assert(kUnsupported<T>, "no queue-file form for this field");
    }
  }
};

// Reads the keys present: a missing key keeps the field, a value of the
// wrong kind throws (the queue's restore catches it and keeps the entry
// aside), a null list keeps the list. A record (alone or in a list) must be
// an object, and its missing keys take their defaults.
struct JsonReader {
  const Json& in;

  template <class T>
  void operator()(const char* name, T&& value) {
    auto it = in.find(name);
    if (it == in.end()) return;
    Take(*it, value);
  }

  template <class T>
  static void Take(const Json& json, T& value) {
    if constexpr (kInteger<T>) {
      value = Integer<T>(json);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<uint8_t>>) {
      json.get_to(value);
    } else if constexpr (IsVector<T>::value) {
      if (json.is_null()) return;
      value.clear();
      for (const auto& element : json) {
        typename T::value_type record;
        if (!ReadRecord(element, record)) throw std::invalid_argument("bad record");
        value.push_back(std::move(record));
      }
    } else if constexpr (IsCapped<T>::value) {
      json.get_to(value.text);
    } else if constexpr (IsMerged<T>::value) {
      if (!json.is_object()) return;
      JsonReader inner{json};
      std::remove_cvref_t<decltype(value.record)>::Fields(value.record, inner);
    } else if constexpr (Record<T>) {
      if (!ReadRecord(json, value)) throw std::invalid_argument("bad record");
    } else {
      static_assert(kUnsupported<T>, "no queue-file form for this field");
    }
  }

  // An integer field: only a whole number the field's type holds (the
  // writer writes no other); a fraction, a number out of range, or another
  // kind is of the wrong kind.
  template <class T>
  static T Integer(const Json& json) {
    if (json.is_number_unsigned()) {
      const uint64_t number = json.get<uint64_t>();
      if (number <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(number);
    } else if (json.is_number_integer()) {
      const int64_t number = json.get<int64_t>();
      if (std::in_range<T>(number)) return static_cast<T>(number);
    }
    throw std::invalid_argument("not a whole number of the field's range");
  }

  // A whole record from its object; false when `json` is no object.
  template <class T>
  static bool ReadRecord(const Json& json, T& record) {
    if (!json.is_object()) return false;
    T fresh;
    JsonReader inner{json};
    T::Fields(fresh, inner);
    record = std::move(fresh);
    return true;
  }
};

}  // namespace GameProtocol::fields
