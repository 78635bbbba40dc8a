/*
 * Offers chests on buttons, each opened either for gold or free once its waiting period has run
 * out. Init gives a button its chest type, price and period; Update then compares the saved start
 * time with the clock and switches the labels. A click looks up the chest's row, settles free or
 * gold, leaves an offer with ModeChest and only then asks for the drop through Lua. Opening again
 * goes through the static Retry, which needs no button and prices by the number of openings so
 * far.
 */
#include "screens/chest/BoxChooseUICtrl.h"

#include <algorithm>

#include "framework/data/GameConfig.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/chest/ModeChest.h"
#include "screens/chest/ShopItemDiamondBoxBase.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
std::string Tid(const std::string& id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
// The chests the window offers, in button order.
constexpr int32_t kOffered[] = {1026, 1023};
constexpr int32_t kSourceNormal = 3, kSourceLarge = 4;

// What a chest of that type is for window 40: its source, its prices by
// open count and a retry at the next count.
ModeChest::Offer ChestOffer(int32_t type, const ShopItemDiamondBoxBase::Row& row, int32_t count) {
  ModeChest::Offer offer;
  offer.source = type == 1023 ? kSourceLarge : kSourceNormal;
  offer.boxtype = type;
  offer.diamonds = row.Price1;
  offer.count = count;
  // Captures plain numbers, not the button, so the retry still works after this window and its
  // buttons are gone.
  offer.retry = [type, count] { BoxChooseButtonCtrl::Retry(type, count); };
  return offer;
}
}  // namespace

// ---- One chest button -------------------------------------------------------------------------

void BoxChooseButtonCtrl::Awake() {
  Text_Get = Part<engine::Text>(transform(), "Button/fg/Text_Get");
  Text_FreeGet = Part<engine::Text>(transform(), "Button/fg/Text_FreeGet");
  Text_FreeTime = Part<engine::Text>(transform(), "Button/Text_FreeTime");
  mGoldCtrl = Part<GoldTextCtrl>(transform(), "Button/fg/ResourceText");
  mButton = Part<ButtonCtrl>(transform(), "Button");
  if (mButton != nullptr) mButton->onClick = [this] { OnClickButton(); };
}

void BoxChooseButtonCtrl::Init(int32_t type) {
  chooseType = type;
  bInit = true;
  if (Text_Get != nullptr)
    Text_Get->SetText(Tid(type == 1023 || type == 1026 ? "BoxChoose_Name1" : "BoxChoose_Name10"));
  // The price is kept in the button, and a click charges by this copy, so the player pays the
  // figure that was shown.
  needgold = GameConfig::GetBoxChooseGold(type);
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Gold));
    mGoldCtrl->SetValue(needgold);
  }
  // Starts with the gold price alone; the countdown or the free label appears with the first
  // Update that finds the box below its maximum.
  SetTextGetShow(false);
  SetFreeTimeShow(false);
  SetGoldShow(true);
  needtime = GameConfig::GetBoxChooseTime(type);
  UpdateBoxChooseTime();
}

void BoxChooseButtonCtrl::OnClickButton() {
  if (!bInit || !LocalSave::HasInstance()) return;
  const ShopItemDiamondBoxBase::Row row = ShopItemDiamondBoxBase::ChestRow(chooseType);
  // A chest without a row has no drop to ask for, so the click ends here before any offer is made.
  if (!row.found) {
    Zek::link::SdkManager::Bugly_Report("BoxChooseButtonCtrl", "no chest row for box " + std::to_string(chooseType));
    return;
  }
  LocalSave& save = LocalSave::Instance();
  ModeChest::Offer offer = ChestOffer(chooseType, row, 1);
  // The period ran out while nothing counted it: its opening is there now.
  if (save.GetTimeBoxCount(chooseType) <= 0 && needtime + localtime - Zek::Util::Utils::GetTimeStamp() < 1)
    save.Modify_TimeBoxCount(chooseType, 1, false);
  // A stored free opening goes before gold: the price is neither checked nor put in the offer
  // while one is left.
  if (save.GetTimeBoxCount(chooseType) > 0) {
    offer.freeOpening = true;
  } else {
    // A refused check leaves before Expect, so no offer stays behind for a chest that is not
    // opened.
    if (!ShopItemDiamondBoxBase::CheckCanOpen(1, needgold)) return;
    offer.gold = needgold;
  }
  // The offer must be in place before the drop is requested, since it describes the opening that
  // the request starts. It is moved away here and must not be read afterwards.
  ModeChest::Expect(std::move(offer));
  // The message is JSON built by hand, in the form {"funcid":N,"drop":M}; both values are numbers,
  // so nothing needs escaping.
  LuaClient::loadLuaFunc("{\"funcid\":" + std::to_string(kPickMessage) + ",\"drop\":" + std::to_string(row.SingleDrop) +
                         "}");
}

// The count is that of the opening just made, and the new offer carries count + 1, so each further
// retry moves one step along the prices.
void BoxChooseButtonCtrl::Retry(int32_t type, int32_t count) {
  const ShopItemDiamondBoxBase::Row row = ShopItemDiamondBoxBase::ChestRow(type);
  if (!row.found || !LocalSave::HasInstance()) return;
  ModeChest::Offer offer = ChestOffer(type, row, count + 1);
  // With prices 80, 100 and 120, count 1 picks 100 and count 5 stays at the last, 120. A negative
  // count is raised to 0 before the cast, which would otherwise turn it into a huge index; an
  // empty list gives price 0 below.
  const size_t at = std::min(static_cast<size_t>(std::max(count, 0)), row.Price1.empty() ? 0 : row.Price1.size() - 1);
  offer.diamond = row.Price1.empty() ? 0 : row.Price1[at];
  offer.reopen = true;
  ModeChest::Expect(std::move(offer));
  LocalSave::Instance().ExcuteModeChest(row.SingleDrop);
}

// Keeps a copy of the saved start time, so the frame update and the click work from the same
// moment.
void BoxChooseButtonCtrl::UpdateBoxChooseTime() { localtime = LocalSave::Instance().GetTimeBoxTime(chooseType); }

void BoxChooseButtonCtrl::Update() {
  if (!bInit || !LocalSave::HasInstance() || LocalSave::Instance().IsTimeBoxMax(chooseType)) return;
  // Start plus period minus now. With start 1000 and period 600, a clock of 1540 leaves 60
  // seconds, and at 1600 the result is 0 and the opening is free.
  const int64_t remaining = needtime + localtime - Zek::Util::Utils::GetTimeStamp();
  if (remaining < 1) {
    SetTextGetShow(true);
    SetFreeTimeShow(false);
    SetGoldShow(false);
    return;
  }
  // The period and the clock are whole seconds here.
  if (Text_FreeTime != nullptr)
    Text_FreeTime->SetText(Tid("BoxChoose_FreeTime", {Zek::Util::Utils::GetSecond3String(remaining)}));
  // While the period runs, the countdown and the gold price show together, since the chest can
  // still be bought.
  SetTextGetShow(false);
  SetFreeTimeShow(true);
  SetGoldShow(true);
}

// Update calls these three setters every frame; comparing with the remembered flag keeps SetActive
// to real changes. For this to hold, the labels should be switched only through the setters.
void BoxChooseButtonCtrl::SetTextGetShow(bool show) {
  if (show == textgetshow) return;
  textgetshow = show;
  if (Text_FreeGet != nullptr) Text_FreeGet->gameObject()->SetActive(show);
}

void BoxChooseButtonCtrl::SetFreeTimeShow(bool show) {
  if (show == freetimeshow) return;
  freetimeshow = show;
  if (Text_FreeTime != nullptr) Text_FreeTime->gameObject()->SetActive(show);
}

void BoxChooseButtonCtrl::SetGoldShow(bool show) {
  if (show == goldshow) return;
  goldshow = show;
  if (mGoldCtrl != nullptr) mGoldCtrl->gameObject()->SetActive(show);
}

// ---- The window -------------------------------------------------------------------------------

void BoxChooseUICtrl::OnInit() {
  mWindowID = WindowID::WindowID_BoxChoose;
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(transform(), "Button_Shadow");
  for (ButtonCtrl* b : {Button_Close, Button_Shadow})
    if (b != nullptr) b->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxChoose); };
  // Emptied first, so running the set-up again does not list the same buttons twice.
  mButtons.clear();
  // The order of the children decides which chest a button gets; children without the button
  // component are passed over and take no place.
  if (engine::Transform* list = transform()->Find("list"))
    for (size_t i = 0; i < list->childCount(); ++i)
      if (auto* button = list->GetChild(i)->gameObject()->GetComponent<BoxChooseButtonCtrl>())
        mButtons.push_back(button);
  OnLanguageChange();
}

void BoxChooseUICtrl::OnOpen() {
  // Pairs buttons and chests up to the shorter list: the first button gets 1026, the second 1023,
  // and a further one gets no chest.
  for (size_t i = 0; i < mButtons.size() && i < std::size(kOffered); ++i) mButtons[i]->Init(kOffered[i]);
}

// Renews only the title; the button captions are written in Init and follow at the next opening.
void BoxChooseUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(Tid("宝箱_标题"));
}

UI_REGISTER_MEDIATOR(BoxChooseMediator)

namespace {
const bool kBoxChooseUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxChooseButtonCtrl>("BoxChooseButtonCtrl");
  // Exposes the base class's bInitSize as a named field, so a template can set it.
  engine::ComponentTypes::Register<BoxChooseUICtrl>("BoxChooseUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
