#include "platform/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// One registered listener. `calls` counts the deliveries running now, on any
// thread; RemoveListener waits for those of other threads to end.
struct ListenerEntry {
  int id;
  Log::Listener listener;
  bool removed = false;
  int calls = 0;
};

struct LogState {
  std::mutex mutex;
  std::condition_variable callEnded;
  bool enabled = true;
  bool console = true;
  bool consoleInfo = true;
  int nextId = 1;
  std::vector<std::shared_ptr<ListenerEntry>> listeners;
};

// The deliveries running on this thread, innermost last: a listener may log
// in turn or remove a listener (itself too) from inside its call.
thread_local std::vector<const ListenerEntry*> tCalling;

LogState& TheLogState() {
  static LogState state;
  return state;
}

// One delivery to a listener, ended however the listener returns (a throw
// goes on to the caller as before).
class CallScope {
 public:
  CallScope(LogState& state, ListenerEntry* entry) : state_(state), entry_(entry) { tCalling.push_back(entry); }
  ~CallScope() {
    tCalling.pop_back();
    {
      std::lock_guard<std::mutex> lock(state_.mutex);
      --entry_->calls;
    }
    state_.callEnded.notify_all();
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  LogState& state_;
  ListenerEntry* entry_;
};

const char* KindName(LogKind kind) {
  switch (kind) {
    case LogKind::Error:
      return "error";
    case LogKind::Assert:
      return "assert";
    case LogKind::Warning:
      return "warning";
    case LogKind::Log:
      return "info";
    case LogKind::Exception:
      return "exception";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogKind::Log, text); }
void Log::Warning(std::string_view text) { Write(LogKind::Warning, text); }
void Log::Error(std::string_view text) { Write(LogKind::Error, text); }
void Log::Assert(std::string_view text) { Write(LogKind::Assert, text); }
void Log::Exception(std::string_view text, std::string_view stack) { Write(LogKind::Exception, text, stack); }

namespace {

// The copies one line's delivery works on. The outermost line of a thread
// uses the thread's kept copies, so a steady stream of lines asks the heap
// for nothing; a line logged from inside a listener gets copies of its own.
struct LineCopies {
  std::vector<std::shared_ptr<ListenerEntry>> targets;
  std::string line;
  std::string trace;
};
// The thread's kept copies; a line logged after they are gone (from a static
// object's destructor at exit) makes its own.
thread_local bool tKeptGone = false;
struct KeptCopies {
  ~KeptCopies() { tKeptGone = true; }
  LineCopies copies;
};
thread_local KeptCopies tKept;
thread_local int tWriteDepth = 0;

class WriteScope {
 public:
  WriteScope() : copies_(tWriteDepth == 0 && !tKeptGone ? &tKept.copies : &own_) { ++tWriteDepth; }
  ~WriteScope() {
    --tWriteDepth;
    // The kept copies hold no listener between lines.
    copies_->targets.clear();
  }
  WriteScope(const WriteScope&) = delete;
  WriteScope& operator=(const WriteScope&) = delete;
  LineCopies& copies() { return *copies_; }

 private:
  LineCopies own_;
  LineCopies* copies_;
};

}  // namespace

void Log::Write(LogKind kind, std::string_view text, std::string_view stack) {
  LogState& s = TheLogState();
  WriteScope scope;
  LineCopies& copies = scope.copies();
  std::vector<std::shared_ptr<ListenerEntry>>& targets = copies.targets;
  bool print = false;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    bool severe = kind == LogKind::Error || kind == LogKind::Exception || kind == LogKind::Assert;
    if (!s.enabled && !severe) return;
    print = s.enabled && s.console && (kind != LogKind::Log || s.consoleInfo);
    targets.assign(s.listeners.begin(), s.listeners.end());
  }
  if (!print && targets.empty()) return;
  std::string& line = copies.line;
  std::string& trace = copies.trace;
  line.assign(text);
  trace.assign(stack);
  if (print) {
    std::fprintf(stderr, "[%s] %s\n", KindName(kind), line.c_str());
    if (!trace.empty()) std::fprintf(stderr, "%s\n", trace.c_str());
  }
  // Listeners are called outside the lock so that one may log in turn; each
  // call is counted so that a removal can wait for it, and one removed since
  // the list was copied is skipped.
  for (auto& entry : targets) {
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (entry->removed) continue;
      ++entry->calls;
    }
    CallScope call(s, entry.get());
    entry->listener(line, trace, kind);
  }
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(TheLogState().mutex);
  TheLogState().enabled = enabled;
}

bool Log::Enabled() {
  std::lock_guard<std::mutex> lock(TheLogState().mutex);
  return TheLogState().enabled;
}

void Log::SetConsole(bool on) {
  std::lock_guard<std::mutex> lock(TheLogState().mutex);
  TheLogState().console = on;
}

void Log::SetConsoleInfo(bool on) {
  std::lock_guard<std::mutex> lock(TheLogState().mutex);
  TheLogState().consoleInfo = on;
}

int Log::AddListener(Listener listener) {
  LogState& s = TheLogState();
  std::lock_guard<std::mutex> lock(s.mutex);
  int id = s.nextId++;
  s.listeners.push_back(std::make_shared<ListenerEntry>(ListenerEntry{id, std::move(listener)}));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = TheLogState();
  std::unique_lock<std::mutex> lock(s.mutex);
  auto& list = s.listeners;
  auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
  if (it == list.end()) return;
  std::shared_ptr<ListenerEntry> entry = *it;
  entry->removed = true;
  list.erase(it);
  // What the listener uses may be freed once this returns: wait for its calls
  // on other threads. Those on this thread's own stack (a listener removing
  // itself, or one it interrupted) cannot be waited for.
  int own = static_cast<int>(std::count(tCalling.begin(), tCalling.end(), entry.get()));
  s.callEnded.wait(lock, [&] { return entry->calls <= own; });
}

void Log::ClearListeners() {
  LogState& s = TheLogState();
  std::vector<std::shared_ptr<ListenerEntry>> all;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    all = s.listeners;
  }
  for (auto& entry : all) RemoveListener(entry->id);
}

}  // namespace engine
