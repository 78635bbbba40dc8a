/*
 * Runs the clock, loops, easing and ending shared by all tweens, and leaves the drawing to Render
 * in the derived types. A top-level tween enters through Advance, which adds frame time, waits out
 * the delay and turns the result into a playhead position over all loops. Goto splits the move
 * into stretches within single loops, eases them and passes them to Render. Reaching the end, or a
 * kill that asks for it, leads through Complete to MarkKilled, which only sets the flag and
 * notifies the derived type. Render and the callbacks can run code that kills this same tween, so
 * killed_ is tested again after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {
// Cap on whole loops drawn in one advance; a longer jump (a tiny loop and a
// long frame) skips to the last loops instead of stalling the frame.
constexpr long long kMaxLoopsPerAdvance = 1000;
}  // namespace

Tween::Tween(Ease defaultEase) : ease_(defaultEase) {}

Tween::~Tween() = default;

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (locked_) {
    Log::Warning("Tween.SetLoops: the tween has already started");
    return *this;
  }
  // Any negative count means endless and is stored as -1; 0 is raised to 1, so a tween plays at
  // least once.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (locked_ || parent_) {
    Log::Warning("Tween.SetDelay: the tween has already started or is in a sequence");
    return *this;
  }
  // Negative, infinite and NaN delays all become 0.
  delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  return *this;
}

Tween& Tween::SetAlive(std::function<bool()> alive) {
  alive_ = std::move(alive);
  return *this;
}

// Shares the single alive_ slot with SetAlive, so the later call replaces the earlier check,
// including the one a transform tween is made with.
Tween& Tween::SetLink(const Ref<Object>& owner) {
  Ref<Object> ref = owner;
  return SetAlive([ref] { return ref != nullptr; });
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

double Tween::TotalDuration() const {
  // A zero-length tween that loops forever falls through and totals 0 rather than infinity.
  // Otherwise the total is a plain product: 0.5 s with 4 loops gives 2.
  if (loops_ < 0 && Duration() > 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(Duration()) * std::max(1, loops_);
}

bool Tween::Alive() const { return !alive_ || alive_(); }

// Logs what a callback throws and carries on, so a failing callback does not stop the tween or
// skip the steps that follow it.
void Tween::Guard(const Callback& callback, const char* what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Exception(std::string("Tween ") + what + " callback: " + e.what());
  } catch (...) {
    Log::Exception(std::string("Tween ") + what + " callback: unknown exception");
  }
}

void Tween::Goto(double from, double to, bool fire) {
  const double dur = Duration();
  auto eased = [&](double p) { return static_cast<double>(EaseValue(ease_, static_cast<float>(p / dur))) * dur; };
  // The loop a playhead position falls in; an exact loop boundary counts as
  // the end of the loop before it.
  auto loopOf = [&](double t) -> long long {
    if (t <= kTweenEpsilon) return 0;
    // With a loop of 2 s, position 2.0 gives loop 0 and 2.5 gives loop 1. The epsilon keeps a
    // position a hair past a boundary in the earlier loop.
    return std::max(0LL, static_cast<long long>(std::ceil((t - kTweenEpsilon) / dur)) - 1);
  };
  auto forwardLoop = [&](long long loop) { return loopType_ == LoopType::Restart || loop % 2 == 0; };

  if (dur <= kTweenEpsilon) {
    // A tween without length plays whole each time it is reached.
    if (to >= from && (!rendered_ || to > from)) {
      Render(0, 0, true, fire);
      rendered_ = true;
    }
    position_ = to;
    return;
  }

  if (to >= from) {
    long long first = loopOf(from);
    const long long last = loopOf(to);
    if (last - first > kMaxLoopsPerAdvance) {
      first = last - kMaxLoopsPerAdvance;
      from = static_cast<double>(first) * dur;
    }
    // Example with 1 s loops, moving from 0.8 to 2.3: loop 0 draws 0.8 to 1, loop 1 draws 0 to 1,
    // loop 2 draws 0 to 0.3. In a yoyo, loop 1 is mirrored and draws 1 to 0.
    for (long long loop = first; loop <= last; ++loop) {
      const double base = static_cast<double>(loop) * dur;
      const double l0 = loop == first ? std::clamp(from - base, 0.0, dur) : 0.0;
      const double l1 = loop == last ? std::clamp(to - base, 0.0, dur) : dur;
      const bool newLoop = loop != first || !rendered_;
      // Skips a stretch without movement in a loop already drawn. After stopping exactly at 1.0,
      // the next move starts in loop 0 with nothing left to draw, then goes on to loop 1. A
      // Restart tween thus shows its end state for that frame and rewinds on the next move.
      if (!newLoop && l1 <= l0) continue;
      if (loop != first && loopType_ == LoopType::Restart) Rewind();
      const bool forward = forwardLoop(loop);
      // A loop that starts from its beginning fires what sits at time 0; a
      // yoyo loop starts where the one before turned, already fired.
      const bool fresh = newLoop && l0 <= kTweenEpsilon && forward && (loop == 0 || loopType_ == LoopType::Restart);
      const double p0 = forward ? l0 : dur - l0;
      const double p1 = forward ? l1 : dur - l1;
      Render(eased(p0), eased(p1), fresh, fire);
      rendered_ = true;
      if (killed_) return;
    }
  } else {
    const long long first = loopOf(from);
    const long long last = loopOf(to);
    // Walks the loops downwards, each from its end towards its start. An odd yoyo loop is mirrored
    // as well, so going back from 1.7 to 1.2 with 1 s loops draws 0.3 to 0.8.
    for (long long loop = first; loop >= last && first - loop <= kMaxLoopsPerAdvance; --loop) {
      const double base = static_cast<double>(loop) * dur;
      const double l0 = loop == first ? std::clamp(from - base, 0.0, dur) : dur;
      const double l1 = loop == last ? std::clamp(to - base, 0.0, dur) : 0.0;
      const bool forward = forwardLoop(loop);
      const double p0 = forward ? l0 : dur - l0;
      const double p1 = forward ? l1 : dur - l1;
      Render(eased(p0), eased(p1), false, fire);
      if (killed_) return;
    }
  }
  position_ = to;
}

void Tween::Advance(double dt) {
  if (killed_) return;
  // Asked before anything is drawn, so a tween whose owner is gone ends without another Render and
  // without its completion callback.
  if (!Alive()) {
    MarkKilled();
    return;
  }
  elapsed_ += dt;
  const double t = elapsed_ - delay_;
  if (t < -kTweenEpsilon) return;
  // Set only once the delay has passed, so loops and delay can still be changed while the tween
  // waits.
  locked_ = true;

  if (Duration() <= kTweenEpsilon) {
    // One whole loop per frame, so a zero-length tween that loops forever
    // neither stalls the frame nor fires more than once per frame.
    Render(0, 0, true, true);
    rendered_ = true;
    if (killed_) return;
    Guard(onUpdate_, "update");
    zeroLoopsPlayed_++;
    if (loops_ >= 0 && zeroLoopsPlayed_ >= std::max(1, loops_) && !killed_) Complete(true);
    return;
  }

  const double total = TotalDuration();
  double to = std::min(std::max(t, 0.0), total);
  // Frame times rarely add up exactly; 0.999995 of a 1 s tween counts as 1, so it finishes on this
  // frame. An infinite total never snaps.
  if (total - to <= kTweenEpsilon) to = total;
  Goto(position_, to, true);
  if (killed_) return;
  Guard(onUpdate_, "update");
  // The update callback comes before completion and may kill the tween, in which case the
  // completion callback is not run.
  if (!killed_ && to >= total) Complete(true);
}

void Tween::Complete(bool /*reached*/) {
  if (killed_) return;
  const double total = TotalDuration();
  const double dur = Duration();
  double end = total;
  if (!std::isfinite(total)) {
    // Looping forever: the end of the loop being played.
    const double loops = std::max(1.0, std::ceil((position_ - kTweenEpsilon) / dur));
    end = loops * dur;
  }
  // When Advance has reached the end this is already drawn and is skipped; it does the jump for
  // Kill, even for a tween still in its delay.
  if (position_ < end || !rendered_) {
    locked_ = true;
    Goto(position_, end, false);
  }
  // Both flags are set before the callback, so the callback sees a finished tween, and a Kill from
  // inside it returns at once.
  complete_ = true;
  MarkKilled();
  Guard(onComplete_, "complete");
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (parent_) {
    Log::Warning("Tween.Kill: a tween inside a sequence is killed with its sequence");
    return;
  }
  if (complete) {
    Complete(false);
  } else {
    MarkKilled();
  }
}

void Tween::MarkKilled() {
  // Keeps OnKilled to one run per tween, however many paths try to end it.
  if (killed_) return;
  killed_ = true;
  OnKilled();
}

}  // namespace engine
