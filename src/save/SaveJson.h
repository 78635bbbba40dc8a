// Field visitors that turn a save part into its JSON object and back: the
// one codec of every stored part. A part or a record lists its stored fields
// once, in declaration order, in a static `Fields(self, visit)`; the writer
// emits them in that order and the reader fills only the keys present, so
// absent keys keep the constructed defaults, unknown keys are ignored and an
// explicit null keeps the default. A value of the wrong kind keeps the
// default too, or, while a file is read with its previous copy at hand
// (PreviousCopy), takes that copy's value of the same field when that one is
// of the right kind; each part read reports such fields once, through the
// services' error report; nothing throws.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/links/SdkManager.h"
#include "save/LocalSaveBase.h"

namespace savejson {

struct Writer;
struct Reader;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The stored fields of a type that cannot list them itself (a table record
// kept in the save): specialise with a static Fields(self, visit).
template <class T>
struct FieldsOf;

// A plain record stored as an object: it or its FieldsOf lists its fields.
template <class T>
concept Record = !std::is_base_of_v<LocalSaveBase, T> && (
                                                             requires(T & t, Reader& r) { T::Fields(t, r); } ||
                                                             requires(T & t, Reader& r) { FieldsOf<T>::Fields(t, r); });

template <class T, class Visit>
void VisitRecord(T& record, Visit& visit) {
  if constexpr (requires { T::Fields(record, visit); }) {
    T::Fields(record, visit);
  } else {
    FieldsOf<std::remove_const_t<T>>::Fields(record, visit);
  }
}

// Shapes that a field can be stored in besides its plain JSON form. Each is
// made in a part's Fields over the field itself and visited like it.

// A list of records stored as an object keyed by one of their fields
// (`Key`). A text key names the record on reading; a number key is only the
// entry's name (the record's own field holds the value).
template <auto Key, class List>
struct KeyedBy {
  List& list;
};
template <auto Key, class List>
KeyedBy<Key, List> Keyed(List& list) {
  return {list};
}

// A text stored as null while empty.
template <class Text>
struct NullWhenEmpty {
  Text& text;
};
template <class Text>
NullWhenEmpty<Text> EmptyAsNull(Text& text) {
  return {text};
}

// A map stored as an object whose keys are names: `names` lists every known
// key with its name; entries of other keys are neither written nor read.
template <class Map>
struct NamedKeys {
  Map& map;
  const std::vector<std::pair<typename std::remove_const_t<Map>::key_type, const char*>>& names;
};
template <class Map>
NamedKeys<Map> Named(Map& map,
                     const std::vector<std::pair<typename std::remove_const_t<Map>::key_type, const char*>>& names) {
  return {map, names};
}

// A count that is never below 0 (a currency total): a negative stored value
// is of the wrong kind.
template <class Number>
struct NotNegative {
  Number& number;
};
template <class Number>
NotNegative<Number> NonNegative(Number& number) {
  return {number};
}

template <class T>
struct IsShape : std::false_type {};
template <auto Key, class List>
struct IsShape<KeyedBy<Key, List>> : std::true_type {};
template <class Text>
struct IsShape<NullWhenEmpty<Text>> : std::true_type {};
template <class Map>
struct IsShape<NamedKeys<Map>> : std::true_type {};
template <class Number>
struct IsShape<NotNegative<Number>> : std::true_type {};

// While a record file is read: the record of the copy the last write kept
// beside it ("<name>.bak"), whose values stand in for the fields of the
// wrong kind, and the tally of the fields that were of the wrong kind. Set
// around the reading of one file, on the reading thread; nested, the inner
// one holds.
class PreviousCopy {
 public:
  // `record` may be null: the file has no readable copy, and a wrong field
  // keeps its default (it is still counted).
  explicit PreviousCopy(const nlohmann::json* record);
  ~PreviousCopy();
  PreviousCopy(const PreviousCopy&) = delete;
  PreviousCopy& operator=(const PreviousCopy&) = delete;

  // Fields that kept their default, and fields that took the copy's value.
  int32_t Refused() const { return refused_; }
  int32_t Repaired() const { return repaired_; }
  // Whether the file read held any field of the wrong kind.
  bool Damaged() const { return refused_ + repaired_ > 0; }

  // The one set on this thread, or null.
  static PreviousCopy* Current();
  // The previous copy's value matching the JSON value being read now.
  static const nlohmann::json*& Node();
  void Count(int32_t refused, int32_t repaired) {
    refused_ += refused;
    repaired_ += repaired;
  }

 private:
  PreviousCopy* outer_;
  const nlohmann::json* outerNode_;
  int32_t refused_ = 0;
  int32_t repaired_ = 0;
};

inline PreviousCopy*& CurrentPreviousCopy() {
  thread_local PreviousCopy* current = nullptr;
  return current;
}
inline const nlohmann::json*& PreviousCopy::Node() {
  thread_local const nlohmann::json* node = nullptr;
  return node;
}
inline PreviousCopy::PreviousCopy(const nlohmann::json* record) : outer_(CurrentPreviousCopy()), outerNode_(Node()) {
  CurrentPreviousCopy() = this;
  Node() = record;
}
inline PreviousCopy::~PreviousCopy() {
  CurrentPreviousCopy() = outer_;
  Node() = outerNode_;
}
inline PreviousCopy* PreviousCopy::Current() { return CurrentPreviousCopy(); }

// Points the previous copy at the value matching the one about to be read
// (null where it has none), for the time of one read.
class PreviousNode {
 public:
  explicit PreviousNode(const nlohmann::json* node) : saved_(PreviousCopy::Node()) { PreviousCopy::Node() = node; }
  ~PreviousNode() { PreviousCopy::Node() = saved_; }
  PreviousNode(const PreviousNode&) = delete;
  PreviousNode& operator=(const PreviousNode&) = delete;

  // The entry `key` of the object `node`, or null.
  static const nlohmann::json* Entry(const nlohmann::json* node, const std::string& key) {
    if (node == nullptr || !node->is_object()) return nullptr;
    const auto it = node->find(key);
    return it == node->end() || it->is_null() ? nullptr : &*it;
  }

 private:
  const nlohmann::json* saved_;
};

// The mark after a field's path that took its value from the previous copy.
inline constexpr const char* kFromPreviousCopy = " (from the previous copy)";

template <class T>
nlohmann::ordered_json ToValue(const T& value);
template <class T>
bool FromValue(const nlohmann::json& in, T& value, std::vector<std::string>& refused);
template <class T>
bool ReadEntry(const nlohmann::json& element, const nlohmann::json* before, T& item, std::vector<std::string>& inner,
               const std::string& key, std::vector<std::string>& refused);

struct Writer {
  nlohmann::ordered_json& out;
  template <class T>
  void operator()(const char* name, const T& value) {
    out[name] = ToValue(value);
  }
};

// Reads the fields present; `refused` collects the names (with the path
// into nested records and lists) of the values that kept their default.
// A field refused here that the previous copy (PreviousCopy) holds of the
// right kind takes that value and is listed with the mark kFromPreviousCopy.
struct Reader {
  const nlohmann::json& in;
  std::vector<std::string>& refused;
  // The previous copy's object matching `in` (null when there is none).
  const nlohmann::json* previous = PreviousCopy::Node();
  template <class T>
  void operator()(const char* name, T&& value) {
    auto it = in.find(name);
    if (it == in.end()) return;
    if constexpr (!IsOptional<std::remove_cvref_t<T>>::value) {
      if (it->is_null()) return;
    }
    const nlohmann::json* before = PreviousNode::Entry(previous, name);
    std::vector<std::string> inner;
    bool read = false;
    {
      PreviousNode scope(before);
      read = FromValue(*it, value, inner);
    }
    if (!read) {
      std::vector<std::string> ignored;
      PreviousNode scope(nullptr);
      if (before != nullptr && FromValue(*before, value, ignored)) {
        refused.push_back(std::string(name) + kFromPreviousCopy);
      } else {
        refused.emplace_back(name);
      }
    }
    for (auto& path : inner) refused.push_back(std::string(name) + (path.front() == '[' ? "" : ".") + path);
  }
};

template <class T>
nlohmann::ordered_json ToValue(const T& value) {
  if constexpr (std::is_base_of_v<LocalSaveBase, T>) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    value.ToJson(out);
    return out;
  } else if constexpr (Record<T>) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    Writer writer{out};
    VisitRecord(value, writer);
    return out;
  } else if constexpr (IsShape<T>::value) {
    return ShapeToValue(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToValue(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& item : value) out.push_back(ToValue(static_cast<const typename T::value_type&>(item)));
    return out;
  } else if constexpr (IsMap<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
        out[key] = ToValue(item);
      } else {
        out[std::to_string(key)] = ToValue(item);
      }
    }
    return out;
  } else {
    return value;
  }
}

// A map key from its text; nothing when the text names no key.
template <class K>
std::optional<K> KeyFrom(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else {
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return std::nullopt;
    try {
      const long long number = std::stoll(text);
      if (number < static_cast<long long>(std::numeric_limits<K>::min()) ||
          number > static_cast<long long>(std::numeric_limits<K>::max()))
        return std::nullopt;
      return static_cast<K>(number);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
}

// Whether a JSON integer lies within T's range (T integral).
template <class T>
bool FitsInteger(const nlohmann::json& in) {
  if (in.is_number_unsigned()) return in.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  const int64_t number = in.get<int64_t>();
  if constexpr (std::is_signed_v<T>) {
    return number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
           number <= static_cast<int64_t>(std::numeric_limits<T>::max());
  } else {
    return number >= 0 && static_cast<uint64_t>(number) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  }
}

// Answers false (leaving `value` as it was) when the JSON does not fit;
// `refused` collects what did not fit inside a record, list or map that was
// read in part.
template <class T>
bool FromValue(const nlohmann::json& in, T& value, std::vector<std::string>& refused) {
  if constexpr (IsShape<T>::value) {
    return ShapeFromValue(in, value, refused);
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
      return true;
    }
    typename T::value_type inner{};
    if (!FromValue(in, inner, refused)) return false;
    value = std::move(inner);
    return true;
  } else {
    if (in.is_null()) return false;
    if constexpr (std::is_base_of_v<LocalSaveBase, T>) {
      if (!in.is_object()) return false;
      value.FromJson(in);
      return true;
    } else if constexpr (Record<T>) {
      if (!in.is_object()) return false;
      Reader reader{in, refused};
      VisitRecord(value, reader);
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!in.is_boolean()) return false;
      value = in.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      if (!in.is_number_integer() || !FitsInteger<std::underlying_type_t<T>>(in)) return false;
      value = static_cast<T>(in.get<std::underlying_type_t<T>>());
      return true;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
      if (!in.is_number()) return false;
      if constexpr (std::is_integral_v<T>) {
        // A fraction is cut towards zero; a number whose whole part the field
        // cannot hold has no value there (converting it would be undefined).
        if (in.is_number_float()) {
          const double whole = std::trunc(in.get<double>());
          const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
          const double lowest = std::is_signed_v<T> ? -limit : 0.0;
          if (!(whole >= lowest && whole < limit)) return false;
        } else if (!FitsInteger<T>(in)) {
          return false;
        }
      } else if constexpr (sizeof(T) < sizeof(double)) {
        // A double beyond the field's range has no value there either.
        const double number = in.get<double>();
        if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
      }
      value = in.get<T>();
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!in.is_string()) return false;
      value = in.get<std::string>();
      return true;
    } else if constexpr (IsVector<T>::value) {
      if (!in.is_array()) return false;
      T items;
      // A list's entries shift: the previous copy's entry at an index need
      // not be the same entry, so none stands in for a wrong one.
      PreviousNode none(nullptr);
      for (size_t i = 0; i < in.size(); ++i) {
        typename T::value_type item{};
        std::vector<std::string> inner;
        if (FromValue(in[i], item, inner)) {
          items.push_back(std::move(item));
        } else {
          refused.push_back("[" + std::to_string(i) + "]");
        }
        for (auto& path : inner) refused.push_back("[" + std::to_string(i) + "]." + path);
      }
      value = std::move(items);
      return true;
    } else if constexpr (IsMap<T>::value) {
      if (!in.is_object()) return false;
      const nlohmann::json* previous = PreviousCopy::Node();
      for (const auto& [key, element] : in.items()) {
        typename T::mapped_type item{};
        std::vector<std::string> inner;
        const auto k = KeyFrom<typename T::key_type>(key);
        if (!k) {
          refused.push_back(key);
        } else if (ReadEntry(element, PreviousNode::Entry(previous, key), item, inner, key, refused)) {
          value[*k] = std::move(item);
        }
        for (auto& path : inner) refused.push_back(key + "." + path);
      }
      return true;
    } else {
      static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
  }
}

// Reads one entry of an object keyed by name (a map, a keyed list) with the
// previous copy's entry of the same key at hand; false, with the key listed
// in `refused`, when neither is of the right kind.
template <class T>
bool ReadEntry(const nlohmann::json& element, const nlohmann::json* before, T& item, std::vector<std::string>& inner,
               const std::string& key, std::vector<std::string>& refused) {
  {
    PreviousNode scope(before);
    if (FromValue(element, item, inner)) return true;
  }
  std::vector<std::string> ignored;
  PreviousNode scope(nullptr);
  if (before != nullptr && FromValue(*before, item, ignored)) {
    refused.push_back(key + kFromPreviousCopy);
    return true;
  }
  refused.push_back(key);
  return false;
}

template <class Number>
nlohmann::ordered_json ShapeToValue(const NotNegative<Number>& shape) {
  return shape.number;
}

template <class Number>
bool ShapeFromValue(const nlohmann::json& in, NotNegative<Number>& shape, std::vector<std::string>& refused) {
  std::remove_const_t<Number> number{};
  if (!FromValue(in, number, refused) || number < 0) return false;
  shape.number = number;
  return true;
}

template <auto Key, class List>
nlohmann::ordered_json ShapeToValue(const KeyedBy<Key, List>& shape) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& item : shape.list) {
    const auto& key = item.*Key;
    if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
      out[key] = ToValue(item);
    } else {
      out[std::to_string(key)] = ToValue(item);
    }
  }
  return out;
}

template <auto Key, class List>
bool ShapeFromValue(const nlohmann::json& in, KeyedBy<Key, List>& shape, std::vector<std::string>& refused) {
  if (!in.is_object()) return false;
  const nlohmann::json* previous = PreviousCopy::Node();
  std::remove_const_t<List> items;
  for (const auto& [key, element] : in.items()) {
    typename std::remove_const_t<List>::value_type item{};
    std::vector<std::string> inner;
    if (ReadEntry(element, PreviousNode::Entry(previous, key), item, inner, key, refused)) {
      if constexpr (std::is_same_v<std::decay_t<decltype(item.*Key)>, std::string>) item.*Key = key;
      items.push_back(std::move(item));
    }
    for (auto& path : inner) refused.push_back(key + "." + path);
  }
  shape.list = std::move(items);
  return true;
}

template <class Text>
nlohmann::ordered_json ShapeToValue(const NullWhenEmpty<Text>& shape) {
  return shape.text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(shape.text);
}

template <class Text>
bool ShapeFromValue(const nlohmann::json& in, NullWhenEmpty<Text>& shape, std::vector<std::string>&) {
  if (!in.is_string()) return false;
  shape.text = in.get<std::string>();
  return true;
}

template <class Map>
nlohmann::ordered_json ShapeToValue(const NamedKeys<Map>& shape) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, item] : shape.map) {
    for (const auto& [known, name] : shape.names)
      if (known == key) out[name] = ToValue(item);
  }
  return out;
}

template <class Map>
bool ShapeFromValue(const nlohmann::json& in, NamedKeys<Map>& shape, std::vector<std::string>& refused) {
  if (!in.is_object()) return false;
  const nlohmann::json* previous = PreviousCopy::Node();
  std::remove_const_t<Map> map;
  for (const auto& [key, name] : shape.names) {
    auto it = in.find(name);
    if (it == in.end() || it->is_null()) continue;
    typename std::remove_const_t<Map>::mapped_type item{};
    std::vector<std::string> inner;
    if (ReadEntry(*it, PreviousNode::Entry(previous, name), item, inner, name, refused)) map[key] = std::move(item);
    for (auto& path : inner) refused.push_back(std::string(name) + "." + path);
  }
  shape.map = std::move(map);
  return true;
}

// Reads `fields` of a part from `in` and reports what kept its default,
// once: "<part>: a stored value of the wrong kind kept its default: a, b.c".
// A field that took the previous copy's value is named in a report of its
// own: "<part>: a stored value of the wrong kind took the previous copy's
// value: d".
template <class Visitable>
void ReadPart(const char* part, const nlohmann::json& in, Visitable&& visitFields) {
  std::vector<std::string> refused;
  Reader reader{in, refused};
  visitFields(reader);
  if (refused.empty()) return;
  std::string kept;
  std::string taken;
  int32_t keptCount = 0;
  int32_t takenCount = 0;
  const std::string_view mark(kFromPreviousCopy);
  for (const auto& name : refused) {
    if (name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0) {
      taken += (taken.empty() ? "" : ", ") + name.substr(0, name.size() - mark.size());
      ++takenCount;
    } else {
      kept += (kept.empty() ? "" : ", ") + name;
      ++keptCount;
    }
  }
  if (PreviousCopy* copy = PreviousCopy::Current()) copy->Count(keptCount, takenCount);
  if (!kept.empty()) {
    Zek::link::SdkManager::Bugly_Report(
        "LocalSave.FromJson", std::string(part) + ": a stored value of the wrong kind kept its default: " + kept);
  }
  if (!taken.empty()) {
    Zek::link::SdkManager::Bugly_Report(
        "LocalSave.FromJson",
        std::string(part) + ": a stored value of the wrong kind took the previous copy's value: " + taken);
  }
}

}  // namespace savejson

// Base of a stored part: its JSON form comes from Derived::Fields, and
// Derived::kSaveName names it in reports.
class LocalSaveParts;

template <class Derived>
class SavePart : public LocalSaveBase {
 public:
  SavePart() = default;
  SavePart(const SavePart&) = default;
  // A part given new values in place keeps its owner.
  SavePart& operator=(const SavePart&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
  ~SavePart() override = default;

  // The save model whose part this is, through which it reaches its
  // siblings; set when the model builds its parts, null for a part alone.
  LocalSaveParts* Owner() const { return owner_; }
  void SetOwner(LocalSaveParts* owner) { owner_ = owner; }

  void ToJson(nlohmann::ordered_json& out) const override {
    savejson::Writer writer{out};
    Derived::Fields(static_cast<const Derived&>(*this), writer);
  }
  void FromJson(const nlohmann::json& in) override {
    savejson::ReadPart(Derived::kSaveName, in,
                       [this](savejson::Reader& reader) { Derived::Fields(static_cast<Derived&>(*this), reader); });
  }

 private:
  LocalSaveParts* owner_ = nullptr;
};
