// The cards window (window 37): a tile per card of the collection, the
// bubble that tells what a tapped card gives, and the draw box. A draw pays
// its gold price, takes the next card of the draw plan and presents it in
// the card level-up window; the tiles and the box follow when it closes.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Transform;
}
class ButtonCtrl;
class CardInfoCtrl;
class CardOneCtrl;
class CardUpgradeCtrl;

class CardModuleMediator : public MediatorBase {
 public:
  CardModuleMediator() : MediatorBase("CardUIPanel") {}
};

class CardUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kTileGap = 200;

  // What a tap on the draw button did.
  enum class DrawResult { eDrawn, eNoDraw, eNotEnoughGold, eNoCard };
  // Pays for and takes the next card; a plan entry that names no card of
  // the collection takes nothing and costs nothing.
  static DrawResult Draw(int32_t* cardId);

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void UpdateCards();
  void OnClickCard(CardOneCtrl* tile);
  void OnClickUpgrade();

  engine::Transform* cardparent = nullptr;
  CardInfoCtrl* mInfoCtrl = nullptr;
  CardUpgradeCtrl* mUpgradeCtrl = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  std::vector<CardOneCtrl*> mCards;

 private:
  CardOneCtrl* mShown = nullptr;
};
