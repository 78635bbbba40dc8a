// The standalone timed chest item: its title and price by index, and the
// first item's timed free opening with its per-frame countdown.
#include "screens/chest/ShopItemDiamondBox.h"

#include <cmath>
#include <string>

#include "framework/data/GameConfig.h"
#include "framework/data/LanguageManager.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/CountDownCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"

namespace {
std::string TimedBoxTid(const std::string& id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
void TimedBoxShow(engine::Component* c, bool show) {
  if (c != nullptr) c->gameObject()->SetActive(show);
}
}  // namespace

void ShopItemDiamondBox::Awake() {
  Text_Title = hubparts::Part<engine::Text>(transform(), "Text_Title");
  Text_Free = hubparts::Part<engine::Text>(transform(), "Button_Get/Text_Free");
  Image_BG = hubparts::Part<engine::Image>(transform(), "Image_BG");
  Button_Get = hubparts::Part<ButtonCtrl>(transform(), "Button_Get");
  Image_Icon = hubparts::Part<engine::Image>(transform(), "Image_Icon");
  mGoldCtrl = hubparts::Part<GoldTextCtrl>(transform(), "Button_Get/Gold");
  mCountDownCtrl = hubparts::Part<CountDownCtrl>(transform(), "CountDown");
  if (Button_Get != nullptr)
    Button_Get->onClick = [this] {
      if (OnClickButton) OnClickButton(mIndex, this);
    };
  // Read once per item. While it is zero or less, Update returns before it would divide by it.
  PerTime = GameConfig::GetTimeBoxTime(mBoxType);
}

void ShopItemDiamondBox::Init(int32_t index) {
  mIndex = index;
  if (Text_Title != nullptr) Text_Title->SetText(TimedBoxTid("商店_宝箱" + std::to_string(index)));
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    // Index 0 costs 600, index 1 costs 5000 and index 2 costs 9400.
    mGoldCtrl->SetValue(PriceOf(index));
  }
  if (!HasFree()) {
    // Only the first item opens for free: the others show their price.
    TimedBoxShow(Text_Free, false);
    TimedBoxShow(mGoldCtrl, true);
    if (mCountDownCtrl != nullptr) mCountDownCtrl->Show(false);
    return;
  }
  UpdateBox();
}

void ShopItemDiamondBox::UpdateBox() {
  if (!HasFree() || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // The saved start replaces the local one, so a new start has to be saved before this method is
  // called.
  mStartTime = save.GetTimeBoxTime(mBoxType);
  const bool timed = save.GetTimeBoxCount(mBoxType) > 0;
  FreeShow(timed);
  if (mCountDownCtrl != nullptr) mCountDownCtrl->Show(!timed);
}

void ShopItemDiamondBox::FreeShow(bool show) {
  // Update calls this every frame, so an unchanged state ends here before any object, colour or
  // text is touched.
  if (show == bFreeShow || Text_Free == nullptr) return;
  bFreeShow = show;
  TimedBoxShow(Text_Free, show);
  TimedBoxShow(mGoldCtrl, !show);
  if (Image_BG != nullptr) Image_BG->SetColor(show ? engine::Color::Yellow() : engine::Color::White());
  if (show) Text_Free->SetText(TimedBoxTid("商店_免费抽取"));
}

bool ShopItemDiamondBox::GetCanFree() const {
  return HasFree() && LocalSave::HasInstance() && LocalSave::Instance().GetTimeBoxCount(mBoxType) > 0;
}

void ShopItemDiamondBox::Update() {
  if (!HasFree() || !LocalSave::HasInstance() || PerTime <= 0) return;
  LocalSave& save = LocalSave::Instance();
  // At the cap no period is counted: the countdown goes and the free look stays until an opening
  // is spent.
  if (save.IsTimeBoxMax(mBoxType)) {
    if (mCountDownCtrl != nullptr) mCountDownCtrl->Show(false);
    FreeShow(true);
    return;
  }
  FreeShow(false);
  if (mCountDownCtrl != nullptr) mCountDownCtrl->Show(true);
  currenttime = Zek::Util::Utils::GetTimeStamp();
  // Whole periods since the saved start, cut toward zero. With a period of 3600 and 9000 seconds
  // gone, 2.5 becomes 2.
  count = static_cast<int32_t>(std::trunc(static_cast<double>(currenttime - mStartTime) / PerTime));
  if (count >= 1) {
    save.Modify_TimeBoxCount(mBoxType, count, false);
    // The start moves by whole periods, not to the current time, so the remainder is kept: in that
    // example it moves by 7200 and 1800 seconds already count toward the next opening. The cast
    // makes the product 64 bits wide.
    mStartTime += static_cast<int64_t>(count) * PerTime;
    save.SetTimeBoxTime(mBoxType, mStartTime);
    // Has to follow SetTimeBoxTime, as it reads the start back from the save; with the old start
    // the same periods would be counted again.
    UpdateBox();
    return;
  }
  // With 900 of 3600 seconds gone, 2700 are left and the elapsed share passed to Refresh is 1 -
  // 2700/3600 = 0.25.
  last = mStartTime + PerTime - currenttime;
  if (mCountDownCtrl != nullptr) {
    // The period and the time left are both in seconds.
    mCountDownCtrl->Refresh(static_cast<double>(last), 1.0f - static_cast<float>(last) / PerTime);
    if (mCountDownCtrl->Text_Time != nullptr)
      mCountDownCtrl->Text_Time->SetText(TimedBoxTid("diamondbox1_freetime", {mCountDownCtrl->GetTimeString()}));
  }
}

namespace {
// Runs during static initialisation and registers the class under its name.
const bool kTimedBoxRegistered = [] {
  engine::ComponentTypes::Register<ShopItemDiamondBox>("ShopItemDiamondBox");
  return true;
}();
}  // namespace
