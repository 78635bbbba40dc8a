// The engine log: info, warning, error, assert and exception lines, a global
// switch, and listeners that receive every line with its stack text and kind.
// Thread-safe: the save writer and worker jobs log too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Numbered as the scripts and the error-log capture expect them.
enum class LogKind : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  using Listener = std::function<void(const std::string& text, const std::string& stack, LogKind kind)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Assert(std::string_view text);
  static void Exception(std::string_view text, std::string_view stack = {});
  static void Write(LogKind kind, std::string_view text, std::string_view stack = {});

  // When off, nothing is printed; listeners still hear errors and exceptions.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Lines also go to standard error unless muted (tests mute the console).
  static void SetConsole(bool on);
  // Whether info lines reach the console too (on by default); warnings and
  // worse always do. Listeners hear every line either way.
  static void SetConsoleInfo(bool on);

  // Returns an id for RemoveListener. Listeners run on the thread that logs.
  static int AddListener(Listener listener);
  // Once this returns the listener is not called again and no other thread
  // is inside it, so what it uses may be freed.
  static void RemoveListener(int id);
  static void ClearListeners();
};

}  // namespace engine
