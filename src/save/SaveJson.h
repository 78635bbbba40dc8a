// Field visitors that turn a save part into its JSON object and back. A part
// lists its stored fields once, in declaration order, in a static
// `Fields(self, visit)`; the writer emits them in that order and the reader
// fills only the keys present, so absent keys keep the constructed defaults,
// unknown keys are ignored, and an explicit null or a value of the wrong kind
// leaves the default in place.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/LocalSaveBase.h"

namespace savejson {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};

template <class T>
nlohmann::ordered_json ToValue(const T& value) {
  if constexpr (std::is_base_of_v<LocalSaveBase, T>) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    value.ToJson(out);
    return out;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& item : value) out.push_back(ToValue(item));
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

// Answers false (leaving `value` as it was) when the JSON does not fit.
template <class T>
bool FromValue(const nlohmann::json& in, T& value) {
  if (in.is_null()) return false;
  if constexpr (std::is_base_of_v<LocalSaveBase, T>) {
    if (!in.is_object()) return false;
    value.FromJson(in);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return false;
    value = in.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    if (!in.is_number_integer()) return false;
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
      }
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
    for (const auto& element : in) {
      typename T::value_type item{};
      if (FromValue(element, item)) items.push_back(std::move(item));
    }
    value = std::move(items);
    return true;
  } else if constexpr (IsMap<T>::value) {
    if (!in.is_object()) return false;
    for (const auto& [key, element] : in.items()) {
      typename T::mapped_type item{};
      if (!FromValue(element, item)) continue;
      if constexpr (std::is_same_v<typename T::key_type, std::string>) {
        value[key] = std::move(item);
      } else {
        try {
          value[static_cast<typename T::key_type>(std::stoll(key))] = std::move(item);
        } catch (const std::exception&) {
          // a key that is not a number cannot name an entry
        }
      }
    }
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this field type");
  }
}

struct Writer {
  nlohmann::ordered_json& out;
  template <class T>
  void operator()(const char* name, const T& value) {
    out[name] = ToValue(value);
  }
};

struct Reader {
  const nlohmann::json& in;
  template <class T>
  void operator()(const char* name, T& value) {
    auto it = in.find(name);
    if (it != in.end()) FromValue(*it, value);
  }
};

}  // namespace savejson

// Base of a stored part: its JSON form comes from Derived::Fields.
template <class Derived>
class SavePart : public LocalSaveBase {
 public:
  void ToJson(nlohmann::ordered_json& out) const override {
    savejson::Writer writer{out};
    Derived::Fields(static_cast<const Derived&>(*this), writer);
  }
  void FromJson(const nlohmann::json& in) override {
    savejson::Reader reader{in};
    Derived::Fields(static_cast<Derived&>(*this), reader);
  }
};
