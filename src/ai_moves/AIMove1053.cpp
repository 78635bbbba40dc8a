// Move 1053: the dash along the row or column.
#include "ai_moves/AIMove1053.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"

using engine::Vector3;

namespace {
constexpr int32_t kVolleyBullet = 5077;
}  // namespace

AIMove1053::AIMove1053(EntityBase* entity, int32_t rangemin_, int32_t rangemax_)
    : AIMoveTimedArc(entity, "AIMove1053", 0.15f, 0.3f, 0, 60, false),
      rangemin(rangemin_),
      rangemax(rangemax_),
      stand_(0.7f) {}

AIMove1053::AIMove1053(EntityBase* entity, std::string className, float delay, float airTime, float stand)
    : AIMoveTimedArc(entity, std::move(className), delay, airTime, 0, 60, false), stand_(stand) {}

void AIMove1053::OnInitBase() {
  BeginArc();
  bAttack = false;
  EntityBase* e = Entity();
  MapCreator* map = Map();
  const bool row = Zek::Util::MathZek::RandomBool();
  float x = 0, z = 0;
  // Tries the randomly chosen line first and the other one only if that has no cell in range, so
  // the move gives up only when both fail.
  const bool found = map != nullptr && (map->RandomItemLine(e->gameObject(), row, rangemin, rangemax, x, z) ||
                                        map->RandomItemLine(e->gameObject(), !row, rangemin, rangemax, x, z));
  // Ends before StartDash, so neither the obstacle collider nor the animation has been touched.
  if (!found) {
    End();
    return;
  }
  SetEnd(x, z);
  StartDash();
}

void AIMove1053::StartDash() {
  dir = Vector3(perendx, 0, perendz);
  m_MoveData.direction = dir;
  m_MoveData.angle = Zek::Util::Utils::getAngle(dir.x, dir.z);
  // The obstacle collider stays off for the dash and the stand after it. OnEnd switches it back
  // on, including after an early end.
  if (EntityBase* e = Entity()) e->SetObstacleCollider(false);
  SendEvent("Skill");
  TurnToEnd();
}

// Copes with being called on successive ticks. The first call past LandTime fires the volley,
// bAttack stops later calls from repeating it, and the end waits for stand_ seconds after landing,
// 0.7 with the public range constructor's value.
void AIMove1053::OnLanding() {
  const float now = Clock();
  if (now <= LandTime()) return;
  if (!bAttack) {
    bAttack = true;
    const Vector3 at = Position() + Vector3(0, 1, 0);
    // The four diagonals are fixed headings, not taken from the entity's yaw or the dash
    // direction.
    for (const float heading : {45.0f, 135.0f, 225.0f, 315.0f}) Bullet(kVolleyBullet, at, heading);
  }
  if (now > LandTime() + stand_) End();
}

void AIMove1053::OnEnd() {
  if (EntityBase* e = Entity()) e->SetObstacleCollider(true);
}

AI_MOVE_REGISTER(AIMove1053, int32_t, int32_t);
