/*
 * Walks along a grid path by turning its first node into a direction in m_MoveData and passing
 * that to the move controller. OnInitBase finds the path and sends the start call; after that each
 * update either takes a step through MoveNormal or, once near or outnumbered, sends the end call
 * and sets bNear. From then on only the 0.2 s countdown runs. Delays and search times are measured
 * on the Updater's clock.
 */
#include "ai/hero/AIMovePartner1001.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

using engine::Vector3;

namespace {

constexpr float kAIMovePartner1001NodeReach = 0.5f;

// Counts 0 when there is no battle or it has no entity manager yet, so the comparison in OnUpdate
// stays valid.
int32_t EnemyCount() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->HasEntity() ? release->Entity().GetEntityCount() : 0;
}

bool RayClear(Vector3 from, Vector3 d) {
  const float distance = d.Magnitude();
  // A zero vector gives the ray no direction, so standing on the goal counts as clear.
  if (distance <= 0) return true;
  return !engine::Physics::Raycast(from, d, distance, engine::LayerMask::GetMask({"Stone", "Waters"}));
}

}  // namespace

AIMovePartner1001::AIMovePartner1001(EntityBase* entity, float nearpos, EntityBase* t, bool isfly)
    : AIMoveBase(entity, "AIMovePartner1001"), target(t), NearPos(nearpos), isFly(isfly) {}

AIMovePartner1001::AIMovePartner1001(EntityBase* entity, float nearpos, Vector3 point, bool isfly)
    : AIMoveBase(entity, "AIMovePartner1001"), targetPos(point), NearPos(nearpos), isFly(isfly) {}

void AIMovePartner1001::OnInitBase() {
  bNear = false;
  movetime = 0;
  neardelaytime = 0.2f;
  findDelay = GameLogic::Random(0.5f, 0.7f);
  entitycount = EnemyCount();
  // Comes before AIMoveStart, which takes its first direction from the path found here.
  Find();
  findTime = Zek::Util::Updater::AliveTime();
  AIMoveStart();
}

void AIMovePartner1001::Find() {
  // An entity's position is read at each search, so a new path leads to where it stands now.
  const Vector3 goal = target.Get() != nullptr ? target->position() : targetPos;
  FindPath* finder = Path();
  findpath = finder != nullptr ? finder->FindingPath(Position(), goal) : std::vector<Node>();
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), false);
    UpdateDirection();
  }
}

void AIMovePartner1001::AIMoveStart() {
  UpdateMoveData();
  if (MoveControl* move = MoveCtrl()) move->OnHeroMoveStart(JoyData(m_MoveData));
}

void AIMovePartner1001::OnUpdate() {
  if (bNear) {
    neardelaytime -= Zek::Util::Updater::delta();
    if (neardelaytime <= 0) End();
    return;
  }
  // Only a rise above the starting count stops the move; enemies that die do not.
  if (!IsNear() && EnemyCount() <= entitycount) {
    MoveNormal();
  } else {
    AIMoveEnd();
    bNear = true;
  }
}

void AIMovePartner1001::MoveNormal() {
  movetime += Zek::Util::Updater::delta();
  UpdateFindPath();
  UpdateMoveData();
  AIMoving();
}

void AIMovePartner1001::UpdateFindPath() {
  const float now = Zek::Util::Updater::AliveTime();
  if (now - findTime <= findDelay) return;
  // Stamped before the search, so the next one waits a whole findDelay. With a delay of 0.6 and a
  // search at 10.0, an update at 10.5 returns early and one at 10.7 searches.
  findTime = now;
  // A move to a fixed point keeps its first path.
  if (target.Get() != nullptr) Find();
}

void AIMovePartner1001::StepFirstNode() {
  // Needs a path with at least one node, so callers test for an empty one first.
  nextpos = NodePoint(findpath.front(), false);
  UpdateDirection();
  if ((Position() - nextpos).Magnitude() < kAIMovePartner1001NodeReach) findpath.erase(findpath.begin());
}

void AIMovePartner1001::UpdateMoveData() {
  if (target.Get() != nullptr) {
    if (findpath.empty()) {
      AIMoveEnd();
      bNear = true;
    } else {
      StepFirstNode();
    }
  }
  if (findpath.empty()) {
    nextpos = targetPos;
    UpdateDirection();
  } else {
    // For a move to an entity this is the second step of the update: if the first one dropped a
    // node within reach, this one already aims at the next.
    StepFirstNode();
  }
}

void AIMovePartner1001::UpdateDirection() {
  Vector3 d = nextpos - Position();
  // Height is dropped before the length is taken: an offset of (3, 7, 4) becomes (3, 0, 4), length
  // 5, unit (0.6, 0, 0.8). With no offset left the direction is zero, which avoids normalizing a
  // zero vector.
  d.y = 0;
  const Vector3 unit = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  m_MoveData.direction = unit;
  m_MoveData._moveDirection = unit;
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
}

void AIMovePartner1001::AIMoving() {
  if (MoveControl* move = MoveCtrl()) move->OnHeroMoving(JoyData(m_MoveData));
}

void AIMovePartner1001::AIMoveEnd() {
  if (MoveControl* move = MoveCtrl()) move->OnHeroMoveEnd(JoyData(m_MoveData));
}

bool AIMovePartner1001::IsNear() {
  EntityBase* t = target.Get();
  const Vector3 pos = Position();
  if (isFly) return t != nullptr && (t->position() - pos).Magnitude() < NearPos;
  if (t != nullptr) {
    // A dead or inactive entity counts as reached, so the move ends instead of walking to it.
    if (!t->gameObject()->activeInHierarchy() || t->GetIsDead()) return true;
    dir = t->position() - pos;
  } else {
    dir = targetPos - pos;
  }
  return dir.Magnitude() < NearPos && RayClear(pos, dir);
}
