// The demon's window (19): a skill from the run's "DemonSkill" pool at the
// price of a part of the hero's maximum HP, or refuse. It pauses the battle
// while it is up and hands its close to the room sequencer.
#pragma once

#include <cstdint>

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ButtonCtrl;

class EventDemonMediator : public MediatorBase {
 public:
  EventDemonMediator() : MediatorBase("EventDemonUIPanel") {}
};

class EventDemonUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kIconSize = 120;

  // The HP the price shows: |maxHP x value / 10000|, truncated.
  static int64_t PriceAmount(int64_t maxHP, int64_t valuePer10000);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  void Sign();
  // The HP the bargain on offer shows as its price, from the hero's maximum
  // HP now; 0 when there is no bargain.
  int64_t Price() const;

  engine::Text* texttitle = nullptr;
  engine::Text* texttitle2 = nullptr;
  ButtonCtrl* buttonok = nullptr;
  engine::Text* textok = nullptr;
  ButtonCtrl* buttoncancel = nullptr;
  engine::Text* textcancel = nullptr;
  engine::Text* text_content1 = nullptr;
  engine::Text* text_content2 = nullptr;
  engine::Image* image_1 = nullptr;
  engine::Image* image_2 = nullptr;
  int32_t mLoseid = 0;
  int32_t mGetid = 0;
  int32_t mFormid = 0;
};
