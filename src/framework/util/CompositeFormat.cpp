/*
 * Expands placeholders of the form {index,width:specifier} into a growing output text. Append
 * parses the format and hands each argument to AppendArg, which chooses a plain, standard-letter
 * or custom-pattern rendering. Fractional values go through Decimal, a digit string with an
 * exponent, so rounding works on decimal digits and not on the binary value. Append writes as it
 * goes: when it returns false, the error text is set and the output keeps what was written before
 * the failing placeholder.
 */
#include "framework/util/CompositeFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace Zek::Util {
namespace {

// A decimal value 0.digits x 10^exp with no leading or trailing zero digit;
// zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 123.45 is held as digits "12345" with exp 3, and 0.05 as digits "5" with exp -1.
  int exp = 0;

  bool IsZero() const { return digits.empty(); }

  // Restores the form the other methods rely on. Dropping trailing zeros leaves the value alone,
  // but each leading zero dropped must lower exp: "005" with exp 3 becomes "5" with exp 1.
  void Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') lead++;
    if (lead) {
      digits.erase(0, lead);
      exp -= static_cast<int>(lead);
    }
    if (digits.empty()) exp = 0;
  }

  // Keeps `keep` digits, rounding half away from zero on the first dropped.
  void RoundDigits(int keep) {
    if (keep >= static_cast<int>(digits.size())) return;
    // The first dropped place lies before the first digit, so the value is too small to round up:
    // 0.004 to one decimal gives keep -1 and becomes zero. With keep 0 the first digit still
    // decides, so 0.05 to one decimal becomes 0.1.
    if (keep < 0) {
      digits.clear();
      Trim();
      return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        digits[i]++;
      } else {
        // Every kept digit was a 9, so the carry adds a place: 9.96 to one decimal goes from "99"
        // to "00" to "100" with exp 2, which is 10.
        digits.insert(digits.begin(), '1');
        exp++;
      }
    }
    Trim();
  }
  void RoundFraction(int frac) { RoundDigits(exp + frac); }

  // Digit at decimal position p (0 = first digit after the point).
  char DigitAfterPoint(int p) const {
    // The index is negative for zeros between the point and the first digit: for 0.05, position 0
    // gives index -1 and '0', position 1 gives '5'.
    const int idx = exp + p;
    return idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[idx] : '0';
  }
  // Puts back the zeros that Trim removed, so "12" with exp 4 gives "1200". The result is empty
  // for values below 1; the callers decide whether a 0 is shown.
  std::string IntegerDigits() const {
    std::string s;
    for (int i = 0; i < exp; ++i) s += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    return s;
  }
};

Decimal FromUnsigned(uint64_t v, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = fmt::format("{}", v);
  d.exp = static_cast<int>(d.digits.size());
  d.Trim();
  return d;
}

// Needs a finite value, since the digits are read from scientific notation: 1234.5 at 7 digits
// prints as 1.234500e+03, giving exp 3 + 1 = 4 and, once trimmed, "12345".
Decimal FromFloating(double v, int significant) {
  Decimal d;
  d.negative = std::signbit(v);
  if (v == 0) return d;
  const std::string s = fmt::format("{:.{}e}", std::fabs(v), significant - 1);
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  d.exp = std::atoi(s.c_str() + e + 1) + 1;
  d.Trim();
  return d;
}

bool IsInteger(const FormatArg& a) { return a.kind() == FormatArg::Kind::Int || a.kind() == FormatArg::Kind::UInt; }
bool IsFloating(const FormatArg& a) {
  return a.kind() == FormatArg::Kind::Float || a.kind() == FormatArg::Kind::Double;
}

Decimal ToDecimal(const FormatArg& a) {
  switch (a.kind()) {
    case FormatArg::Kind::Int:
      // Negating in unsigned arithmetic also works for the lowest 64-bit integer, whose magnitude
      // has no signed counterpart.
      return FromUnsigned(a.i() < 0 ? 0u - static_cast<uint64_t>(a.i()) : static_cast<uint64_t>(a.i()), a.i() < 0);
    case FormatArg::Kind::UInt:
      return FromUnsigned(a.u(), false);
    case FormatArg::Kind::Float:
      // The digit limits hide binary noise, so a double 0.1 + 0.2 reads as 0.3. Formats that ask
      // for more places get zeros after these digits.
      return FromFloating(a.d(), 7);
    default:
      return FromFloating(a.d(), 15);
  }
}

void AppendGrouped(std::string& out, const std::string& intDigits) {
  const size_t n = intDigits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes in wherever the digits left are a multiple of three: in 1234567, before the 2
    // and the 5.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += intDigits[i];
  }
}

void AppendFixed(std::string& out, Decimal d, int frac, bool group) {
  d.RoundFraction(frac);
  // The sign is decided after rounding, so -0.001 with two decimals prints 0.00 without a minus.
  if (d.negative && !d.IsZero()) out += '-';
  std::string intDigits = d.IntegerDigits();
  if (intDigits.empty()) intDigits.assign(1, '0');
  if (group)
    AppendGrouped(out, intDigits);
  else
    out += intDigits;
  if (frac > 0) {
    out += '.';
    for (int p = 0; p < frac; ++p) out += d.DigitAfterPoint(p);
  }
}

void AppendGeneral(std::string& out, Decimal d, int precision) {
  d.RoundDigits(precision);
  if (d.IsZero()) {
    out += '0';
    return;
  }
  if (d.negative) out += '-';
  const int x = d.exp - 1;
  const int n = static_cast<int>(d.digits.size());
  // x is the exponent in scientific notation. At precision 7, 1234567 has x = 6 and stays fixed,
  // while 12345678 has x = 7 and becomes 1.234568E+07; 0.0001 stays fixed and 0.00001 becomes
  // 1E-05.
  if (x > -5 && x < precision) {
    // The minus is already written, hence false here, and n - exp is exactly the number of
    // decimals held, so nothing is rounded a second time.
    AppendFixed(out, Decimal{false, d.digits, d.exp}, std::max(0, n - d.exp), false);
    return;
  }
  out += d.digits[0];
  if (n > 1) {
    out += '.';
    out.append(d.digits, 1, std::string::npos);
  }
  fmt::format_to(std::back_inserter(out), "E{}{:02d}", x < 0 ? '-' : '+', std::abs(x));
}

// Must run before ToDecimal, which cannot read infinities or NaN. True means the text has been
// written and the argument is done.
bool AppendNonFinite(std::string& out, const FormatArg& a) {
  if (!IsFloating(a) || std::isfinite(a.d())) return false;
  out += std::isnan(a.d()) ? "NaN" : (a.d() < 0 ? "-Infinity" : "Infinity");
  return true;
}

void AppendPlain(std::string& out, const FormatArg& a) {
  switch (a.kind()) {
    case FormatArg::Kind::None:
      break;
    case FormatArg::Kind::Int:
      fmt::format_to(std::back_inserter(out), "{}", a.i());
      break;
    case FormatArg::Kind::UInt:
      fmt::format_to(std::back_inserter(out), "{}", a.u());
      break;
    case FormatArg::Kind::Float:
      if (!AppendNonFinite(out, a)) AppendGeneral(out, ToDecimal(a), 7);
      break;
    case FormatArg::Kind::Double:
      if (!AppendNonFinite(out, a)) AppendGeneral(out, ToDecimal(a), 15);
      break;
    case FormatArg::Kind::Bool:
      out += a.i() ? "True" : "False";
      break;
    case FormatArg::Kind::Text:
      out += a.text();
      break;
  }
}

// A custom digit pattern: placeholders 0 (digit always shown) and # (digit
// when significant), one decimal point, "," for thousands groups and "%"
// for percent; any other character is copied.
bool AppendCustom(std::string& out, const FormatArg& a, std::string_view pattern) {
  // Only the first point splits the pattern; a later one is copied into the suffix like other
  // literal text.
  const size_t point = pattern.find('.');
  const std::string_view intPart = pattern.substr(0, point);
  const std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
  int minInt = 0, placeholders = 0;
  bool seenZero = false, group = false, percent = false;
  std::string prefix, suffix;
  for (char c : intPart) {
    if (c == '0' || c == '#') {
      placeholders++;
      if (c == '0') seenZero = true;
      // Each placeholder from the first 0 onward forces a digit, even a '#': "#,##0" needs one
      // integer digit, "0##" needs three.
      if (seenZero) minInt++;
    } else if (c == ',') {
      if (placeholders > 0) group = true;
    } else {
      if (c == '%') percent = true;
      (placeholders == 0 ? prefix : suffix) += c;
    }
  }
  int minFrac = 0, maxFrac = 0;
  for (char c : fracPart) {
    if (c == '0' || c == '#') {
      maxFrac++;
      // The last 0 sets the minimum, so ".0##" shows one to three decimals.
      if (c == '0') minFrac = maxFrac;
    } else if (c != ',') {
      if (c == '%') percent = true;
      suffix += c;
    }
  }
  // Returns before anything is written, so the caller can report the specifier with the output
  // unchanged.
  if (placeholders == 0 && maxFrac == 0) return false;
  Decimal d = ToDecimal(a);
  // Moving the exponent multiplies by 100 exactly: 0.256 with "0.#%" prints 25.6%. Zero is skipped
  // because exp 2 with no digits would yield "00".
  if (percent && !d.IsZero()) d.exp += 2;
  d.RoundFraction(maxFrac);
  std::string intDigits = d.IntegerDigits();
  // With no 0 in the integer part nothing is padded, so 0.5 with "#.##" prints .5.
  if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
  std::string frac;
  for (int p = 0; p < maxFrac; ++p) frac += d.DigitAfterPoint(p);
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  if (d.negative && !d.IsZero()) out += '-';
  out += prefix;
  if (group)
    AppendGrouped(out, intDigits);
  else
    out += intDigits;
  if (!frac.empty()) out.append(".").append(frac);
  out += suffix;
  return true;
}

// Counts UTF-8 characters by skipping continuation bytes, so a two-byte letter takes one column of
// the width.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}

}  // namespace

bool CompositeFormat::AppendArg(std::string& out, const FormatArg& a, std::string_view specifier, std::string& error) {
  if (specifier.empty() || a.kind() == FormatArg::Kind::Text || a.kind() == FormatArg::Kind::Bool ||
      a.kind() == FormatArg::Kind::None) {
    // Texts and bools take no numeric specifier.
    AppendPlain(out, a);
    return true;
  }
  if (AppendNonFinite(out, a)) return true;

  const char letter = specifier[0];
  const std::string_view rest = specifier.substr(1);
  bool standard = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
  int precision = -1;
  if (standard && !rest.empty()) {
    // A letter followed by anything other than one or two digits is tried as a custom pattern
    // instead.
    if (rest.size() > 2) standard = false;
    for (char c : rest)
      if (c < '0' || c > '9') standard = false;
    if (standard) precision = std::atoi(std::string(rest).c_str());
  }
  if (!standard) {
    if (AppendCustom(out, a, specifier)) return true;
    error = fmt::format("format specifier '{}' is not supported", specifier);
    return false;
  }

  switch (letter) {
    case 'D':
    case 'd': {
      if (!IsInteger(a)) break;
      const Decimal d = ToDecimal(a);
      std::string digits =
          a.kind() == FormatArg::Kind::Int
              ? fmt::format("{}", a.i() < 0 ? 0u - static_cast<uint64_t>(a.i()) : static_cast<uint64_t>(a.i()))
              : fmt::format("{}", a.u());
      if (d.negative) out += '-';
      // The minus is outside the count: -42 with D5 gives -00042. The cast keeps the comparison
      // signed, so the absent precision of -1 adds no zeros.
      if (static_cast<int>(digits.size()) < precision) out.append(precision - digits.size(), '0');
      out += digits;
      return true;
    }
    case 'X':
    case 'x': {
      if (!IsInteger(a)) break;
      uint64_t v = a.kind() == FormatArg::Kind::Int ? static_cast<uint64_t>(a.i()) : a.u();
      // Cuts the sign extension back to the argument's own size, so a 32-bit -1 prints FFFFFFFF. A
      // 64-bit argument skips this, as shifting by 64 is undefined.
      if (a.bits() < 64) v &= (uint64_t{1} << a.bits()) - 1;
      std::string digits = letter == 'X' ? fmt::format("{:X}", v) : fmt::format("{:x}", v);
      if (static_cast<int>(digits.size()) < precision) out.append(precision - digits.size(), '0');
      out += digits;
      return true;
    }
    case 'N':
    case 'n':
      AppendFixed(out, ToDecimal(a), precision < 0 ? 2 : precision, true);
      return true;
    case 'F':
    case 'f':
      AppendFixed(out, ToDecimal(a), precision < 0 ? 2 : precision, false);
      return true;
    case 'G':
    case 'g': {
      // Integers without a precision print in full; with one they may turn scientific, as 1234
      // with G3 gives 1.23E+03.
      if (IsInteger(a) && precision <= 0) {
        AppendPlain(out, a);
        return true;
      }
      const int defaultPrecision = a.kind() == FormatArg::Kind::Float ? 7 : (IsInteger(a) ? 20 : 15);
      AppendGeneral(out, ToDecimal(a), precision <= 0 ? defaultPrecision : precision);
      return true;
    }
    default:
      break;
  }
  error = fmt::format("format specifier '{}' does not apply to this argument", specifier);
  return false;
}

bool CompositeFormat::Append(std::string& out, std::string_view f, std::span<const FormatArg> args,
                             std::string& error) {
  const size_t n = f.size();
  size_t i = 0;
  while (i < n) {
    const char c = f[i];
    if (c == '}') {
      if (i + 1 < n && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      error = "unmatched '}'";
      return false;
    }
    if (c != '{') {
      out += c;
      i++;
      continue;
    }
    if (i + 1 < n && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    i++;
    size_t index = 0;
    // Reading stops after seven digits, which keeps index from overflowing; an eighth digit then
    // fails as an unclosed placeholder.
    const size_t digitsStart = i;
    while (i < n && f[i] >= '0' && f[i] <= '9' && i - digitsStart < 7) index = index * 10 + (f[i++] - '0');
    if (i == digitsStart) {
      error = "placeholder without an argument number";
      return false;
    }
    while (i < n && f[i] == ' ') i++;
    int width = 0;
    if (i < n && f[i] == ',') {
      i++;
      while (i < n && f[i] == ' ') i++;
      bool left = false;
      if (i < n && f[i] == '-') {
        left = true;
        i++;
      }
      const size_t ws = i;
      while (i < n && f[i] >= '0' && f[i] <= '9' && i - ws < 6) width = width * 10 + (f[i++] - '0');
      if (i == ws) {
        error = "alignment without a width";
        return false;
      }
      if (left) width = -width;
      while (i < n && f[i] == ' ') i++;
    }
    std::string_view specifier;
    if (i < n && f[i] == ':') {
      // The specifier ends at the first brace of either kind, so it cannot contain an escaped one;
      // an opening brace is reported as not closed.
      const size_t ss = ++i;
      while (i < n && f[i] != '}' && f[i] != '{') i++;
      specifier = f.substr(ss, i - ss);
    }
    if (i >= n || f[i] != '}') {
      error = "placeholder not closed";
      return false;
    }
    i++;
    if (index >= args.size()) {
      error = fmt::format("placeholder {{{}}} beyond the {} argument(s)", index, args.size());
      return false;
    }
    if (width == 0) {
      if (!AppendArg(out, args[index], specifier, error)) return false;
      continue;
    }
    // Rendered separately because the padding depends on the finished length. For 42, {0,5} puts
    // three spaces before it and {0,-5} three after; an item longer than the width is kept whole.
    std::string item;
    if (!AppendArg(item, args[index], specifier, error)) return false;
    const size_t len = CodePoints(item);
    const size_t w = static_cast<size_t>(std::abs(width));
    if (len < w && width > 0) out.append(w - len, ' ');
    out += item;
    if (len < w && width < 0) out.append(w - len, ' ');
  }
  return true;
}

}  // namespace Zek::Util
