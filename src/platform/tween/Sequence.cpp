/*
 * Keeps tweens and callbacks as steps sorted by start time and plays them by moving a playhead
 * over them. The building methods add steps and stretch the duration until the sequence is locked.
 * Render then carries each placed tween from its own last position to the one matching the
 * playhead, forwards or backwards, and fires the callbacks passed on the way. User callbacks may
 * kill the sequence, so activity is checked after each of them.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(Ease::Linear) {}

// Logs the first rule broken and returns false, which turns the calling method into a no-op that
// can still be chained. The null test must come before the tests that dereference the tween.
bool Sequence::CanPlace(const TweenPtr& tween, const char* what) {
  auto refuse = [&](const char* why) {
    Log::Warning(std::string("Sequence.") + what + ": " + why);
    return false;
  };
  if (Locked()) return refuse("the sequence has already started");
  if (IsNested()) return refuse("the sequence is inside another sequence");
  if (!IsActive()) return refuse("the sequence has been killed");
  if (!tween) return refuse("no tween given");
  if (tween.get() == this) return refuse("a sequence cannot hold itself");
  if (tween->IsNested()) return refuse("the tween is already in a sequence");
  if (!tween->IsActive()) return refuse("the tween has been killed");
  if (tween->Locked()) return refuse("the tween has already started");
  return true;
}

void Sequence::Place(double at, const TweenPtr& tween) {
  // An endless tween has no finite end by which `duration_` could be extended.
  if (tween->Loops() < 0) {
    Log::Warning("Sequence: a tween looping forever plays once inside a sequence");
    tween->loops_ = 1;
  }
  tween->parent_ = this;
  at = std::max(0.0, at);
  // Stored before the delay is added, so Join lines up with the undelayed start. A first tween
  // with delay 1 and length 2 gets its step at 1 and a duration of 3, yet a joined tween is placed
  // from 0.
  lastStart_ = at;
  at += tween->Delay();
  Step step;
  step.at = at;
  step.tween = tween;
  // upper_bound inserts behind steps of equal time, which keeps insertion order; the early break
  // in Render relies on this sorting.
  auto pos = std::upper_bound(steps_.begin(), steps_.end(), at, [](double t, const Step& s) { return t < s.at; });
  steps_.insert(pos, std::move(step));
  duration_ = std::max(duration_, at + tween->TotalDuration());
}

// Leaves `lastStart_` alone, so a Join after a callback still aligns with the last placed tween.
void Sequence::PlaceCallback(double at, Callback callback) {
  Step step;
  step.at = std::max(0.0, at);
  step.callback = std::move(callback);
  const double placedAt = step.at;
  auto pos = std::upper_bound(steps_.begin(), steps_.end(), placedAt, [](double t, const Step& s) { return t < s.at; });
  steps_.insert(pos, std::move(step));
  duration_ = std::max(duration_, placedAt);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (CanPlace(tween, "Append")) Place(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (CanPlace(tween, "Join")) Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenPtr& tween) {
  if (CanPlace(tween, "Insert")) Place(std::isfinite(seconds) ? seconds : 0.0, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Locked()) {
    Log::Warning("Sequence.AppendInterval: the sequence has already started");
    return *this;
  }
  // A gap needs no step: after a tween of 2 seconds, an interval of 0.5 makes the next Append
  // start at 2.5.
  if (std::isfinite(seconds) && seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (Locked()) {
    Log::Warning("Sequence.AppendCallback: the sequence has already started");
    return *this;
  }
  PlaceCallback(duration_, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
  if (Locked()) {
    Log::Warning("Sequence.InsertCallback: the sequence has already started");
    return *this;
  }
  PlaceCallback(std::isfinite(seconds) ? seconds : 0.0, std::move(callback));
  return *this;
}

void Sequence::Render(double a, double b, bool fresh, bool fire) {
  const double end = duration_;
  a = std::clamp(a, 0.0, end);
  b = std::clamp(b, 0.0, end);
  constexpr double eps = kTweenEpsilon;

  if (b >= a) {
    for (size_t i = 0; i < steps_.size(); ++i) {
      Step& step = steps_[i];
      if (step.at > b + eps) break;
      if (!step.tween) {
        // Forward window (a, b], or [a, b] at the start of a loop; both
        // shifted by eps so a step just short of its frame fires only once.
        bool inWindow = fresh ? step.at >= a - eps : step.at > a + eps;
        if (fire && inWindow) {
          Guard(step.callback, "sequence");
          if (!IsActive()) return;
        }
        continue;
      }
      Tween& t = *step.tween;
      const double total = t.TotalDuration();
      double target = std::clamp(b - step.at, 0.0, total);
      // Snaps a rounding remainder to the exact end, so the completion test below holds.
      if (total - target <= eps) target = total;
      // A tween already at or beyond the target is skipped, without an update callback. One not
      // yet rendered goes on even at target 0, so a zero-length tween still completes.
      if (t.rendered_ && target <= t.position_) continue;
      t.Goto(t.position_, target, fire);
      if (!IsActive()) return;
      if (target >= total && !t.complete_) {
        t.complete_ = true;
        Guard(t.onComplete_, "complete");
        if (!IsActive()) return;
      }
      Guard(t.onUpdate_, "update");
      if (!IsActive()) return;
    }
  } else {
    // Runs from last to first, so where tweens overlap the later one is taken back before the
    // earlier.
    for (size_t i = steps_.size(); i-- > 0;) {
      Step& step = steps_[i];
      if (step.at >= a + eps) continue;
      if (!step.tween) {
        // Going back from 2 to 1, a callback at 1 fires and one at 2 does not, as the forward pass
        // fired it on arrival.
        if (fire && step.at >= b - eps && step.at < a - eps) {
          Guard(step.callback, "sequence");
          if (!IsActive()) return;
        }
        continue;
      }
      Tween& t = *step.tween;
      if (!t.rendered_) continue;
      double target = std::clamp(b - step.at, 0.0, t.TotalDuration());
      if (target >= t.position_) continue;
      t.Goto(t.position_, target, fire);
      // Lets the complete callback fire again when a later forward pass reaches the end.
      t.complete_ = false;
      if (!IsActive()) return;
      Guard(t.onUpdate_, "update");
      if (!IsActive()) return;
    }
  }
}

// Takes played tweens back to their start in reverse order without firing callbacks. Clearing both
// flags last makes the next Render treat them as unplayed.
void Sequence::Rewind() {
  for (size_t i = steps_.size(); i-- > 0;) {
    Step& step = steps_[i];
    if (!step.tween || !step.tween->rendered_) continue;
    Tween& t = *step.tween;
    t.Goto(t.position_, 0, false);
    t.Rewind();
    t.rendered_ = false;
    t.complete_ = false;
  }
}

// Placed tweens end together with their sequence.
void Sequence::OnKilled() {
  for (Step& step : steps_) {
    if (step.tween) step.tween->MarkKilled();
  }
}

}  // namespace engine
