/*
 * Draws one signed key count on three widgets that Start finds by path. SetProgress sends a count
 * from 1 up to the text bar and empties the fill, and shows 0 or less as a fill measured against
 * max. mBeforeKey keeps the count from the last change of sign, so the icon is not fetched again
 * at every update.
 */
#include "screens/currency/CurrencyKeyCtrl.h"

#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ProgressCtrl.h"
#include "ui/widgets/ProgressTextCtrl.h"

void CurrencyKeyCtrl::Start() {
  mProgressCtrl = hubparts::Part<ProgressCtrl>(transform(), "fg/ProgressBar");
  mProgressTextCtrl = hubparts::Part<ProgressTextCtrl>(transform(), "fg/ProgressTextBar");
  Image_Key = hubparts::Part<engine::Image>(transform(), "fg/Image/Image");
}

void CurrencyKeyCtrl::SetProgress(int32_t current, int32_t max) {
  if (max < 1) {
    Zek::link::SdkManager::Bugly_Report(
        "CurrencyKeyCtrl.cs", "SetProgress(" + std::to_string(current) + ", " + std::to_string(max) + ") is invalid!");
    return;
  }
  if (mProgressTextCtrl != nullptr) mProgressTextCtrl->SetMax(max);
  if (current >= 1) {
    if (mProgressTextCtrl != nullptr) mProgressTextCtrl->SetCurrent(current);
    if (mProgressCtrl != nullptr) mProgressCtrl->SetValue(0);
  } else {
    if (mProgressTextCtrl != nullptr) {
      // SetCurrent goes first so that the debt's number is the last text written: -3 of 20 reads 3
      // with a fill of 0.15.
      mProgressTextCtrl->SetCurrent(0);
      mProgressTextCtrl->SetText(std::to_string(-current));
    }
    if (mProgressCtrl != nullptr) mProgressCtrl->SetValue(static_cast<float>(-current) / static_cast<float>(max));
  }
  // The icon changes only when the sign does.
  if (static_cast<int64_t>(current) * mBeforeKey <= 0) {
    // A stored 0 makes the next product 0, so the call after it sets the sprite too.
    mBeforeKey = current;
    if (Image_Key != nullptr)
      Image_Key->SetSprite(SpriteManager::GetUICommon(current < 0 ? "Currency_Key2" : "Currency_Key"));
  }
}

namespace {
const bool kCurrencyKeyCtrlRegistered = [] {
  engine::ComponentTypes::Register<CurrencyKeyCtrl>("CurrencyKeyCtrl");
  return true;
}();
}  // namespace
