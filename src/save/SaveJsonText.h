// The JSON text of a save part written straight from its Fields, with no
// JSON tree between: the same object, keys and values as SaveJson's Writer
// makes and the save files' compact dump prints (texts not valid as UTF-8
// get the replacement character), appended to a text whose storage is kept
// from one write to the next. Numbers with a fraction are printed with the
// fewest digits that read back to the same value.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "save/SaveFiles.h"
#include "save/SaveJson.h"

namespace savejson {

// `text` as a JSON string, quoted and escaped.
void AppendString(std::string& out, std::string_view text);
// A number with a fraction: null when it is not finite, and always with a
// fraction or an exponent, so it reads back as a fraction.
void AppendFraction(std::string& out, double value);

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

template <class T>
void AppendValue(std::string& out, const T& value);

// Visits a part's or a record's fields, writing each as "name":value.
struct TextWriter {
  std::string& out;
  bool first = true;
  template <class T>
  void operator()(const char* name, const T& value) {
    if (!first) out.push_back(',');
    first = false;
    AppendString(out, name);
    out.push_back(':');
    AppendValue(out, value);
  }
};

template <class T>
void AppendFields(std::string& out, const T& record) {
  out.push_back('{');
  TextWriter writer{out};
  if constexpr (std::is_base_of_v<LocalSaveBase, T>) {
    T::Fields(record, writer);
  } else {
    VisitRecord(record, writer);
  }
  out.push_back('}');
}

template <class Key>
void AppendKey(std::string& out, const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    AppendString(out, key);
  } else {
    out.push_back('"');
    AppendInteger(out, key);
    out.push_back('"');
  }
}

template <class T>
void AppendValue(std::string& out, const T& value) {
  if constexpr (std::is_base_of_v<LocalSaveBase, T>) {
    if constexpr (requires(TextWriter & w) { T::Fields(value, w); }) {
      AppendFields(out, value);
    } else {
      // A part that keeps its own JSON form.
      nlohmann::ordered_json json = nlohmann::ordered_json::object();
      value.ToJson(json);
      out += SaveFiles::SerializeObject(json);
    }
  } else if constexpr (Record<T>) {
    AppendFields(out, value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      AppendValue(out, *value);
    } else {
      out += "null";
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    AppendInteger(out, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendFraction(out, static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendString(out, value);
  } else if constexpr (IsVector<T>::value) {
    out.push_back('[');
    bool first = true;
    for (const auto& item : value) {
      if (!first) out.push_back(',');
      first = false;
      AppendValue(out, static_cast<const typename T::value_type&>(item));
    }
    out.push_back(']');
  } else if constexpr (IsMap<T>::value) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, item] : value) {
      if (!first) out.push_back(',');
      first = false;
      AppendKey(out, key);
      out.push_back(':');
      AppendValue(out, item);
    }
    out.push_back('}');
  } else {
    AppendShape(out, value);
  }
}

template <auto Key, class List>
void AppendShape(std::string& out, const KeyedBy<Key, List>& shape) {
  out.push_back('{');
  bool first = true;
  for (const auto& item : shape.list) {
    if (!first) out.push_back(',');
    first = false;
    AppendKey(out, item.*Key);
    out.push_back(':');
    AppendValue(out, item);
  }
  out.push_back('}');
}

template <class Text>
void AppendShape(std::string& out, const NullWhenEmpty<Text>& shape) {
  if (shape.text.empty()) {
    out += "null";
  } else {
    AppendString(out, shape.text);
  }
}

template <class Number>
void AppendShape(std::string& out, const NotNegative<Number>& shape) {
  AppendValue(out, shape.number);
}

template <class Map>
void AppendShape(std::string& out, const NamedKeys<Map>& shape) {
  out.push_back('{');
  bool first = true;
  for (const auto& [key, item] : shape.map) {
    for (const auto& [known, name] : shape.names) {
      if (known != key) continue;
      if (!first) out.push_back(',');
      first = false;
      AppendString(out, name);
      out.push_back(':');
      AppendValue(out, item);
    }
  }
  out.push_back('}');
}

}  // namespace savejson
