// The base's link to the platform services' reporting entry point. The
// services fill the hook when they install; until then an error report
// becomes an engine log line and nothing leaves the device.
#pragma once

#include <functional>
#include <string_view>

namespace Zek::link {

class SdkManagerLink {
 public:
  struct Hooks {
    // An error report: its name, its message and the stack text (may be
    // empty). The default writes "ErrName:" + name + " Msg:" + message
    // (+ " StackTrace:" + stack when not empty) as an error line. Never fails.
    std::function<void(std::string_view, std::string_view, std::string_view)> Bugly_Report;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};

}  // namespace Zek::link
