// FrontEventCtrl: the show and hide animation of the shared pop-up frame,
// played by the frame's animator ("FrontEvent_Show", "FrontEvent_Hide") on
// unscaled time, so pop-ups animate while the game is paused.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class FrontEventCtrl : public engine::Component {
 public:
  static constexpr const char* kController = "UIPanel/ACommon/FrontEventCtrl";

  // Takes (or adds) the canvas group and the animator, once.
  void Init();
  void Play(bool show);

  engine::CanvasGroup* mCanvasGroup = nullptr;
  engine::Animator* ani = nullptr;
  bool bInit = false;
};
