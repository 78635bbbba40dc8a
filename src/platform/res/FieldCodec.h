// Reading one component field's value from a template's JSON, and writing it
// back (tools and tests read a component's fields through the same table).
// The kinds a field can have: bool, the integer types, float and double,
// text, Vector2, Vector3, Color, Rect, enums (stored as their number), lists
// of any of these, plain structs described by a StructCodec, and resources
// by path (see AssetFieldCodec.h). Vectors are [x, y, z] or
// {"x": .., "y": .., "z": ..}; colours [r, g, b, a] (alpha optional) or
// {"r": .., ...} or "#RRGGBB" / "#RRGGBBAA"; rects [x, y, width, height].
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/MathTypes.h"

namespace engine {

// Declared but not defined, so a field of an unsupported kind fails to compile instead of failing
// at load. Enable is the slot the enable_if specialisations below use to claim a whole family of
// types.
template <class M, class Enable = void>
struct FieldCodec;  // no codec: the field kind is not supported

namespace detail {

// Fills out by position from a list, or by name from an object. Only a list is held to the minimum
// length; an object may name any subset, and the slots it leaves out keep what the caller put
// there, so callers preset out with defaults. With count 4 and required 3, [1, 0, 0] passes and
// slot 3 keeps its preset. A failure can come after some slots are written, so callers pass a
// scratch array and copy it only on success.
inline bool ReadFloats(const nlohmann::json& j, const char* const* names, int count, int required, float* out,
                       std::string* error) {
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < required || static_cast<int>(j.size()) > count) {
      *error =
          "expected " + std::to_string(required) + (required == count ? "" : "-" + std::to_string(count)) + " numbers";
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        *error = "expected numbers";
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    for (const auto& [key, v] : j.items()) {
      // Stays -1 when no name matches, which makes an unknown member an error.
      int at = -1;
      for (int i = 0; i < count; ++i) {
        if (key == names[i]) at = i;
      }
      if (at < 0 || !v.is_number()) {
        *error = "unexpected member \"" + key + "\"";
        return false;
      }
      out[at] = v.get<float>();
    }
    return true;
  }
  *error = "expected a list of numbers or an object";
  return false;
}

// Gives 0 to 15 in either letter case ('b' is 11), or -1 for any other character, which callers
// must test before doing arithmetic.
inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace detail

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool* out, std::string* error) {
    if (!j.is_boolean()) {
      *error = "expected true or false";
      return false;
    }
    *out = j.get<bool>();
    return true;
  }
  static nlohmann::json Write(bool v) { return v; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static bool Read(const nlohmann::json& j, M* out, std::string* error) {
    // True for signed and unsigned storage alike, but not for 3.0, which the parser keeps as a
    // float.
    if (!j.is_number_integer()) {
      *error = "expected a whole number";
      return false;
    }
    // The parser stores non-negative whole numbers as unsigned 64-bit and negative ones as signed,
    // so each is compared in its own type before narrowing. For a std::uint8_t field, 300 fails
    // against 255 here instead of wrapping to 44.
    bool fits;
    if (j.is_number_unsigned()) {
      fits = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<M>::max());
    } else {
      std::int64_t n = j.get<std::int64_t>();
      if constexpr (std::is_signed_v<M>) {
        fits = n >= static_cast<std::int64_t>(std::numeric_limits<M>::min()) &&
               n <= static_cast<std::int64_t>(std::numeric_limits<M>::max());
      } else {
        // The sign test has to come first: cast to unsigned, -1 would become the largest 64-bit
        // value and pass for a 64-bit field. A non-negative number can also arrive here, when the
        // JSON was built in code from a signed int.
        fits = n >= 0 && static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<M>::max());
      }
    }
    if (!fits) {
      *error = "number out of range";
      return false;
    }
    *out = j.is_number_unsigned() ? static_cast<M>(j.get<std::uint64_t>()) : static_cast<M>(j.get<std::int64_t>());
    return true;
  }
  static nlohmann::json Write(M v) { return v; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static bool Read(const nlohmann::json& j, M* out, std::string* error) {
    if (!j.is_number()) {
      *error = "expected a number";
      return false;
    }
    double d = j.get<double>();
    // Checked as a double before narrowing, because converting a value outside the target's range
    // is undefined: 1e39 is a fine double but exceeds float's limit of about 3.4e38. NaN compares
    // false with everything, so it needs the isfinite test.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<M>::max())) {
      *error = "number out of range";
      return false;
    }
    *out = static_cast<M>(d);
    return true;
  }
  static nlohmann::json Write(M v) { return v; }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
  static bool Read(const nlohmann::json& j, M* out, std::string* error) {
    std::underlying_type_t<M> n{};
    // The number must fit the underlying type; it is not compared with the enumerators, so a value
    // without a name is accepted.
    if (!FieldCodec<std::underlying_type_t<M>>::Read(j, &n, error)) return false;
    *out = static_cast<M>(n);
    return true;
  }
  static nlohmann::json Write(M v) { return static_cast<std::underlying_type_t<M>>(v); }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string* out, std::string* error) {
    if (!j.is_string()) {
      *error = "expected a text";
      return false;
    }
    *out = j.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vector2> {
  static bool Read(const nlohmann::json& j, Vector2* out, std::string* error) {
    static const char* const names[] = {"x", "y"};
    float v[2] = {0, 0};
    if (!detail::ReadFloats(j, names, 2, 2, v, error)) return false;
    *out = {v[0], v[1]};
    return true;
  }
  // A braced list of plain numbers becomes a JSON array, here [x, y], the form Read accepts.
  static nlohmann::json Write(Vector2 v) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3> {
  static bool Read(const nlohmann::json& j, Vector3* out, std::string* error) {
    static const char* const names[] = {"x", "y", "z"};
    float v[3] = {0, 0, 0};
    if (!detail::ReadFloats(j, names, 3, 3, v, error)) return false;
    *out = {v[0], v[1], v[2]};
    return true;
  }
  static nlohmann::json Write(Vector3 v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldCodec<Rect> {
  static bool Read(const nlohmann::json& j, Rect* out, std::string* error) {
    static const char* const names[] = {"x", "y", "width", "height"};
    float v[4] = {0, 0, 0, 0};
    // All four numbers are needed in a list, while an object such as {"width": 2} leaves the
    // others at 0.
    if (!detail::ReadFloats(j, names, 4, 4, v, error)) return false;
    *out = Rect{v[0], v[1], v[2], v[3]};
    return true;
  }
  static nlohmann::json Write(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
};

template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& j, Color* out, std::string* error) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      // Seven characters are '#' and three pairs of digits, nine add a pair for alpha.
      if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
        *error = "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
      }
      // Alpha starts opaque, for the short form that has no fourth pair.
      float c[4] = {0, 0, 0, 1};
      // Each step reads the two digits after position i into channel i / 2. "#FF8000" gives 255,
      // 128 and 0, so 1.0, about 0.5 and 0.0, and the loop ends at i = 6; with nine characters
      // that step reads alpha.
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = detail::HexDigit(s[i + 1]);
        int lo = i + 2 < s.size() ? detail::HexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
          *error = "bad hex digit in colour";
          return false;
        }
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      *out = {c[0], c[1], c[2], c[3]};
      return true;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    // Channels that an object leaves out stay at 1, and so does the alpha of a three-number list.
    float v[4] = {1, 1, 1, 1};
    if (!detail::ReadFloats(j, names, 4, 3, v, error)) return false;
    *out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  static nlohmann::json Write(Color c) { return {c.r, c.g, c.b, c.a}; }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const nlohmann::json& j, std::vector<E>* out, std::string* error) {
    if (!j.is_array()) {
      *error = "expected a list";
      return false;
    }
    // Built aside and moved over at the end, so a bad item leaves the caller's list as it was.
    std::vector<E> items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // Each item starts from its default value, which is where a struct's left-out members get
      // theirs.
      E item{};
      // Every level puts its place in front of the inner message, so a nested failure reads like:
      // "times": item 2: expected a number.
      if (!FieldCodec<E>::Read(j[i], &item, error)) {
        *error = "item " + std::to_string(i) + ": " + *error;
        return false;
      }
      items.push_back(std::move(item));
    }
    *out = std::move(items);
    return true;
  }
  static nlohmann::json Write(const std::vector<E>& v) {
    // Made an array explicitly so that an empty list is written as [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : v) list.push_back(FieldCodec<E>::Write(item));
    return list;
  }
};

// A plain struct read member by member from a JSON object (members left out
// keep their defaults; an unknown member is an error). Describe one with
//
//   template <> struct FieldCodec<Burst> : StructCodec<Burst> {
//     static auto Members() { return std::make_tuple(Member("time", &Burst::time), ...); }
//   };
template <class S, class M>
struct StructMember {
  // Only the pointer is kept, so the text must outlive the table, as a string literal does.
  const char* name;
  M S::*member;
};
// Deduces both types from the member pointer, so a Members() table needs to spell out neither.
template <class S, class M>
constexpr StructMember<S, M> Member(const char* name, M S::*member) {
  return {name, member};
}

// FieldCodec<S> derives from this and supplies Members(), which is called back here through
// FieldCodec<S>. That works because these bodies are instantiated only on use, when the derived
// codec is complete.
template <class S>
struct StructCodec {
  static bool Read(const nlohmann::json& j, S* out, std::string* error) {
    if (!j.is_object()) {
      *error = "expected an object";
      return false;
    }
    // Starts from the caller's value, so left-out members keep whatever *out held, and any error
    // returns with *out untouched.
    S value = *out;
    for (const auto& item : j.items()) {
      // Plain names: the lambda below cannot capture structured bindings everywhere.
      const std::string& key = item.key();
      const nlohmann::json& v = item.value();
      // Kept apart to tell two errors from each other: a key no member has, and a known key whose
      // value was refused.
      bool known = false, ok = true;
      std::apply(
          [&](const auto&... m) {
            (
                [&] {
                  // The fold runs this lambda once per member in table order. Its return leaves
                  // only the current member, and once one has matched the rest do nothing.
                  if (known || key != m.name) return;
                  known = true;
                  using M = std::remove_reference_t<decltype(value.*(m.member))>;
                  // The member's own type picks the codec, so lists and further structs nest
                  // without extra code.
                  if (!FieldCodec<M>::Read(v, &(value.*(m.member)), error)) ok = false;
                }(),
                ...);
          },
          FieldCodec<S>::Members());
      if (!known) {
        *error = "unexpected member \"" + key + "\"";
        return false;
      }
      if (!ok) {
        *error = "\"" + key + "\": " + *error;
        return false;
      }
    }
    *out = std::move(value);
    return true;
  }
  static nlohmann::json Write(const S& value) {
    nlohmann::json j = nlohmann::json::object();
    // Writes every member, defaults included. The value is const here, so const has to be stripped
    // from the member's type as well as the reference, or no codec would match.
    std::apply(
        [&](const auto&... m) {
          ((j[m.name] = FieldCodec<std::remove_cvref_t<decltype(value.*(m.member))>>::Write(value.*(m.member))), ...);
        },
        FieldCodec<S>::Members());
    return j;
  }
};

}  // namespace engine
