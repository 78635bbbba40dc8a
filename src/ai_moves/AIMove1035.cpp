// Move 1035: the curve jump at a fixed ground speed.
#include "ai_moves/AIMove1035.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "tables/queries/CurveQueries.h"

using engine::Vector3;

namespace {
// Fixes the start, the end and the duration when the jump begins, then sets the position directly
// from the share of the time used, without steering. The hero's position is read once, so a hero
// that moves on is not followed in the air. On the last tick the entity is placed first, then the
// ring is fired from that point, then the move ends.
constexpr int32_t kCurve = 100023;
constexpr float kGroundSpeed = 7;
constexpr int32_t kJumpSound = 5100007;
constexpr int32_t kRingBullet = 5061;
}  // namespace

AIMove1035::AIMove1035(EntityBase* entity, int32_t range_, float playerrange_, float ratio_)
    : AIMoveCellPathBase(entity, "AIMove1035"), range(range_), playerrange(playerrange_), ratio(ratio_) {
  target = Hero();
  curve = TableTool::CurveQueries::GetCurve(kCurve);
}

void AIMove1035::OnInitBase() {
  EntityBase* e = Entity();
  currenttime = 0;
  const float r = GameLogic::Random(0.0f, 1.0f);
  // The hero taken at construction, while it is still the battle's hero.
  EntityBase* hero = Hero();
  const bool alive = hero != nullptr && hero == target;
  // target was stored at construction and may be out of date, so it is followed only once alive
  // has shown it to be the current hero. With a ratio of 0.3, about three in ten jumps at a near
  // hero land on it.
  if (alive && (target->position() - Position()).Magnitude() < playerrange && r < ratio) {
    endpos = target->position();
  } else {
    const Vector3 pos = Position();
    float x = pos.x, z = pos.z;
    if (MapCreator* map = Map()) map->RandomItemSide(e->gameObject(), range, x, z);
    endpos = Vector3(x, 0, z);
  }
  UpdateDirection();
  startpos = Position();
  // The duration grows with the distance, so 14 units take 2 s, while the height factor stays the
  // same for short and long jumps.
  alltime = (endpos - startpos).Magnitude() / kGroundSpeed;
  AIMoveSteps::Sound(kJumpSound, e->position());
}

void AIMove1035::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The cap makes the last tick use p = 1, so a long tick cannot carry the entity past endpos.
  currenttime = std::min(currenttime + Delta(), alltime);
  // A jump onto its own point has no air time and lands at once.
  const float p = alltime > 0 ? currenttime / alltime : 1.0f;
  e->SetPosition(startpos + (endpos - startpos) * p + Vector3(0, curve.Evaluate(p) * height, 0));
  if (currenttime >= alltime) {
    CreateBullet();
    End();
  }
}

void AIMove1035::CreateBullet() {
  EntityBase* e = Entity();
  if (e == nullptr || !e->m_bElite) return;
  // The six shots share one random start angle, which keeps the ring even: with a = 20 they go out
  // at 20, 80, 140, 200, 260 and 320 degrees.
  const int32_t a = GameLogic::Random(0, 360);
  const Vector3 at = e->position() + Vector3(0, 0.5f, 0);
  for (int i = 0; i < 6; ++i) AIMoveSteps::Bullet(e, kRingBullet, at, static_cast<float>(a + 60 * i));
}

void AIMove1035::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (e->m_AniCtrl) e->m_AniCtrl->SetString("Skill", "Jump3011");
  AIMoveSteps::Anim(e, "Skill");
}

AI_MOVE_REGISTER(AIMove1035, int32_t, float, float);
