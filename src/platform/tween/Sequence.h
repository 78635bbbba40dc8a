// A sequence: tweens, intervals and callbacks placed on one timeline and
// played as one tween (loops, ease, delay, kill). Build it before it first
// plays; a tween placed in a sequence is played by the sequence only and
// its own delay moves its place later. Callbacks fire when the playhead
// reaches them, in timeline order (insertion order at equal times), also
// when a yoyo loop passes them backwards. A Restart loop puts the placed
// tweens back to their start values before playing again.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  // Made by Tweens::NewSequence.
  Sequence();

  // Places the tween at the current end of the sequence.
  Sequence& Append(const TweenPtr& tween);
  // Places the tween at the start of the one appended or inserted last.
  Sequence& Join(const TweenPtr& tween);
  // Places the tween at `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float seconds, Callback callback);

  float Duration() const override { return static_cast<float>(duration_); }

 protected:
  void Render(double a, double b, bool fresh, bool fire) override;
  void Rewind() override;
  void OnKilled() override;

 private:
  struct Step {
    double at = 0;
    TweenPtr tween;
    Callback callback;
  };
  bool CanPlace(const TweenPtr& tween, const char* what);
  void Place(double at, const TweenPtr& tween);
  void PlaceCallback(double at, Callback callback);

  std::vector<Step> steps_;  // sorted by time, stable
  double duration_ = 0;
  double lastStart_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
