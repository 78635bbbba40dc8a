// The cup game panel's tries, picks and label.
#include "side_modes/GameThreeUICtrl.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/ButtonCtrl.h"

void GameThreeUICtrl::Awake() {
  // 1. The panel's parts; every cup button starts disabled.
  engine::Ref<GameThreeUICtrl> self(this);
  for (int32_t i = 0; i < 3; ++i) {
    engine::Transform* cup = transform()->Find("child/three/" + std::to_string(i));
    if (cup == nullptr) continue;
    list.push_back(cup);
    animationlist.push_back(cup->gameObject()->GetComponent<engine::LegacyAnimation>());
    shadowlist.push_back(transform()->Find("child/three/shadow" + std::to_string(i)));
    engine::Transform* button = cup->Find("cup");
    ButtonCtrl* b = button != nullptr ? button->gameObject()->GetComponent<ButtonCtrl>() : nullptr;
    if (b != nullptr)
      b->onClick = [self, cup] {
        if (GameThreeUICtrl* c = self.Get()) c->OnClick(cup);
      };
    buttonlist.push_back(b);
    listpos.push_back(cup->localPosition());
  }
  ButtonEnable(false);
  if (engine::Transform* label = transform()->Find("Title/Text_Content_Count"))
    textcontentcount = label->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* ball = transform()->Find("child/three/sieve")) sieve = ball->gameObject();
}

void GameThreeUICtrl::Update() {
  // Both queues step here on the unscaled clock rather than on the per-frame
  // driver, which stands still while the game is paused: the game must play
  // while it holds the battle paused.
  ctrl.OnUpdate(0);
  action1.OnUpdate(0);
  // The cups' wobble plays on the scaled clock, which stands while the game
  // is paused: it is moved on here by the real frame time instead.
  if (engine::Time::timeScale() == 0)
    for (engine::LegacyAnimation* a : animationlist)
      if (a != nullptr && a->IsPlaying(kWobble)) a->Advance(engine::Time::unscaledDeltaTime());
}

void GameThreeUICtrl::SetCount(int32_t value) {
  count = value;
  UpdateCountUI();
}

void GameThreeUICtrl::UpdateCountUI() {
  // 4. The tries left.
  if (textcontentcount == nullptr) return;
  textcontentcount->SetText(LanguageManager::Instance().GetLanguageByTID("剩余次数", {}) + " : " +
                            std::to_string(count));
}

void GameThreeUICtrl::DoAction() {
  // 6. A try, after a pause.
  action1.ActionClear();
  engine::Ref<GameThreeUICtrl> self(this);
  action1.AddActionIgnoreWaitDelegate(kTryPause, [self] {
    if (GameThreeUICtrl* c = self.Get()) c->DoActionMust();
  });
}

void GameThreeUICtrl::DoActionMust() {
  for (size_t i = 0; i < list.size() && i < listpos.size(); ++i) list[i]->SetLocalPosition(listpos[i]);
  for (size_t i = 0; i < shadowlist.size() && i < listpos.size(); ++i) {
    if (shadowlist[i] == nullptr) continue;
    const engine::Vector3 p = shadowlist[i]->localPosition();
    shadowlist[i]->SetLocalPosition({listpos[i].x, p.y, p.z});
  }
  if (sieve != nullptr) sieve->transform()->SetLocalPosition({0, 0, 0});
  engine::Ref<GameThreeUICtrl> self(this);
  ctrl.DoAction(list, shadowlist, sieve, [self] {
    if (GameThreeUICtrl* c = self.Get()) c->ActionEnd();
  });
}

void GameThreeUICtrl::ActionEnd() {
  engine::Log::Info("cup game: pick a cup");
  ButtonEnable(true);
  CupRotatePlay(true);
}

void GameThreeUICtrl::ButtonEnable(bool enable) {
  for (ButtonCtrl* b : buttonlist)
    if (b != nullptr) b->SetEnable(enable);
}

void GameThreeUICtrl::CupRotatePlay(bool play) {
  for (engine::LegacyAnimation* a : animationlist) {
    if (a == nullptr) continue;
    if (play) {
      a->Play(kWobble);
    } else {
      a->Stop();
    }
  }
}

void GameThreeUICtrl::OnClick(engine::Transform* cup) {
  // 8. A pick.
  ButtonEnable(false);
  CupRotatePlay(false);
  engine::Ref<GameThreeUICtrl> self(this);
  ctrl.OnClickOne(cup, sieve != nullptr ? sieve->transform() : nullptr, [self](bool right) {
    if (GameThreeUICtrl* c = self.Get()) c->OnClickEnd(right);
  });
}

void GameThreeUICtrl::OnClickEnd(bool right) {
  // 9. After the pick.
  engine::Log::Info(std::string("result ") + (right ? "True" : "False"));
  --count;
  UpdateCountUI();
  if (count < 1) {
    if (mCallback) mCallback();
  } else {
    DoAction();
  }
}

void GameThreeUICtrl::RemoveAction() {
  ctrl.ActionClear();
  action1.ActionClear();
}

namespace {
const bool kGameThreeUICtrlRegistered = [] {
  engine::ComponentTypes::Register<GameThreeUICtrl>("GameThreeUICtrl");
  return true;
}();
}  // namespace
