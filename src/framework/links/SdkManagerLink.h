// The base's link to the platform services' reporting entry points. The
// services fill the hooks when they install; until then an error report
// becomes an engine log line, a bug report reaches only the scripts' error
// callback (and only when forced), and nothing leaves the device.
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
    // A bug report: its name and message, handed to ErrorCallback when the
    // force flag is set; silent otherwise.
    std::function<void(std::string_view, std::string_view, bool force)> ReportBug;
    // The scripts' error callback; nothing until the scripts register one.
    std::function<void(std::string_view, std::string_view)> ErrorCallback;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};

}  // namespace Zek::link
