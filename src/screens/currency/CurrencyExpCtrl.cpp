/*
 * Passes experience amounts on to the text bar, which is looked up in Start, so a valid call made
 * earlier changes nothing.
 */
#include "screens/currency/CurrencyExpCtrl.h"

#include <string>

#include "framework/links/SdkManager.h"
#include "platform/res/ComponentTypes.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ProgressTextCtrl.h"

void CurrencyExpCtrl::Start() {
  mProgressTextCtrl = hubparts::Part<ProgressTextCtrl>(transform(), "fg/ProgressTextBar");
}

void CurrencyExpCtrl::SetProgress(int32_t current, int32_t max) {
  // A max of 0 or less is reported and the bar keeps its last values; SetProgress(5, 0) takes this
  // way.
  if (max < 1) {
    Zek::link::SdkManager::Bugly_Report(
        "CurrencyExpCtrl.cs", "SetProgress(" + std::to_string(current) + ", " + std::to_string(max) + ") is invalid!");
    return;
  }
  if (mProgressTextCtrl == nullptr) return;
  mProgressTextCtrl->SetMax(max);
  mProgressTextCtrl->SetCurrent(current);
}

namespace {
const bool kCurrencyExpCtrlRegistered = [] {
  engine::ComponentTypes::Register<CurrencyExpCtrl>("CurrencyExpCtrl");
  return true;
}();
}  // namespace
