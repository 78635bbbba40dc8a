// The battle HUD of a challenge run: the plain HUD with the challenge's own
// place for its UI, the experience bar kept hidden when the challenge drops
// no experience, and, when the challenge hides the monsters, an overlay that
// follows the hero on the screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "ui/screens/BattleLevelUICtrl.h"

class EntityBase;

// The overlay of a monster-hiding challenge: it sits on the hero's screen
// position while it follows the hero.
class ChallengeHideCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/BattleUI/ChallengeHide";

  void Init();
  void DeInit();

 private:
  void OnHeroMoved(engine::Vector3 by);
  void Place();

  engine::Ref<EntityBase> hero_;
};

class BattleChallengeUICtrl101 : public BattleLevelUICtrl {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override {}

  engine::Transform* parent = nullptr;
  engine::Ref<ChallengeHideCtrl> mHideCtrl;  // made at the first need, kept with the HUD
};
