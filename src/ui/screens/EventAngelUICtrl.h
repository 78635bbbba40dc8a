// The angel's window (14): take the skill the angel offers, drawn from the
// run's "AngelSkill" pool, or be healed. It pauses the battle while it is up
// and hands its close to the room sequencer.
#pragma once

#include <array>
#include <cstdint>

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ButtonCtrl;

class EventAngelMediator : public MediatorBase {
 public:
  EventAngelMediator() : MediatorBase("EventAngelUIPanel") {}
};

class EventAngelUICtrl : public MediatorCtrlBase {
 public:
  // The skill that stands for the heal.
  static constexpr int32_t kRecoverHPId = 1100001;
  // The heal, in percent of the maximum HP: the big one when the draw falls
  // below the hero's AngelR2Rate, else the small one.
  static constexpr int32_t kHealBig = 80, kHealSmall = 40;
  static constexpr int32_t kAdHook = 7;

  struct GetData {
    int32_t eventID = 0;
    int32_t getid = 0;
    int32_t formid = 0;
  };

  // The heal for draw `r` in [0, 1] at `rate`.
  static int32_t HealFor(float r, float rate) { return r < rate ? kHealBig : kHealSmall; }

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  // The two options.
  void ChooseSkill();
  void ChooseHeal();

  engine::Text *texttitle = nullptr, *texttitle2 = nullptr;
  ButtonCtrl *buttonok1 = nullptr, *buttonok2 = nullptr;
  std::array<engine::Text*, 2> text_content{};
  std::array<engine::Image*, 2> image{};
  int32_t ChooseCount = 0;
  GetData mData;
  int32_t mRecoverHPId = kRecoverHPId;
};
