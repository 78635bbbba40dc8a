/*
 * Puts the draw box into one of three states, chosen from the save at each UpdateUpgrade: neither
 * button nor notice when every card is at its maximum, the priced button when the player's level
 * is enough, or the notice with the level still needed. The notice is a component of its own that
 * sets its texts, measures them and hands the widths to Place, which is plain arithmetic. Both
 * Awake methods find the children by path, and later calls skip a child that was not found. The
 * button's click handler comes from CardUICtrl.
 */
#include "screens/card/CardUpgradeCtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"

namespace {
using hubparts::At;
using hubparts::Part;

// Objects with a RectTransform are moved by anchored position and others by local position; both
// ways put y at 0.
void PlaceAt(engine::Component* c, float x) {
  if (c == nullptr) return;
  if (auto* rect = c->gameObject()->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({x, 0});
  else
    c->transform()->SetLocalPosition({x, 0, 0});
}
}  // namespace

// With w1 = 100, levelWidth = 40, w2 = 60 and gap = 10, total is 220 and the centres are -60, 20
// and 80. The line then runs from -110 to 110, centred on 0.
CardUILevelLimitCtrl::Layout CardUILevelLimitCtrl::Place(float w1, float levelWidth, float w2, float gap) {
  const float total = w1 + levelWidth + w2 + 2 * gap;
  Layout l;
  l.info1 = w1 / 2 - total / 2;
  l.level = l.info1 + w1 / 2 + gap + levelWidth / 2;
  l.info2 = l.level + levelWidth / 2 + gap + w2 / 2;
  return l;
}

void CardUILevelLimitCtrl::Awake() {
  child = At(transform(), "child");
  levelrect = Part<engine::RectTransform>(transform(), "child/levelrect");
  Text_Level = Part<engine::Text>(transform(), "child/levelrect/Text_Level");
  Text_Info1 = Part<engine::Text>(transform(), "child/Text_Info1");
  Text_Info2 = Part<engine::Text>(transform(), "child/Text_Info2");
}

void CardUILevelLimitCtrl::Init(int32_t level) {
  if (Text_Level != nullptr) Text_Level->SetText(std::to_string(level));
  LanguageManager& lang = LanguageManager::Instance();
  if (Text_Info1 != nullptr) Text_Info1->SetText(lang.GetLanguageByTID("CardUI_UpgradeLevel1"));
  if (Text_Info2 != nullptr) Text_Info2->SetText(lang.GetLanguageByTID("CardUI_UpgradeLevel2"));
  // Measured only after the texts are set, because the width follows the translation. A missing
  // piece counts as 0 wide, but both gaps stay in the total.
  const float w1 = Text_Info1 != nullptr ? Text_Info1->preferredWidth() : 0;
  const float w2 = Text_Info2 != nullptr ? Text_Info2->preferredWidth() : 0;
  const float box = levelrect != nullptr ? levelrect->rect().width : 0;
  const Layout l = Place(w1, box, w2, interval);
  PlaceAt(Text_Info1, l.info1);
  PlaceAt(levelrect, l.level);
  PlaceAt(Text_Info2, l.info2);
}

// Switches the child, not this component's own object, which keeps its active state.
void CardUILevelLimitCtrl::Show(bool show) {
  if (child != nullptr) child->SetActive(show);
}

void CardUpgradeCtrl::Awake() {
  Text_UpgradeCount = Part<engine::Text>(transform(), "Text_UpgradeCount");
  mLevelLimitCtrl = Part<CardUILevelLimitCtrl>(transform(), "mLevelLimitCtrl");
  Button_Upgrade = Part<ButtonCtrl>(transform(), "Button_Upgrade");
  mGoldCtrl = Part<GoldTextCtrl>(transform(), "Button_Upgrade/mGoldCtrl");
  Text_UpgradeContent = Part<engine::Text>(transform(), "Button_Upgrade/Text_UpgradeContent");
  // UpdateUpgrade never writes the button's label, so it gets its first text here.
  OnLanguageChange();
}

void CardUpgradeCtrl::UpdateUpgrade() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // Written before the branches, so the count is current in all three states.
  if (Text_UpgradeCount != nullptr)
    Text_UpgradeCount->SetText(LanguageManager::Instance().GetLanguageByTID(
        "CardUI_UpgradeCount", {std::to_string(save.Card_GetRandomCount())}));
  auto show_button = [this](bool on) {
    if (Button_Upgrade != nullptr) Button_Upgrade->gameObject()->SetActive(on);
  };
  // Tested first, as in CardUICtrl::Draw, so no level or price is asked for once nothing is left
  // to draw.
  if (save.Card_GetAllMax()) {
    if (mLevelLimitCtrl != nullptr) mLevelLimitCtrl->Show(false);
    show_button(false);
    return;
  }
  const int32_t need = save.Card_GetNeedLevel();
  // The same comparison as in Draw, so the button appears just when the level allows a draw. At
  // level 8 with 10 needed, the button is hidden and the notice says 10.
  if (save.GetLevel() >= need) {
    if (mLevelLimitCtrl != nullptr) mLevelLimitCtrl->Show(false);
    show_button(true);
    if (mGoldCtrl != nullptr) {
      mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Gold));
      mGoldCtrl->SetValue(save.Card_GetRandomGold());
    }
    // The gold is not compared with the price here: the button stays enabled, and a tap without
    // enough gold is answered by the tip in CardUICtrl::OnClickUpgrade.
    if (Button_Upgrade != nullptr) Button_Upgrade->SetEnable(true);
  } else {
    if (mLevelLimitCtrl != nullptr) {
      mLevelLimitCtrl->Show(true);
      mLevelLimitCtrl->Init(need);
    }
    show_button(false);
  }
}

void CardUpgradeCtrl::OnLanguageChange() {
  if (Text_UpgradeContent != nullptr)
    Text_UpgradeContent->SetText(LanguageManager::Instance().GetLanguageByTID("CardUI_Upgrade"));
}

namespace {
const bool kCardUpgradeCtrlRegistered = [] {
  engine::ComponentTypes::Register<CardUILevelLimitCtrl>("CardUILevelLimitCtrl")
      .Field("interval", &CardUILevelLimitCtrl::interval);
  engine::ComponentTypes::Register<CardUpgradeCtrl>("CardUpgradeCtrl");
  return true;
}();
}  // namespace
