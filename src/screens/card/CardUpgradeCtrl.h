// The card draw box: how many draws were made, and either the draw button
// with the next draw's gold price or the player level the next draw needs.
// CardUILevelLimitCtrl lays that notice out as one centred line.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class ButtonCtrl;
class GoldTextCtrl;

class CardUILevelLimitCtrl : public engine::Component {
 public:
  struct Layout {
    float info1 = 0, level = 0, info2 = 0;
  };
  // Centres of the first text, the level box and the second text for the
  // widths w1, L and w2 with `gap` between the pieces.
  static Layout Place(float w1, float levelWidth, float w2, float gap);

  void Awake() override;
  void Init(int32_t level);
  void Show(bool show);

  engine::GameObject* child = nullptr;
  engine::RectTransform* levelrect = nullptr;
  engine::Text* Text_Level = nullptr;
  engine::Text* Text_Info1 = nullptr;
  engine::Text* Text_Info2 = nullptr;
  float interval = 10;
};

class CardUpgradeCtrl : public engine::Component {
 public:
  void Awake() override;
  void UpdateUpgrade();
  void OnLanguageChange();

  engine::Text* Text_UpgradeCount = nullptr;
  CardUILevelLimitCtrl* mLevelLimitCtrl = nullptr;
  ButtonCtrl* Button_Upgrade = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  engine::Text* Text_UpgradeContent = nullptr;
};
