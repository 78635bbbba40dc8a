// Composite formatting of "{index[,width][:specifier]}" texts in the "en-US"
// culture, whatever the machine's locale: "," groups thousands, "." is the
// decimal point. Doubled braces stand for single ones. Specs: "D<n>", "X<n>",
// "x<n>", "N<n>", "F<n>", "G<n>" and custom digit patterns of 0 # . , (such
// as "00", "0.0", "#,##0"). Without a specifier a float prints with up to 7
// significant digits and a double with up to 15, bools as True and False.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/util/FormatArg.h"

namespace Zek::Util {

class CompositeFormat {
 public:
  // Appends the formatted text to out. On a malformed format or a
  // placeholder beyond the arguments, returns false with the reason in error
  // (out then holds a partial text).
  static bool Append(std::string& out, std::string_view format, std::span<const FormatArg> args, std::string& error);

  // The text form of one argument under a specifier (empty specifier: the plain form).
  static bool AppendArg(std::string& out, const FormatArg& arg, std::string_view specifier, std::string& error);
};

}  // namespace Zek::Util
