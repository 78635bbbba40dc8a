#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  bool console = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* KindName(LogKind kind) {
  switch (kind) {
    case LogKind::Error: return "error";
    case LogKind::Assert: return "assert";
    case LogKind::Warning: return "warning";
    case LogKind::Log: return "info";
    case LogKind::Exception: return "exception";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogKind::Log, text); }
void Log::Warning(std::string_view text) { Write(LogKind::Warning, text); }
void Log::Error(std::string_view text) { Write(LogKind::Error, text); }
void Log::Assert(std::string_view text) { Write(LogKind::Assert, text); }
void Log::Exception(std::string_view text, std::string_view stack) { Write(LogKind::Exception, text, stack); }

void Log::Write(LogKind kind, std::string_view text, std::string_view stack) {
  LogState& s = State();
  std::vector<Listener> targets;
  bool print = false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    bool severe = kind == LogKind::Error || kind == LogKind::Exception || kind == LogKind::Assert;
    if (!s.enabled && !severe) return;
    print = s.enabled && s.console;
    targets.reserve(s.listeners.size());
    for (auto& entry : s.listeners) targets.push_back(entry.second);
  }
  std::string line(text);
  std::string trace(stack);
  if (print) {
    std::fprintf(stderr, "[%s] %s\n", KindName(kind), line.c_str());
    if (!trace.empty()) std::fprintf(stderr, "%s\n", trace.c_str());
  }
  // Listeners are called outside the lock so that one may log in turn.
  for (auto& listener : targets) listener(line, trace, kind);
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().enabled = enabled;
}

bool Log::Enabled() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().enabled;
}

void Log::SetConsole(bool on) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().console = on;
}

int Log::AddListener(Listener listener) {
  std::lock_guard<std::mutex> lock(State().mutex);
  int id = State().nextId++;
  State().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  std::lock_guard<std::mutex> lock(State().mutex);
  auto& list = State().listeners;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->first == id) {
      list.erase(it);
      return;
    }
  }
}

void Log::ClearListeners() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().listeners.clear();
}

}  // namespace engine
