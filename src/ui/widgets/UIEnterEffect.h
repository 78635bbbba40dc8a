// UIEnterEffect: the entrance of a window element: whenever it is shown it
// slides in from a side, fades in or scales, then shows its effect object,
// raises its end callback and runs its chained child entrances. It also
// shakes the element between corners and fades it out (ShakeLock).
#pragma once

#include <functional>
#include <vector>

#include "framework/util/XRandom.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
}  // namespace engine

class UIEnterEffect : public engine::Component {
 public:
  enum class Dir { Left = 0, Right = 1, Top = 2, Bottom = 3, alpha = 4, Scale = 5, Empty = 6 };

  // Child entrances run only when chained: they start disabled.
  void Awake() override;
  void OnEnable() override;
  // Puts the element back at its start, fully visible, effect hidden and
  // children stopped.
  void OnDisable() override;

  // Starts the entrance from where the element stands now.
  void MoveXToTarget();
  void SetAlpha(float value);
  // Five moves between corners 1..3 around the start (never twice the same
  // in a row, never corner 0), back to the start, then a fade to nothing
  // over four moves' time.
  void ShakeLock();

  int dir() const { return static_cast<int>(_dir); }
  void SetDir(int value) { _dir = static_cast<Dir>(value); }

  engine::Vector3 StartPos;
  // Local units slid, or the target scale for Scale.
  float Distance = 0;
  // Seconds.
  float Timer = 0;
  Dir _dir = Dir::Left;
  std::vector<engine::Ref<UIEnterEffect>> child;
  engine::Ref<engine::GameObject> playEffect;
  std::function<void()> onEnd;
  engine::Animator* _animator = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;

 private:
  engine::CanvasGroup* CanvasGroup();
  void ShowEffect(bool show);
  engine::SequencePtr seq_;
  // The shake's corners: a generator of the element's own, so that the
  // battle's draws stay as they are.
  XRandom corners_{47};
};
