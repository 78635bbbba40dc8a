// Aim-line segments taken from the effect pool, measured from the shooter
// toward its target with one ray cast each, bent off every wall they meet.
#include "weapons/RedLineCtrl.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "maps/RayCastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletRedLineCtrl.h"

using engine::Vector3;

namespace {

// Builds aim lines from pooled effect objects and measures them again on each update that has a
// target. A fan gives every line its own yaw offset, and a line keeps its objects and their
// controllers in two lists that share one index. A measuring pass first derives start, angle and a
// point ahead from shooter and target, then walks the segments in order: each leaves in resultpos,
// resultangle and nextpos the start of the next. The objects belong to the pool, so a line must be
// removed before it is dropped.
constexpr float kRedLineDegToRad = 3.14159265358979f / 180.0f;

// Degrees about the vertical axis, 0 along +z and 90 along +x: from the origin, 90 gives about
// (40, 0, 0).
Vector3 Ahead(Vector3 from, float angle) {
  return from + Vector3{std::sin(angle * kRedLineDegToRad), 0, std::cos(angle * kRedLineDegToRad)} * 40.0f;
}

}  // namespace

void RedLineCtrl::Init(EntityBase* entity, bool throughwall, int32_t reboundCount, float angle) {
  m_Entity = entity;
  ref_ = engine::Ref<EntityBase>(entity);
  bThroughWall = throughwall;
  ReboundCount = reboundCount;
  offsetangle = angle;
  CreateRedLine();
}

void RedLineCtrl::CreateRedLine() {
  EntityBase* e = ref_.Get();
  if (e == nullptr) return;
  engine::Transform* anchor = e->m_Body.Get() != nullptr ? e->m_Body->EffectMask() : e->transform();
  // Tops the line up instead of rebuilding it: with ReboundCount 2 the first call takes three
  // objects, a second call none. An empty pool result leaves a shorter line.
  while (static_cast<int32_t>(RedLineList.size()) < ReboundCount + 1) {
    engine::GameObject* o = GameLogic::EffectGet("Game/Bullet/Bullet1007_RedLine");
    if (o == nullptr) break;
    auto* line = o->GetComponent<BulletRedLineCtrl>();
    if (line == nullptr) {
      // Handed back at once, since an object kept out of both lists would never be returned by
      // RemoveRedLine.
      GameLogic::EffectCache(o);
      break;
    }
    if (engine::GameObject* pool = GameNode::m_PoolParent()) o->transform()->SetParent(pool->transform(), true);
    o->transform()->SetLocalPosition(anchor->position());
    o->transform()->SetLocalScale(Vector3::One());
    o->transform()->SetLocalRotation(anchor->rotation() * engine::Quaternion::Yaw(offsetangle));
    RedLineList.emplace_back(o);
    lineCtrlList.push_back(line);
  }
  UpdateLinesLength();
}

void RedLineCtrl::Update() {
  EntityBase* e = ref_.Get();
  if (e == nullptr || e->m_HatredTarget() == nullptr) return;
  UpdateLinesLength();
}

bool RedLineCtrl::UpdateLinesData() {
  EntityBase* e = ref_.Get();
  if (e == nullptr) return false;
  EntityBase* target = e->m_HatredTarget();
  if (target == nullptr) return false;
  const Vector3 d = target->position() - e->position();
  resultangle = Zek::Util::Utils::getAngle(d.x, d.z) + offsetangle;
  resultpos = e->m_Body.Get() != nullptr ? e->m_Body->LeftBullet()->position() : e->position();
  // Taken from the shooter's position while the line starts at the bullet node, so the first
  // segment converges on a point 40 units ahead of the shooter.
  nextpos = Ahead(e->position(), resultangle);
  return true;
}

// Without a target there is no direction to measure along: the lines keep
// the lengths they had.
void RedLineCtrl::UpdateLinesLength() {
  if (!UpdateLinesData()) return;
  for (size_t k = 0; k < lineCtrlList.size(); ++k) UpdateLineLength(k);
}

void RedLineCtrl::UpdateLineLength(size_t k) {
  engine::GameObject* o = RedLineList[k].Get();
  if (o == nullptr) return;
  engine::Transform* t = o->transform();
  t->SetPosition({resultpos.x, 0.8f, resultpos.z});
  t->SetRotation(engine::Quaternion::Yaw(resultangle));
  float distance = RayCastManager::kMaxDistance;
  Vector3 point = t->position();
  engine::Collider* wall = nullptr;
  Vector3 dir = nextpos - resultpos;
  // A zero vector has no direction and must not be normalized.
  if (dir.Magnitude() > 0) dir = dir.Normalized();
  RayCastManager::CastMinDistance(t->position(), dir, bThroughWall, distance, point, wall);
  // The end of this segment becomes the start of the next; it has to be stored before nextpos is
  // computed from it.
  resultpos = point;
  // The flag is true for the last segment only: k = 2 in a line of three.
  lineCtrlList[k]->SetLine(k + 1 == lineCtrlList.size(), distance);
  // With no wall reported the angle stays, and the next segment carries straight on.
  if (wall != nullptr) resultangle = Zek::Util::Utils::ExcuteReboundWallRedLine(t, wall);
  nextpos = Ahead(resultpos, resultangle);
}

void RedLineCtrl::SetLineEnable(bool enable) {
  for (auto& o : RedLineList)
    if (engine::GameObject* g = o.Get()) g->SetActive(enable);
}

void RedLineCtrl::RemoveRedLine() {
  for (auto& o : RedLineList)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  RedLineList.clear();
  lineCtrlList.clear();
}

void RedLinesCtrl::Init(EntityBase* entity, bool throughwall, int32_t reboundCount, int32_t count, float perangle) {
  // The lines of an earlier fan go back to the pool first; forgotten, they
  // would stay shown where they were.
  DeInit();
  // A negative count gives an empty fan, and the loop below then does not run.
  list.resize(static_cast<size_t>(std::max(count, 0)));
  // Offsets are symmetric around the aim: count 4 and perangle 20 give 30, 10, -10 and -30.
  for (int32_t i = 0; i < count; ++i)
    list[static_cast<size_t>(i)].Init(entity, throughwall, reboundCount,
                                      static_cast<float>(count - 1) * perangle / 2 - static_cast<float>(i) * perangle);
}

void RedLinesCtrl::SetLineEnable(bool enable, int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) list[static_cast<size_t>(index)].SetLineEnable(enable);
}

void RedLinesCtrl::Update() {
  for (RedLineCtrl& line : list) line.Update();
}

void RedLinesCtrl::DeInit() {
  // Clearing the list alone would drop the references without returning the objects.
  for (RedLineCtrl& line : list) line.RemoveRedLine();
  list.clear();
}
