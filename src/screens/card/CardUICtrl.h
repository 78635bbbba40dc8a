// The cards window (window 37): a tile per card of the collection on a
// carousel, the bubble that tells what a tapped card gives, the strip of
// battle cards to wear into the runs, and the draw box. A draw pays
// its gold price, takes the next card of the draw plan and presents it in
// the card level-up window; the tiles and the box follow when it closes.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/card/CardOneCtrl.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Transform;
}
class ButtonCtrl;
class CardInfoCtrl;
class CardUpgradeCtrl;
class CardWearCtrl;

// The carousel of card tiles: the centred tile grows to 1.5.
class ScrollIntCardCtrl : public ScrollIntCtrl<CardOneCtrl> {};

class CardModuleMediator : public MediatorBase {
 public:
  CardModuleMediator() : MediatorBase("CardUIPanel") {}
};

class CardUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kCardTemplate = "UIPanel/CardUI/CardOne";

  // What a tap on the draw button did.
  enum class DrawResult { eDrawn, eNoDraw, eNotEnoughGold, eNoCard };
  // Pays for and takes the next card; a plan entry that names no card of
  // the collection takes nothing and costs nothing.
  static DrawResult Draw(int32_t* cardId);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void UpdateCards();
  void OnClickCard(CardOneCtrl* tile);
  void OnClickUpgrade();

  ScrollIntCardCtrl* mScrollInt = nullptr;
  engine::Transform* cardparent = nullptr;
  CardInfoCtrl* mInfoCtrl = nullptr;
  CardUpgradeCtrl* mUpgradeCtrl = nullptr;
  CardWearCtrl* mWearCtrl = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  // The tiles the carousel holds views for, in card order.
  std::vector<CardOneCtrl*> mCards;

 private:
  void FillTile(int32_t index, CardOneCtrl* tile);
  void CollectTiles();
  CardOneCtrl* mShown = nullptr;
};
