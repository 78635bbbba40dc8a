// The cup game panel: three cups with their shadows and buttons, the ball,
// the tries label, and the two queues on the unscaled clock that run the
// game while the battle is paused. A try shows the ball under its cup, lifts
// and drops the cups, shuffles them, then waits for a pick.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "side_modes/GameThreeActionCtrl.h"

namespace engine {
class GameObject;
class LegacyAnimation;
class Text;
class Transform;
}  // namespace engine
class ButtonCtrl;

class GameThreeUICtrl : public engine::Component {
 public:
  static constexpr float kTryPause = 0.6f;
  static constexpr const char* kWobble = "CupRotate";

  // Collects the cups, shadows, buttons, ball and label.
  void Awake() override;
  // Steps both queues, one action step a frame.
  void Update() override;

  void SetCount(int32_t value);
  void UpdateCountUI();
  void SetEndCallback(std::function<void()> callback) { mCallback = std::move(callback); }
  // Starts a try after a 0.6 s pause.
  void DoAction();
  void DoAllActions() { DoAction(); }
  // Starts a try at once.
  void DoActionMust();
  void ActionEnd();
  void ButtonEnable(bool enable);
  void CupRotatePlay(bool play);
  void OnClick(engine::Transform* cup);
  void OnClickEnd(bool right);
  void RemoveAction();

  std::vector<engine::Transform*> list;
  std::vector<engine::LegacyAnimation*> animationlist;
  std::vector<engine::Transform*> shadowlist;
  std::vector<ButtonCtrl*> buttonlist;
  std::vector<engine::Vector3> listpos;
  engine::GameObject* sieve = nullptr;
  GameThreeActionCtrl ctrl;
  engine::Text* textcontentcount = nullptr;
  int32_t count = 0;
  std::function<void()> mCallback;
  ActionBasic action1;
};
