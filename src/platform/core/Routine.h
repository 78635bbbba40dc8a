// Routine: a C++20 coroutine run by a component, one step per routine pass.
// Inside one, co_await a wait:
//   co_await WaitForSeconds(0.5f);          scaled time
//   co_await WaitForSecondsRealtime(1.0f);  real time, ignores time scale
//   co_await WaitOneFrame();                the next frame's routine pass
//   co_await WaitForEndOfFrame();           after this frame's LateUpdate
//   co_await WaitUntil([&] { return ready; });
//   co_await OtherRoutine();                runs it to its end first
// A wait ends once the time waited is equal to or more than asked, so a wait
// of 0 (or a condition already true) ends in the step that started it.
// Write routines as member functions or capture-less lambdas: a lambda's
// captures are not kept alive by the coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct WaitOneFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind : std::uint8_t { None, Seconds, Realtime, Frame, EndOfFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;
  int frame = 0;
  bool fromEndOfFramePass = false;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    Handle child;  // owned: the routine this one awaits
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type() {
      if (child) child.destroy();
    }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitOneFrame w);
    std::suspend_always await_transform(WaitForEndOfFrame w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Routine&& nested);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started routine for StopRoutine; empty when it did not start.
struct RoutineHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
