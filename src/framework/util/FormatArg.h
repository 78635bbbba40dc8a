// One argument of a composite "{0}" format: an integer (with its width, for
// hexadecimal forms), a float or double, a bool, a text or nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zek::Util {

// The constructor chosen sets kind_ and fills the matching value member; the others keep their
// defaults. Test kind() before reading a value.
class FormatArg {
 public:
  enum class Kind { None, Int, UInt, Float, Double, Bool, Text };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  // A bool is kept as 1 or 0 in i_.
  FormatArg(bool b) : kind_(Kind::Bool), i_(b ? 1 : 0) {}
  FormatArg(char c) : kind_(Kind::Text), text_(1, c) {}
  FormatArg(float f) : kind_(Kind::Float), d_(f) {}
  FormatArg(double d) : kind_(Kind::Double), d_(d) {}
  // A null pointer becomes None, and the "" keeps std::string from being built from null.
  FormatArg(const char* s) : kind_(s ? Kind::Text : Kind::None), text_(s ? s : "") {}
  FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
  FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}

  // bool and char are shut out here so that they reach their own constructors; signed char and
  // uint8_t still count as numbers.
  template <class T,
            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>, int> = 0>
  FormatArg(T v) : bits_(static_cast<int>(sizeof(T) * 8)) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Int;
      i_ = static_cast<int64_t>(v);
    } else {
      kind_ = Kind::UInt;
      u_ = static_cast<uint64_t>(v);
    }
  }
  // An enum passes as its underlying number: one based on uint8_t becomes a UInt of 8 bits.
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}

  Kind kind() const { return kind_; }
  int bits() const { return bits_; }
  int64_t i() const { return i_; }
  uint64_t u() const { return u_; }
  double d() const { return d_; }
  const std::string& text() const { return text_; }

 private:
  Kind kind_ = Kind::None;
  // The integer constructor sets the real width; other kinds leave it at 32.
  int bits_ = 32;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0;
  std::string text_;
};

}  // namespace Zek::Util
