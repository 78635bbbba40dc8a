// One skill tip's timeline.
#include "ui/window/TipsCtrl.h"

#include "battle/GameLogic.h"
#include "battle/HoldManager.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "ui/window/TipsManager.h"

void TipsCtrl::Awake() {
  // Yields null for a missing node or component, which is why the later uses test their pointers.
  auto text = [this](const char* path) -> engine::Text* {
    engine::Transform* t = transform()->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  };
  text1 = text("Image_BG/Text1");
  text2 = text("Image_BG/Text2");
  ani = GetComponent<engine::LegacyAnimation>();
}

void TipsCtrl::OnEnable() {
  if (ani != nullptr) ani->SetEnabled(true);
}

void TipsCtrl::OnDisable() {
  if (ani != nullptr) ani->SetEnabled(false);
}

void TipsCtrl::Init(const std::string& value1, const std::string& value2) {
  if (text1 != nullptr) text1->SetText(value1);
  if (text2 != nullptr) text2->SetText(value2);
  // The object is reused through the effect pool, so the clock and all three flags start over
  // here. Clearing bEnded is what lets Update run; until the first Init it returns at once.
  time = 0;
  bPlayMiss = false;
  bCanShowNext = false;
  bEnded = false;
  if (ani != nullptr) ani->Play("TipsOne");
  if (SoundManager* sound = SoundManager::Instance) sound->PlayUI(kShowSound);
}

void TipsCtrl::Update() {
  if (bEnded) return;
  time += Zek::Util::Updater::delta();
  // The flags make each step happen once per showing. The tests are separate, so one long frame
  // that takes time from 2.9 to 3.6 runs all three steps, in order.
  if (!bPlayMiss && time >= kMissTime) {
    bPlayMiss = true;
    if (ani != nullptr) ani->Play("TipsOne_Miss");
  }
  if (!bCanShowNext && time >= kNextTime) {
    bCanShowNext = true;
    // The next tip is taken from the pool while this one is still out, so the two overlap for
    // about 0.3 s.
    TipsManager::Instance().CanShowNext();
  }
  if (time >= kEndTime) {
    bEnded = true;
    TipsManager::Instance().Cache(gameObject());
  }
}

namespace {
const bool kTipsCtrlRegistered = [] {
  engine::ComponentTypes::Register<TipsCtrl>("TipsCtrl");
  return true;
}();
}  // namespace
