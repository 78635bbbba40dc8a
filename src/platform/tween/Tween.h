// A tween: something that plays over time on the engine's clock, a value
// tween (Tweens::To and the transform shortcuts) or a Sequence of them.
// Settings are made right after creation, before the tween first plays.
//
// Timing: the tween system advances every tween once per frame, in the
// Update phase, by the scaled frame delta (or the unscaled one, SetUpdate).
// A tween made during frame N is first advanced in frame N + 1, whatever
// phase made it. A step placed at time t (after the delay) lands in the first
// frame whose accumulated time reaches t (to within 1e-5 s), so on the fixed
// 1/60 s clock a step at 1 s lands 60 frames after the frame it was made in.
//
// A tween is active from creation until it completes (every loop played) or
// is killed; then it is dropped by the system and stays inactive. Handles are
// shared pointers: holding one after the end is harmless.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// Times within this of a step's time count as reaching it, so float frame
// deltas land steps on the expected frame.
inline constexpr double kTweenEpsilon = 1e-5;

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween();

  // loops: how many times to play (1 = once); -1 repeats without end. Restart
  // plays each loop from the start; Yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Value tweens default to OutQuad, sequences to Linear.
  Tween& SetEase(Ease ease);
  // Seconds before the first loop starts (not repeated per loop). Inside a
  // sequence the delay moves the tween's place later.
  Tween& SetDelay(float seconds);
  // True: advance by unscaled time (plays while the game is paused).
  Tween& SetUpdate(bool unscaledTime);
  // Groups for Tweens::Kill and Tweens::IsTweening.
  Tween& SetId(std::string id);
  Tween& SetTarget(const void* target);
  // The tween is killed, without completing, as soon as this answers false
  // (the transform shortcuts set it to their transform's handle).
  Tween& SetAlive(std::function<bool()> alive);
  // The same, tied to an engine object: killed once it is destroyed.
  Tween& SetLink(const Ref<Object>& owner);
  Tween& OnComplete(Callback callback);
  // After every advance that moved the tween.
  Tween& OnUpdate(Callback callback);

  // Stops the tween. With `complete` it first jumps to its end state (end of
  // the last loop, or of the current loop when it loops forever) and runs
  // its completion callback; a sequence's own callbacks are not run on the
  // way. A tween inside a sequence cannot be killed on its own (the sequence
  // is).
  void Kill(bool complete = false);
  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }

  // One loop, without delay.
  virtual float Duration() const = 0;
  // All loops (infinity when looping forever), without delay.
  double TotalDuration() const;
  // Seconds played since the delay ended, loops included.
  double Elapsed() const { return position_; }
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  bool IsUnscaled() const { return unscaled_; }
  const std::string& id() const { return id_; }
  const void* target() const { return target_; }

 protected:
  explicit Tween(Ease defaultEase);

  // Draws one loop's stretch from playhead a to playhead b (seconds within
  // the loop, already eased; b < a when playing backwards). `fresh` is true
  // when this stretch begins a loop that starts from its beginning; `fire`
  // is false when a sequence's callbacks must not run (rewinds, completing
  // on kill).
  virtual void Render(double a, double b, bool fresh, bool fire) = 0;
  // A Restart loop is about to begin again: put everything back to its start
  // without callbacks.
  virtual void Rewind() {}
  // Ends nested tweens when the tween is killed.
  virtual void OnKilled() {}

  bool Alive() const;
  bool Locked() const { return locked_; }
  static void Guard(const Callback& callback, const char* what);

 private:
  friend class Sequence;
  friend class Tweens;
  friend class TweenRunner;

  // Moves the loop-expanded playhead from `from` to `to` (both in
  // [0, TotalDuration()]), loop by loop.
  void Goto(double from, double to, bool fire);
  // One frame's advance of a top-level tween.
  void Advance(double dt);
  void Complete(bool fire);
  void MarkKilled();

  Ease ease_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  bool unscaled_ = false;
  std::string id_;
  const void* target_ = nullptr;
  std::function<bool()> alive_;
  Callback onComplete_;
  Callback onUpdate_;

  double elapsed_ = 0;   // since creation, delay included
  double position_ = 0;  // playhead over all loops
  bool rendered_ = false;
  bool locked_ = false;  // has played; settings are fixed
  bool killed_ = false;
  bool complete_ = false;
  long long createdFrame_ = 0;
  long long zeroLoopsPlayed_ = 0;
  Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
