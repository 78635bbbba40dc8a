#include "platform/core/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Frame times are sums of float steps; a wait that these sums meet up to
// rounding counts as met.
constexpr double kWaitSlack = 1e-6;
// A routine that keeps finding its waits already over (a loop of zero
// waits) hands the frame back after this many resumes.
constexpr int kMaxResumesPerPass = 10000;

}  // namespace

using Kind = RoutineWait::Kind;

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
}

RoutineHandle RoutineRunner::Start(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  std::uint32_t id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  entries_.push_back({id, h, false});
  ++busy_;
  bool running = Advance(entries_.size() - 1, false);
  --busy_;
  if (!running) Cleanup();
  // Stopped or finished at once: the handle still names it, harmlessly.
  return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e.id == handle.id) e.stopped = true;
  }
  Cleanup();
}

void RoutineRunner::StopRoutines() {
  for (auto& e : entries_) e.stopped = true;
  Cleanup();
}

void RoutineRunner::StopAll() {
  for (auto& e : entries_) e.stopped = true;
  for (auto& c : calls_) c.cancelled = true;
  Cleanup();
}

void RoutineRunner::Invoke(std::string name, float delay, float rate, std::function<void()> call) {
  if (!call) return;
  calls_.push_back({std::move(name), Time::timeAsDouble() + std::max(0.0f, delay), rate, std::move(call), false});
}

void RoutineRunner::CancelInvoke(std::string_view name) {
  for (auto& c : calls_) {
    if (c.name == name) c.cancelled = true;
  }
  Cleanup();
}

void RoutineRunner::CancelInvokes() {
  for (auto& c : calls_) c.cancelled = true;
  Cleanup();
}

bool RoutineRunner::IsInvoking(std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.name == name; });
}

bool RoutineRunner::IsInvoking() const {
  return std::any_of(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; });
}

std::size_t RoutineRunner::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineRunner::Empty() const { return routineCount() == 0 && !IsInvoking(); }

bool RoutineRunner::Tick(bool endOfFrame) {
  ++busy_;
  // Routines and calls started during this pass already ran their first
  // part; they are not stepped again until the next pass.
  for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
    if (!entries_[i].stopped) Advance(i, endOfFrame);
  }
  if (!endOfFrame) {
    const double now = Time::timeAsDouble();
    for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
      if (calls_[i].cancelled || now + kWaitSlack < calls_[i].due) continue;
      std::function<void()> call;
      if (calls_[i].rate >= 0) {
        // A rate of 0 fires at every pass.
        calls_[i].due = calls_[i].rate > 0 ? calls_[i].due + calls_[i].rate : now;
        call = calls_[i].call;  // copied: the list may grow while it runs
      } else {
        calls_[i].cancelled = true;
        call = std::move(calls_[i].call);
      }
      try {
        call();
      } catch (...) {
        Report(std::current_exception(), "delayed call");
      }
    }
  }
  --busy_;
  Cleanup();
  return !Empty();
}

bool RoutineRunner::Advance(std::size_t index, bool endOfFrame) {
  bool resumed = false;
  for (int guard = 0; guard < kMaxResumesPerPass; ++guard) {
    if (entries_[index].stopped) return false;
    Routine::Handle top = entries_[index].handle;
    Routine::Handle parent;
    Routine::Handle leaf = top;
    while (leaf.promise().child) {
      parent = leaf;
      leaf = leaf.promise().child;
    }
    if (leaf.done()) {
      if (leaf.promise().error) Report(leaf.promise().error, "routine");
      if (!parent) {
        entries_[index].stopped = true;
        return false;
      }
      // The awaited routine ended: its parent goes on at once.
      parent.promise().child = {};
      parent.promise().wait = {};
      leaf.destroy();
      continue;
    }
    RoutineWait& wait = leaf.promise().wait;
    // The end-of-frame pass only wakes routines waiting for it; once one is
    // awake, its next waits follow the usual rules.
    if (endOfFrame && !resumed && wait.kind != Kind::EndOfFrame) return true;
    if (!Ready(wait, endOfFrame)) return true;
    wait = {};
    ++busy_;
    leaf.resume();
    --busy_;
    resumed = true;
  }
  Log::Warning("A routine on '" + owner_->name() + "' resumed " + std::to_string(kMaxResumesPerPass) +
               " times in one pass; it goes on next frame");
  return true;
}

bool RoutineRunner::Ready(RoutineWait& wait, bool endOfFrame) {
  switch (wait.kind) {
    case Kind::None:
      return true;
    case Kind::Seconds:
      return Time::timeAsDouble() + kWaitSlack >= wait.until;
    case Kind::Realtime:
      return Time::realtimeAsDouble() + kWaitSlack >= wait.until;
    case Kind::Frame:
      return Time::frameCount() > wait.frame;
    case Kind::EndOfFrame:
      return endOfFrame && (Time::frameCount() > wait.frame || !wait.fromEndOfFramePass);
    case Kind::Until:
      try {
        return !wait.predicate || wait.predicate();
      } catch (...) {
        Report(std::current_exception(), "routine wait condition");
        return true;
      }
    case Kind::Child:
      return false;
  }
  return true;
}

void RoutineRunner::Report(const std::exception_ptr& error, const char* where) {
  std::string stack = std::string("at ") + where + " on '" + owner_->name() + "'";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e.what(), stack);
  } catch (...) {
    Log::Exception("unknown exception", stack);
  }
}

void RoutineRunner::Cleanup() {
  if (busy_ > 0) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stopped) {
      if (entries_[i].handle) entries_[i].handle.destroy();
    } else {
      entries_[out++] = entries_[i];
    }
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(out), entries_.end());
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

}  // namespace engine
