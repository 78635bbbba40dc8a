// Move 1025: the ring walk seeding homing bullets.
#include "ai_moves/AIMove1025.h"
#include "ai_moves/AIMoveRegistry.h"

#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {
constexpr int32_t kSeedBullet = 5015;
}  // namespace

void AIMove1025::OnUpdate() {
  if (Step()) SteerCtrl();
}

// A homing bullet 0.4 above the node, unrotated, aimed at the hero.
void AIMove1025::CreateBullet(engine::Vector3 p) {
  BulletBase* b = BulletPools::Bullet().CreateBullet(Entity(), kSeedBullet, engine::Vector3(p.x, p.y + 0.4f, p.z), 0);
  if (b == nullptr) return;
  b->transform()->SetRotation(engine::Quaternion::Identity());
  b->SetTarget(Hero(), 1);
}

AI_MOVE_REGISTER(AIMove1025, int32_t);
