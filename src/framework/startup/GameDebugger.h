// The tagged debug log: prefixed lines to the engine log, the untagged ones
// only while `enable` is set.
#pragma once

#include <span>
#include <string_view>

#include "framework/util/FormatArg.h"
#include "framework/util/Utils.h"

class GameDebugger {
 public:
  enum class Tag : int { eHTTP = 0, ePurchase = 1, eTest = 2 };

  static inline bool enable = true;

  // "haha2Pelmora:" + text, while enabled.
  static void Log(std::string_view text);
  // "Pelmora {0} : {1}" with the tag text and the text, always.
  static void Log(std::string_view tag, std::string_view text);
  // "hehePelmora:{0} : {1}" with the tag's name and the text, always.
  static void Log(Tag tag, std::string_view text);
  // "hahaPelmora:" + the formatted text, while enabled.
  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    if (enable) Write("hahaPelmora:" + Zek::Util::Utils::FormatString(format, args...));
  }
  static void LogEquipGet(std::string_view /*text*/) {}

  static std::string_view TagName(Tag tag);

 private:
  static void Write(const std::string& line);
};
