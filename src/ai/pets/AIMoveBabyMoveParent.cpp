/*
 * Moves a pet in a straight line to one spot, drawn at the start near the parent or near an enemy.
 * Both hops share the same helpers and the same update, and differ in whom they start from. The
 * update ends the hop on arrival within 0.2 or when its time runs out, and otherwise aims and
 * steers again.
 */
#include "ai/pets/AIMoveBabyMoveParent.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/Time.h"

using engine::Vector3;

AIMoveBabyMoveParent::AIMoveBabyMoveParent(EntityBase* entity, EntityBase* parent_, int32_t range_, float duration)
    : AIMoveBase(entity, "AIMoveBabyMoveParent"), range(range_), parent(parent_), duringTime(duration) {}

AIMoveBabyMoveParent::AIMoveBabyMoveParent(EntityBase* entity, std::string className)
    : AIMoveBase(entity, std::move(className)) {}

// The entity's own ground position is the starting value, so without a map the hop ends right on
// it.
void AIMoveBabyMoveParent::PickSpotNear(EntityBase* around, int32_t cells) {
  float x = around->position().x, z = around->position().z;
  MapCreator* map = Map();
  if (map != nullptr) {
    map->RandomFly(around->gameObject(), cells, x, z);
    endpos = map->CheckPosInMap(Vector3(x, 0, z), 1);
  } else {
    endpos = Vector3(x, 0, z);
  }
}

void AIMoveBabyMoveParent::AimAtEnd() {
  const Vector3 pos = Position();
  Vector3 d(endpos.x - pos.x, 0, endpos.z - pos.z);
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  // A pet standing exactly on the spot has no direction to normalise, so it gets a zero vector.
  m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  TurnToAngle();
}

void AIMoveBabyMoveParent::OnInitBase() {
  EntityBase* p = parent.Get();
  if (p == nullptr) {
    End();
    return;
  }
  PickSpotNear(p, range);
  AimAtEnd();
  StartCtrl();
  duringTime = kHopLimit;
  // The count restarts with each hop, or a second run would inherit the time already spent.
  TimeCd = 0;
}

void AIMoveBabyMoveParent::OnUpdate() {
  TimeCd += engine::Time::deltaTime();
  if (TimeCd > duringTime) {
    End();
    return;
  }
  const Vector3 pos = Position();
  if (std::hypot(endpos.x - pos.x, endpos.z - pos.z) <= 0.2f) {
    End();
    return;
  }
  AimAtEnd();
  SteerCtrl();
}

AIMoveBabyMoveEnemy::AIMoveBabyMoveEnemy(EntityBase* entity, float findRange_)
    : AIMoveBabyMoveParent(entity, "AIMoveBabyMoveEnemy"), findRange(findRange_) {}

void AIMoveBabyMoveEnemy::OnInitBase() {
  EntityBase* self = Entity();
  ReleaseManager* battle = GameLogic::Release();
  EntityBase* enemy =
      self != nullptr && battle != nullptr ? battle->Entity().GetNearEntity(*self, findRange, false, false) : nullptr;
  if (enemy == nullptr) {
    End();
    return;
  }
  // The enemy found becomes the hatred target before the hop starts. The spot is drawn once,
  // within 5 cells of it, so the hop does not follow an enemy that walks away.
  self->SetHatredTarget(enemy);
  PickSpotNear(enemy, 5);
  AimAtEnd();
  StartCtrl();
  // A spot that cannot be reached would hold the pet for ever: the hop has
  // the same time limit as the hop back.
  duringTime = kHopLimit;
  TimeCd = 0;
}
