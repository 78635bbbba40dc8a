/*
 * Finds the dial's parts by fixed paths below the object, then draws the fill, the arrow and the
 * time from the values handed to Refresh. It keeps no clock of its own, so the owner calls Refresh
 * again as time passes. A part that is not found stays null and is skipped.
 */
#include "ui/widgets/CountDownCtrl.h"

#include <cmath>
#include <cstdint>

#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {
template <class T>
T* CountDownPart(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void CountDownCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child")) child = t->gameObject();
  Image_Fill = CountDownPart<engine::Image>(this, "child/Image_Fill");
  Text_Time = CountDownPart<engine::Text>(this, "child/Text_Time");
  Image_Arrow = CountDownPart<engine::Image>(this, "child/Image_Arrow");
}

void CountDownCtrl::Show(bool show) {
  // bShow starts as true, so a first Show(true) leaves the child as the template has it.
  if (show == bShow) return;
  bShow = show;
  if (child != nullptr) child->SetActive(show);
}

// Fractions are dropped and negative times count as 0. The two largest units are shown: 90061 s
// gives 1 day and 1 hour, 3599.9 s gives 59 minutes and 59 seconds.
std::string CountDownCtrl::TimeText(double seconds) {
  const int64_t total = seconds > 0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
  const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
  LanguageManager& language = LanguageManager::Instance();
  if (days >= 1) return language.GetLanguageByTID("倒计时_dh", {std::to_string(days), std::to_string(hours)});
  if (total >= 3600) return language.GetLanguageByTID("倒计时_hm", {std::to_string(hours), std::to_string(minutes)});
  if (total >= 60) return language.GetLanguageByTID("倒计时_ms", {std::to_string(minutes), std::to_string(secs)});
  return language.GetLanguageByTID("倒计时_s", {std::to_string(secs)});
}

void CountDownCtrl::Refresh(double time, float percent) {
  if (Image_Fill != nullptr) Image_Fill->SetFillAmount(percent);
  // The arrow makes one full turn over the dial: 90 degrees at 0, -90 at 0.5 and -270 at 1.
  if (Image_Arrow != nullptr) Image_Arrow->transform()->SetLocalEulerAngles({0, 0, 90 - percent * 360});
  timestring = TimeText(time);
  if (Text_Time != nullptr) Text_Time->SetText(timestring);
}

namespace {
const bool kCountDownCtrlRegistered = [] {
  engine::ComponentTypes::Register<CountDownCtrl>("CountDownCtrl");
  return true;
}();
}  // namespace
