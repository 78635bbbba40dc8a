// Move 1317: the leap with its rain.
#include "ai_moves/AIMove1317.h"

#include <limits>

#include "ai_moves/AIMoveRegistry.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {
// Adds a one-shot timer on top of AIMove1019's start and tick; once it passes TimeDelayFallAttack,
// Rain puts a warning circle and a bullet at each drawn point.
constexpr int32_t kRainBullet1317 = 5365;
constexpr int kRainDrops = 3;
constexpr float kRainSpacing = 3;
constexpr float kWarnRadius = 2;
constexpr float kWarnTime = 0.8f;
}  // namespace

void AIMove1317::OnInitBase() {
  AIMove1019::OnInitBase();
  timer = 0;
}

void AIMove1317::OnUpdate() {
  AIMove1019::OnUpdate();
  timer += Delta();
  // The value set below is about -3.4e38, and adding a frame's delta rounds back to it, so this
  // test cannot pass again until OnInitBase sets 0.
  if (timer > TimeDelayFallAttack) {
    // Once per run.
    timer = std::numeric_limits<float>::lowest();
    Rain();
  }
}

void AIMove1317::Rain() {
  MapCreator* map = Map();
  EntityBase* e = Entity();
  if (map == nullptr || e == nullptr) return;
  for (const engine::Vector3& p :
       map->GetRandomPointsInRectangle(kRainDrops, kRainSpacing, 0, 0, 0, 0, nullptr, nullptr)) {
    BulletHelper::CreateTipRedCircle(e, p, kWarnRadius, kWarnTime);
    BulletPools::Bullet().CreateBullet(e, kRainBullet1317, p, 0);
  }
}

AI_MOVE_REGISTER(AIMove1317);
