// Records the engine log lines written while it lives, for tests that check
// what was reported.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

// Listens to the engine log from construction to destruction and keeps each line for Count and
// Contains to search. The listener captures this, so copying is ruled out and the destructor must
// remove it before the object goes. The console is off meanwhile and set on at the end.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetConsole(false);
    id_ = engine::Log::AddListener([this](const std::string& text, const std::string& stack, engine::LogKind kind) {
      lines.push_back({text, stack, kind});
    });
  }
  ~LogCapture() {
    engine::Log::RemoveListener(id_);
    engine::Log::SetConsole(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    std::string text, stack;
    engine::LogKind kind;
  };

  int Count(engine::LogKind kind) const {
    int n = 0;
    for (const Line& l : lines) n += l.kind == kind;
    return n;
  }
  bool Contains(const std::string& part) const {
    // Looks at one line's text at a time: a part spanning two lines is not found, nor one that
    // stands only in a stack.
    for (const Line& l : lines)
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<Line> lines;

 private:
  int id_ = 0;
};
