// Move 1025: the ring walk seeding homing bullets.
#include "ai_moves/AIMove1025.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveShotLink.h"

namespace {
constexpr int32_t kSeedBullet = 5015;
}  // namespace

void AIMove1025::OnUpdate() {
  if (Step()) SteerCtrl();
}

void AIMove1025::CreateBullet(engine::Vector3 p) {
  AIMoveShotLink::Get().CreateAimedBullet(Entity(), kSeedBullet, engine::Vector3(p.x, p.y + 0.4f, p.z), Hero());
}

AI_MOVE_REGISTER(AIMove1025, int32_t);
