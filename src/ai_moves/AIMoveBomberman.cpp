// The bomb-mode move.
#include "ai_moves/AIMoveBomberman.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weaponModel.h"

using engine::Vector3;

namespace {
// Walks a path of cells node by node: Find fills findpath, whose front is the node being walked
// to, with nextpos as its world point, and UpdateMoveData drops a node on arrival. A front node
// that has become dangerous triggers a new search, and an empty path ends the move.
constexpr int32_t kBombWeapon = 3033;
}  // namespace

AIMoveBomberman::AIMoveBomberman(EntityBase* entity, int32_t range_)
    : AIMoveBase(entity, "GameFunctional.FunctionalMoves.Specifics.AIMoveBomberman"), range(range_) {
  if (auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon())
    weaponData = model->GetBeanById(kBombWeapon);
}

void AIMoveBomberman::OnInitBase() {
  target = Hero();
  InitPos();
  Find();
  AIMoveStart();
}

void AIMoveBomberman::InitPos() {
  MapCreator* map = Map();
  // Seeded with the entity's own position, so without a map the end point is where it stands.
  float x = Position().x, z = Position().z;
  if (map != nullptr) map->RandomItemSide(Entity()->gameObject(), range, x, z);
  endpos = Vector3(x, 0, z);
}

void AIMoveBomberman::Find() {
  MapCreator* map = Map();
  FindPath* finder = Path();
  if (Hero() == nullptr || map == nullptr || finder == nullptr) return;
  const Cell s = map->Bomberman_get_safe_near(Position());
  findpath = finder->FindingPath(Position(), map->GetWorldPosition(s.x, s.y));
  // The cell from Bomberman_get_safe_near is tried first; a newly drawn end point from InitPos is
  // the fallback when no path leads there.
  if (findpath.empty()) {
    InitPos();
    findpath = map->Bomberman_find_path(Position(), endpos);
  }
  if (!findpath.empty()) {
    checkpos = Cell{findpath.front().x, findpath.front().y};
    nextpos = map->GetWorldPosition(findpath.front().x, findpath.front().y);
    UpdateDirection();
  }
}

void AIMoveBomberman::UpdateDirection() {
  const Vector3 d = nextpos - Position();
  const Vector3 ground(d.x, 0, d.z);
  m_MoveData.direction = ground.Magnitude() > 0 ? ground.Normalized() : Vector3();
  m_MoveData.angle = Zek::Util::Utils::getAngle(ground.x, ground.z);
  TurnToAngle();
}

void AIMoveBomberman::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void AIMoveBomberman::UpdateMoveData() {
  MapCreator* map = Map();
  if (!findpath.empty() && !issamepos(findpath.front()) && map != nullptr && map->Bomberman_is_danger(findpath.front()))
    Find();
  if (findpath.empty()) {
    End();
    return;
  }
  UpdateDirection();
  // Arrival means closer than 0.1. Dropping the last node leaves the path empty, so the end comes
  // on the next call, not this one.
  if ((Position() - nextpos).Magnitude() < 0.1f) {
    findpath.erase(findpath.begin());
    if (!findpath.empty() && map != nullptr) {
      nextpos = map->GetWorldPosition(findpath.front().x, findpath.front().y);
      UpdateDirection();
    }
  }
}

void AIMoveBomberman::MoveNormal() {
  UpdateMoveData();
  // UpdateMoveData may have ended the move, and an ended move must not steer the controller again.
  if (!IsEnd()) AIMoving();
}

void AIMoveBomberman::AIMoving() { SteerCtrl(); }

AI_MOVE_REGISTER(AIMoveBomberman, int32_t);
