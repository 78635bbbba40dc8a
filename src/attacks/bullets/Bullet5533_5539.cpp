// Bullets 5533 and 5539.
#include "attacks/bullets/Bullet5533_5539.h"

#include "battle/GameLogic.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/TrailRenderer.h"
#include "weapons/BulletComponentType.h"

// Keeps a shard's trails from carrying over into its next life, and holds a drop's hit box shut
// until its delay has run. Bullet5533 gathers the trails under its model at init and clears them
// at deinit. Bullet5539 shuts its box at init, adds up frame time in OnUpdate and then opens the
// box.
void Bullet5533::OnInit() {
  trailRenderers.clear();
  if (mBulletModel != nullptr)
    trailRenderers = mBulletModel->gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true);
}

void Bullet5533::OnDeInit() {
  for (engine::TrailRenderer* trail : trailRenderers)
    if (trail != nullptr) trail->Clear();
  BulletBase::OnDeInit();
}

void Bullet5539::OnInit() {
  BoxEnable(false);
  attack_starttime = 0;
  GameLogic::PlayEffect(kDropEffect, mTransform->position());
  // A drop without capsules keeps a null collider and skips the radius.
  collider = capsuleList.empty() ? nullptr : capsuleList.front();
  if (collider != nullptr) collider->SetRadius(kRadius);
  isDoneAttack = false;
}

void Bullet5539::OnUpdate() {
  BulletBase::OnUpdate();
  attack_starttime += Zek::Util::Updater::delta();
  // The flag lets the box open once per life: with frames of 0.25 s and a delay of 0.75, the third
  // frame opens it.
  if (!isDoneAttack && attack_starttime >= attack_delay) {
    isDoneAttack = true;
    BoxEnable(true);
  }
}

namespace {
const bool kBullet5533_5539Registered = [] {
  RegisterBulletType<Bullet5533>("Bullet5533");
  RegisterBulletType<Bullet5539>("Bullet5539").Field("attack_delay", &Bullet5539::attack_delay);
  return true;
}();
}  // namespace
