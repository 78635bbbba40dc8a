/*
 * Walks a pet along a path that is found once at the start, until its distance to the parent drops
 * below a limit drawn for this walk. The start draws the limit, finds the path and begins the
 * movement; each update then aims again, drops a node once it is reached, steers and tests the
 * limit. The path is not searched again when the parent moves, so the walk can also end by running
 * out of nodes.
 */
#include "ai/pets/AIMoveBabyGround.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"

using engine::Vector3;

AIMoveBabyGround::AIMoveBabyGround(EntityBase* entity, int32_t groundindex_, float speed, float range_)
    : AIMoveBase(entity, "AIMoveBabyGround"), range(range_), movespeed(speed), groundindex(groundindex_) {
  mParent = entity != nullptr ? entity->CallParent() : nullptr;
}

// Height is left out of the distance. A missing parent gives 0, which counts as close enough for
// any positive limit.
float AIMoveBabyGround::ParentDistance() const {
  EntityBase* parent = mParent.Get();
  if (parent == nullptr) return 0;
  const Vector3 d = parent->position() - Position();
  return std::sqrt(d.x * d.x + d.z * d.z);
}

void AIMoveBabyGround::OnInitBase() {
  randomrange = GameLogic::Random(0.8f * range, range);
  EntityBase* parent = mParent.Get();
  if (parent == nullptr || ParentDistance() < randomrange) {
    End();
    return;
  }
  findpath.clear();
  FindPathTo(parent->position() + parent->GetBabyGroundPos(groundindex), findpath);
  // With no path nothing is started here; the first update finds the list empty and ends the walk.
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), false);
    AimAtNext();
    StartCtrl();
  }
}

void AIMoveBabyGround::AimAtNext() {
  const Vector3 pos = Position();
  Vector3 d(nextpos.x - pos.x, 0, nextpos.z - pos.z);
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  if (d.Magnitude() > 0) d = d.Normalized();
  m_MoveData.direction = d * movespeed;
  TurnToAngle();
}

void AIMoveBabyGround::OnUpdate() {
  // The parent gone, the walk has no goal.
  if (findpath.empty() || mParent.Get() == nullptr) {
    End();
    return;
  }
  AimAtNext();
  const Vector3 pos = Position();
  if (std::hypot(nextpos.x - pos.x, nextpos.z - pos.z) < 0.2f) {
    findpath.erase(findpath.begin());
    if (!findpath.empty()) {
      nextpos = NodePoint(findpath.front(), false);
      AimAtNext();
    }
  }
  SteerCtrl();
  if (ParentDistance() < randomrange) End();
}
