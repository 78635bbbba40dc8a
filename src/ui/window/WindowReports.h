// Reports of the window system's content faults (a window class, panel or
// node that is missing), each one once per process so that a frame loop
// does not repeat it.
#pragma once

#include <string>

class WindowReports {
 public:
  // Logs `text` as an error the first time `key` is reported.
  static void Once(const std::string& key, const std::string& text);
  // Forgets what was reported (tests).
  static void Clear();
};
