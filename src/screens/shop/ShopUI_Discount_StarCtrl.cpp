/*
 * Waits out a random delay at scale zero, then starts one looping tween sequence. Update does the
 * waiting, and a set seq marks the wait as over; OnDestroy must end the sequence, which has no end
 * of its own.
 */
#include "screens/shop/ShopUI_Discount_StarCtrl.h"

#include "battle/GameLogic.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

void ShopUI_Discount_StarCtrl::Start() {
  transform()->SetLocalScale({0, 0, 0});
  // The lower bound is mended first because the upper one is measured against it: -1 and -2 become
  // 0 and 0.
  if (delaytime_min < 0) delaytime_min = 0;
  if (delaytime_max < delaytime_min) delaytime_max = delaytime_min;
  delaytime = GameLogic::Random(delaytime_min, delaytime_max);
}

void ShopUI_Discount_StarCtrl::Update() {
  // Without this test a new sequence would start on each frame after the delay.
  if (seq) return;
  delaytime -= engine::Time::deltaTime();
  if (delaytime > 0) return;
  engine::Transform* t = transform();
  seq = engine::Tweens::NewSequence();
  auto grow = engine::Tweens::Scale(t, 1.0f, 1.0f);
  grow->SetEase(engine::Ease::Linear);
  auto turn = engine::Tweens::LocalRotate(t, {0, 0, 180}, 1.0f, engine::RotateMode::FastBeyond360);
  turn->SetEase(engine::Ease::Linear);
  auto shrink = engine::Tweens::Scale(t, 0.0f, 1.0f);
  shrink->SetEase(engine::Ease::Linear);
  auto turnOn = engine::Tweens::LocalRotate(t, {0, 0, 360}, 1.0f, engine::RotateMode::FastBeyond360);
  turnOn->SetEase(engine::Ease::Linear);
  // Append starts a new step and Join runs beside it, so one round lasts 1 + 1 + 0.33 seconds.
  seq->Append(grow);
  seq->Join(turn);
  seq->Append(shrink);
  seq->Join(turnOn);
  seq->AppendInterval(0.33f);
  seq->SetLoops(-1);
}

void ShopUI_Discount_StarCtrl::OnDestroy() {
  // A sequence left running would go on changing the transform of a destroyed component.
  if (seq) seq->Kill();
  seq = nullptr;
}

namespace {
const bool kShopUI_Discount_StarCtrlRegistered = [] {
  engine::ComponentTypes::Register<ShopUI_Discount_StarCtrl>("ShopUI_Discount_StarCtrl")
      .Field("delaytime_min", &ShopUI_Discount_StarCtrl::delaytime_min)
      .Field("delaytime_max", &ShopUI_Discount_StarCtrl::delaytime_max);
  return true;
}();
}  // namespace
