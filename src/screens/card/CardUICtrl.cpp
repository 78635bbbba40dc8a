/*
 * Runs the cards window from its first wiring to the result of a draw. OnInit finds the child
 * widgets and hooks up their callbacks; after that, UpdateCards is the common refresh for opening
 * the window and for a draw that gave a card or found none. It sizes the carousel, which calls
 * back into FillTile for its tiles, then collects those tiles and refreshes the draw box and the
 * wear strip. mShown holds the tile the info bubble describes and is reset wherever the bubble is
 * hidden. The static Draw does the work on the save and touches no widget, so OnClickUpgrade turns
 * its result into tips, refreshes and the level-up window.
 */
#include "screens/card/CardUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/cards/CardData.h"
#include "screens/card/CardInfoCtrl.h"
#include "screens/card/CardLevelUpUICtrl.h"
#include "screens/card/CardOneCtrl.h"
#include "screens/card/CardUpgradeCtrl.h"
#include "screens/card/CardWearCtrl.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
}  // namespace

// The level, price and plan entry are all checked before Use_Gold, so gold is spent only with a
// usable entry in hand. With a price of 100 and 99 gold the result is eNotEnoughGold and the plan
// is not even asked. cardId may be null and is written only for eDrawn.
CardUICtrl::DrawResult CardUICtrl::Draw(int32_t* cardId) {
  if (!LocalSave::HasInstance()) return DrawResult::eNoDraw;
  LocalSave& save = LocalSave::Instance();
  if (save.Card_GetAllMax() || save.GetLevel() < save.Card_GetNeedLevel()) return DrawResult::eNoDraw;
  const int32_t price = save.Card_GetRandomGold();
  if (save.GetGold() < price) return DrawResult::eNotEnoughGold;
  const auto entry = save.Card_GetRandomOnly();
  // A temporary card built from the entry's id shows whether that id has a data row. This has to
  // come before the payment, because nothing below gives gold back.
  if (!entry || LocalSaveParts::CardOne(entry->id, 0).data() == nullptr) {
    Zek::link::SdkManager::Bugly_Report("CardUICtrl",
                                        entry ? "the draw plan names " + std::to_string(entry->id) + ", not a card"
                                              : std::string("the draw plan gives no card"));
    return DrawResult::eNoCard;
  }
  // The payment can still be refused here, and the card is handed over only after it went through.
  if (!save.Use_Gold(price)) return DrawResult::eNotEnoughGold;
  LocalSaveParts::CardOne* card = save.Card_ReceiveCard(*entry);
  save.GetCardSucceed();
  if (card == nullptr) return DrawResult::eNoCard;
  if (cardId != nullptr) *cardId = card->CardID;
  return DrawResult::eDrawn;
}

void CardUICtrl::OnInit() {
  mScrollInt = Part<ScrollIntCardCtrl>(transform(), "mScrollInt");
  if (engine::GameObject* o = At(transform(), "mScrollInt/Content/mScrollChild")) cardparent = o->transform();
  mInfoCtrl = Part<CardInfoCtrl>(transform(), "mInfoCtrl");
  mUpgradeCtrl = Part<CardUpgradeCtrl>(transform(), "mUpgradeCtrl");
  mWearCtrl = Part<CardWearCtrl>(transform(), "mWearCtrl");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Card); };
  // Button_Upgrade is filled in by CardUpgradeCtrl::Awake, so the handler can be attached only if
  // that has already run.
  if (mUpgradeCtrl != nullptr && mUpgradeCtrl->Button_Upgrade != nullptr)
    mUpgradeCtrl->Button_Upgrade->onClick = [this] { OnClickUpgrade(); };
  // A loaded copyItem marks the carousel as set up, so a repeated OnInit does not wire it again.
  if (mScrollInt != nullptr && !mScrollInt->copyItem) {
    // The carousel keeps these callbacks, so they hold a Ref and test it at each call instead of
    // relying on the window still being there.
    engine::Ref<CardUICtrl> self(this);
    mScrollInt->m_Content = Part<engine::RectTransform>(transform(), "mScrollInt/Content");
    mScrollInt->mScrollChild =
        cardparent != nullptr ? cardparent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    mScrollInt->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(kCardTemplate);
    mScrollInt->OnUpdateOne = [self](int32_t index, CardOneCtrl* tile) {
      if (CardUICtrl* c = self.Get()) c->FillTile(index, tile);
    };
    // After each scale pass the tiles held may have changed.
    mScrollInt->OnUpdateSize = [self](int32_t, CardOneCtrl*) {
      if (CardUICtrl* c = self.Get()) c->CollectTiles();
    };
  }
}

void CardUICtrl::OnOpen() {
  OnLanguageChange();
  if (mInfoCtrl != nullptr) mInfoCtrl->Show(false);
  mShown = nullptr;
  UpdateCards();
}

// mCards and mShown are plain pointers to the carousel's tiles, so they are dropped together with
// DeInit.
void CardUICtrl::OnClose() {
  if (mScrollInt != nullptr) mScrollInt->DeInit();
  mCards.clear();
  mShown = nullptr;
}

void CardUICtrl::OnLanguageChange() {
  if (engine::Text* title = Part<engine::Text>(transform(), "Title"))
    title->SetText(LanguageManager::Instance().GetLanguageByTID("CardUI_Title"));
}

// The order matters: the card data is initialised before its cards are counted, and the carousel
// is filled before CollectTiles reads its mList.
void CardUICtrl::UpdateCards() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  if (save.mCardData) save.mCardData->Init();
  if (mScrollInt != nullptr) mScrollInt->Init(static_cast<int32_t>(save.GetCards().size()));
  CollectTiles();
  if (mUpgradeCtrl != nullptr) mUpgradeCtrl->UpdateUpgrade();
  if (mWearCtrl != nullptr) mWearCtrl->UpdateUI();
}

// The index is tested against the collection as it is now: with 12 cards, 0 to 11 fill a tile and
// 12 is ignored.
void CardUICtrl::FillTile(int32_t index, CardOneCtrl* tile) {
  const std::vector<LocalSaveParts::CardOne>& cards = LocalSave::Instance().GetCards();
  if (tile == nullptr || index < 0 || index >= static_cast<int32_t>(cards.size())) return;
  // A pooled tile may come back for another card: the bubble lets go of it.
  if (tile == mShown && mInfoCtrl != nullptr) {
    mInfoCtrl->Show(false);
    mShown = nullptr;
  }
  tile->Event_Click = [this](CardOneCtrl* t) { OnClickCard(t); };
  tile->InitCard(cards[static_cast<size_t>(index)]);
}

// Entries without a tile are skipped, so a position in mCards is not a card index: if the first
// two entries have no tile, mCards[0] belongs to the third.
void CardUICtrl::CollectTiles() {
  mCards.clear();
  if (mScrollInt == nullptr) return;
  for (const auto& data : mScrollInt->mList)
    if (data.one != nullptr) mCards.push_back(data.one);
}

// A second tap on the same tile folds the bubble; a tap on another tile moves the bubble there
// without hiding it first.
void CardUICtrl::OnClickCard(CardOneCtrl* tile) {
  if (mInfoCtrl == nullptr) return;
  if (tile == mShown) {
    mInfoCtrl->Show(false);
    mShown = nullptr;
    return;
  }
  mShown = tile;
  mInfoCtrl->Show(true);
  mInfoCtrl->Init(tile);
}

void CardUICtrl::OnClickUpgrade() {
  int32_t cardId = 0;
  switch (Draw(&cardId)) {
    case DrawResult::eDrawn:
      break;
    case DrawResult::eNotEnoughGold:
      TipsUIManager::Instance().Show(ETips::Tips_GoldNotEnough);
      return;
    case DrawResult::eNoCard:
      TipsUIManager::Instance().Show(LanguageManager::Instance().GetLanguageByTID("CardUI_NoCard"));
      UpdateCards();
      return;
    case DrawResult::eNoDraw:
      return;
  }
  // Only eDrawn gets this far. The bubble is hidden before the refresh, since the draw may have
  // changed the card it describes.
  if (mInfoCtrl != nullptr) mInfoCtrl->Show(false);
  mShown = nullptr;
  UpdateCards();
  // Draw gives back an id, not a pointer, so the card is looked up after UpdateCards has
  // initialised the card data again.
  const LocalSaveParts::CardOne* card = LocalSave::Instance().GetCardByID(cardId);
  if (card == nullptr) return;
  engine::Ref<CardUICtrl> self(this);
  CardLevelUpUICtrl::Show(*card, [self] {
    if (CardUICtrl* c = self.Get()) c->UpdateCards();
  });
}

UI_REGISTER_MEDIATOR(CardModuleMediator)

namespace {
// Initialising this constant runs the lambda, which registers both types under their names at
// start-up; the value itself carries nothing.
const bool kCardUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ScrollIntCardCtrl>("ScrollIntCardCtrl");
  engine::ComponentTypes::Register<CardUICtrl>("CardUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
