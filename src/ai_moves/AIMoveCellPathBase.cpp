// Point aiming and the node steps of cell-path steering.
#include "ai_moves/AIMoveCellPathBase.h"

#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"

using engine::Vector3;

// Steers an entity along findpath by aiming the move record at nextpos, the point of the front
// node. FindTo plans and sets that point; NodeStep and NextPoint drop the front node on arrival
// and aim at its successor.
void AIMoveCellPathBase::AimAt(Vector3 p, float k) {
  const Vector3 pos = Position();
  const Vector3 d(p.x - pos.x, 0, p.z - pos.z);
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  // Standing exactly on the point gives a zero direction, since there is nothing to normalise.
  m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() * k : Vector3();
  TurnToAngle();
}

Vector3 AIMoveCellPathBase::CellPoint(const Node& node) const { return NodePoint(node, false); }

void AIMoveCellPathBase::FindTo(Vector3 goal) {
  FindPathTo(goal, findpath);
  // Without a path, nextpos and the aim keep their earlier values.
  if (findpath.empty()) return;
  nextpos = CellPoint(findpath.front());
  AimAt(nextpos);
}

// The path must hold a node on entry, because front() is read without a check.
bool AIMoveCellPathBase::NodeStep(float r, Vector3* passed) {
  AimAt(nextpos);
  if ((Position() - nextpos).Magnitude() >= r) return false;
  if (passed != nullptr) *passed = CellPoint(findpath.front());
  findpath.erase(findpath.begin());
  if (!findpath.empty()) {
    nextpos = CellPoint(findpath.front());
    AimAt(nextpos);
  }
  return true;
}

void AIMoveCellPathBase::NextPoint(Vector3 goal, float r, float k) {
  if (findpath.empty()) {
    nextpos = goal;
    AimAt(nextpos, k);
    return;
  }
  AimAt(nextpos, k);
  if ((Position() - nextpos).Magnitude() < r) {
    findpath.erase(findpath.begin());
    if (!findpath.empty()) {
      nextpos = CellPoint(findpath.front());
      AimAt(nextpos, k);
    }
  }
}
