/*
 * Turns each co_await in a routine into a record in its promise: an overload fills `wait` and
 * suspends, and RoutineRunner reads that record to decide when to resume. Clearing `wait` first
 * keeps fields of an earlier wait from leaking in.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

using Kind = RoutineWait::Kind;

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = {};
  wait.kind = Kind::Seconds;
  wait.until = Time::timeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = {};
  wait.kind = Kind::Realtime;
  wait.until = Time::realtimeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitOneFrame) {
  wait = {};
  wait.kind = Kind::Frame;
  wait.frame = Time::frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  wait = {};
  wait.kind = Kind::EndOfFrame;
  wait.frame = Time::frameCount();
  // RoutineRunner::Ready makes a wait begun in the end-of-frame pass last until a later frame; one
  // begun earlier can end in this frame's pass.
  wait.fromEndOfFramePass = Engine::Instance().phase() == FramePhase::EndOfFrameRoutines;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = {};
  wait.kind = Kind::Until;
  wait.predicate = std::move(w.predicate);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
  wait = {};
  if (child) child.destroy();
  // Release hands the coroutine to this promise, which must now destroy it. An empty Routine gives
  // Kind::None, which is over at once.
  child = nested.Release();
  wait.kind = child ? Kind::Child : Kind::None;
  return {};
}

}  // namespace engine
