// The survivor-style AIs' recurring steps, through the AI link's services.
#include "ai/SurvivorPatterns.h"

#include "ai/AIBase.h"
#include "ai/ActionCommand.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityParts.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

// Static helpers without state of their own, built on two lookups: PointOf turns a body point into
// a world position, and LiveTarget filters the entity's hatred target. The shot, dash and
// point-drawing steps ask LiveTarget at the moment they run, so a target lost since the AI chose
// the step ends it quietly. Points drawn by PointsAroundTarget have the form StrikeFromPoints
// takes, and an empty list simply fires nothing.
engine::Transform* SurvivorPatterns::Node(EntityBase* entity, BodyPoint point) {
  if (entity == nullptr || point == BodyPoint::Position) return nullptr;
  BodyMaskBase* body = entity->m_Body.Get();
  if (body == nullptr) return nullptr;
  switch (point) {
    case BodyPoint::LeftBullet:
      return body->LeftBullet();
    case BodyPoint::FirstBullet:
      // A body without listed bullet points falls back to its left one, since front() on an empty
      // list is undefined.
      return body->BulletList.empty() ? body->LeftBullet() : body->BulletList.front();
    case BodyPoint::Head:
      return body->HeadMask();
    case BodyPoint::Foot:
      return body->FootMask();
    case BodyPoint::LeftWeapon:
      return body->WeaponNode(0);
    case BodyPoint::RightWeapon:
      return body->WeaponNode(1);
    case BodyPoint::Position:
      break;
  }
  return nullptr;
}

Vector3 SurvivorPatterns::PointOf(EntityBase* entity, BodyPoint point) {
  if (entity == nullptr) return Vector3();
  engine::Transform* node = Node(entity, point);
  return node != nullptr ? node->position() : entity->position();
}

EntityBase* SurvivorPatterns::LiveTarget(EntityBase* entity) {
  if (entity == nullptr) return nullptr;
  EntityBase* target = entity->m_HatredTarget();
  // Both tests must pass: a target that reports itself alive but is already marked dead is refused
  // as well.
  if (target == nullptr || !target->IsAlive() || target->GetIsDead()) return nullptr;
  return target;
}

// Passes the hatred target on as it is, not through LiveTarget, so this test does not itself rule
// out a dead one.
bool SurvivorPatterns::Within(EntityBase* entity, float d) {
  return Commands::BehaviorTree::ActionCommand::GetDistanceLessCondition(
      entity, entity != nullptr ? entity->m_HatredTarget() : nullptr, d);
}

bool SurvivorPatterns::EvenChance() { return Commands::BehaviorTree::ActionCommand::RandomCondition(0.5f); }

bool SurvivorPatterns::Coin() { return Commands::BehaviorTree::ActionCommand::RandomCondition(); }

void SurvivorPatterns::AimedShot(EntityBase* entity, int32_t bulletId, BodyPoint from) {
  AimedShotFrom(entity, bulletId, PointOf(entity, from));
}

void SurvivorPatterns::AimedShotFrom(EntityBase* entity, int32_t bulletId, Vector3 from) {
  EntityBase* target = LiveTarget(entity);
  if (target == nullptr) return;
  // The aim point is the target's position read at this call, so a caller that waits between shots
  // gets a fresh aim for each.
  BulletPools::Bullet().CreateBulletAdvance(entity, target, bulletId, from, target->position(), true, false);
}

void SurvivorPatterns::DroppedBullet(EntityBase* entity, int32_t bulletId, Vector3 at, float yaw) {
  if (entity == nullptr) return;
  BulletPools::Bullet().CreateBullet(entity, bulletId, at, yaw);
}

void SurvivorPatterns::SprintStrike(EntityBase* entity, BodyPoint from, float speed) {
  if (entity == nullptr) return;
  // The effect plays even when there is nobody to dash at.
  engine::Transform* node = Node(entity, from);
  // Position and rotation are taken from the same transform. Without a node the entity's own
  // transform supplies both, so the effect still has a place and a facing.
  const engine::Transform* frame = node != nullptr ? node : entity->transform();
  BulletHelper::CreateBulletFxWithRotation(entity, kSprintEffect, frame->position(), frame->rotation());
  EntityBase* target = LiveTarget(entity);
  // Only the dash depends on the target; by now the effect has been created.
  if (target == nullptr) return;
  Commands::Battle::ActionCommand::SprintAttackWithDistance(entity, target->position(), nullptr, false, kSprintDistance,
                                                            speed, false, {});
}

std::vector<Vector3> SurvivorPatterns::PointsAroundTarget(EntityBase* entity, int32_t n, float spacing, float radius) {
  EntityBase* target = LiveTarget(entity);
  if (target == nullptr) return {};
  // Without a room map the result is empty, just as without a target, so callers need to handle
  // only the empty list.
  MapCreator* map = AIBase::RoomMap();
  return map != nullptr ? map->GetRandomPositionsInsideRoom(target->position(), n, spacing, radius, 0, false)
                        : std::vector<Vector3>();
}

void SurvivorPatterns::StrikeFromPoints(EntityBase* entity, const std::vector<Vector3>& points, int32_t bulletId) {
  for (const Vector3& p : points) {
    // The target may die between two strikes of the same step.
    EntityBase* target = LiveTarget(entity);
    // Gives up the remaining points too, not just this one.
    if (target == nullptr) return;
    BulletPools::Bullet().CreateBulletAdvance(entity, target, bulletId, p, Vector3(), true, false);
  }
}

EntityBase* SurvivorPatterns::SpawnMonster(int32_t classId, Vector3 at) {
  MapCreator* map = AIBase::RoomMap();
  if (map == nullptr) return nullptr;
  // On the room cell of the point, reused from the entity pool.
  MapCreator::CreateData d;
  d.entityid = classId;
  d.x = at.x;
  // The creation data is flat: its y is the world z. A point (3, 0, 7) becomes x 3, y 7, and the
  // height is not passed on.
  d.y = at.z;
  d.v = map->GetRoomXY(at);
  d.isReuse = true;
  const engine::Ref<engine::GameObject> object = map->CreateEntity(d);
  EntityBase* made = object ? object->GetComponent<EntityBase>() : nullptr;
  // Covers both a failed creation and an object without an EntityBase, so nothing below registers
  // a null agent.
  if (made == nullptr) return nullptr;
  RVOManager* crowd = RVOManager::Instance();
  crowd->AddAgent(made);
  // The stop is set in two places, on the entity and in the crowd manager, and the agent is added
  // to the crowd before the manager is told to hold it.
  made->IsAgentMoveEnable = false;
  crowd->SetAgentMoveEnable(made, false);
  return made;
}

void SurvivorPatterns::AnimationMark(EntityBase* entity, bool survivorAnimation) {
  if (entity == nullptr) return;
  // The flag is only ever raised here. Passing false leaves an earlier mark standing rather than
  // clearing it.
  if (survivorAnimation) entity->IsSurvivorAnimation = true;
  if (entity->m_AniCtrl) entity->m_AniCtrl->SendEventForced("Run");
}
