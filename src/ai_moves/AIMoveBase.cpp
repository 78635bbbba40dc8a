// The move base's construction, start and stun hook, and the standard steps.
#include "ai_moves/AIMoveBase.h"

#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Operation_moveModel.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {
// Holds what the concrete moves share. OnInit hooks the entity's stun event and hands over to the
// move's OnInitBase; OnEnd1 takes the hook off, and dizzyHooked_ keeps the two paired. The
// steering steps write m_MoveData, and StartCtrl, SteerCtrl and StopCtrl pass it to the move
// controller, so a move steers first and then calls one of these. The accessors give null when the
// entity, its controller or the battle is missing, and the steps check for that.
constexpr float kFreeRunBack = 0.1f;
constexpr float kFreeRunLength = 17.1f;
constexpr float kFreeRunNothing = 17.0f;
constexpr int kRedraws = 100;
}  // namespace

AIMoveBase::AIMoveBase(EntityBase* entity, std::string className)
    : ClassName(std::move(className)), m_Entity(entity), entityRef_(entity) {
  m_MoveData.name = "MoveJoy";
  m_MoveData.action = "Run";
  ClassID = ParseClassID(ClassName);
  if (ClassID != 0) {
    if (auto* model = TableTool::LocalModelManager::Instance().Operation_move()) Data = model->GetBeanById(ClassID);
  }
  name = ClassName;
  // This class's m_Entity hides the action base's member of the same name, so both are set.
  ActionBase::m_Entity = entity;
}

AIMoveBase::~AIMoveBase() {
  if (dizzyHooked_) {
    if (EntityBase* e = Entity()) e->OnDizzy.Remove(engine::Callback<void(bool)>(this, &AIMoveBase::OnDizzy));
  }
}

// "AIMove1312" builds up 1, 13, 131, 1312. A non-digit among the last four characters, or a
// shorter name, gives 0, and the constructor then leaves Data null.
int32_t AIMoveBase::ParseClassID(const std::string& className) {
  if (className.size() < 4) return 0;
  int32_t value = 0;
  for (size_t i = className.size() - 4; i < className.size(); ++i) {
    const char c = className[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

void AIMoveBase::OnInit() {
  EntityBase* e = Entity();
  // A move without a live entity ends here, so an OnInitBase reached this way starts with one.
  if (e == nullptr) {
    End();
    return;
  }
  if (!dizzyHooked_) {
    e->OnDizzy.Add(engine::Callback<void(bool)>(this, &AIMoveBase::OnDizzy));
    dizzyHooked_ = true;
  }
  OnInitBase();
}

void AIMoveBase::OnDizzy(bool dizzy) {
  if (dizzy) End();
}

void AIMoveBase::OnEnd1() {
  if (!dizzyHooked_) return;
  dizzyHooked_ = false;
  if (EntityBase* e = Entity()) e->OnDizzy.Remove(engine::Callback<void(bool)>(this, &AIMoveBase::OnDizzy));
}

std::shared_ptr<ConditionTime> AIMoveBase::GetConditionTime(int32_t ms) {
  std::shared_ptr<ConditionTime> c = ConditionBase::Create<ConditionTime>();
  // Float division keeps the fraction: 1500 ms gives 1.5 s.
  c->time = static_cast<float>(ms) / 1000.0f;
  return c;
}

std::shared_ptr<ConditionTime> AIMoveBase::GetConditionRandomTime(int32_t min, int32_t max) {
  std::shared_ptr<ConditionTime> c = ConditionBase::Create<ConditionTime>();
  c->time = GameLogic::Random(static_cast<float>(min) / 1000.0f, static_cast<float>(max) / 1000.0f);
  return c;
}

// ---- Accessors ------------------------------------------------------------------

EntityBase* AIMoveBase::Entity() const {
  EntityBase* e = entityRef_.Get();
  // A dead entity counts as none even while its object exists, so steps built on this stop acting
  // on it at death.
  return e != nullptr && e->IsAlive() ? e : nullptr;
}

MoveControl* AIMoveBase::MoveCtrl() const {
  EntityBase* e = Entity();
  return e != nullptr ? dynamic_cast<MoveControl*>(e->m_MoveCtrl.get()) : nullptr;
}

AttackControl* AIMoveBase::Aim() const {
  EntityBase* e = Entity();
  return e != nullptr ? dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()) : nullptr;
}

bool AIMoveBase::Attacking() const {
  AttackControl* aim = Aim();
  return aim != nullptr && aim->GetAttacking();
}

bool AIMoveBase::CtrlMoving() const {
  MoveControl* move = MoveCtrl();
  return move != nullptr && move->bMoveing;
}

float AIMoveBase::Now() { return Updater::AliveTime(); }
float AIMoveBase::Delta() { return Updater::delta(); }

EntityBase* AIMoveBase::Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

MapCreator* AIMoveBase::Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}

FindPath* AIMoveBase::Path() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->Path() : nullptr;
}

Vector3 AIMoveBase::Position() const {
  EntityBase* e = Entity();
  return e != nullptr ? e->position() : Vector3();
}

// ---- Steering ---------------------------------------------------------------------

void AIMoveBase::SteerDirection(float x, float y, Turn turn) {
  m_MoveData.angle = Zek::Util::Utils::getAngle(x, y);
  m_MoveData.direction = Vector3(x, 0, y);
  // With None the record is filled but the body is not turned, which lets RandomDirectionWithCheck
  // try several directions without showing them.
  if (turn == Turn::None) return;
  if (AttackControl* aim = Aim()) {
    if (turn == Turn::AtOnce) {
      aim->SetRotate(m_MoveData.angle);
    } else {
      aim->RotateHero(m_MoveData.angle);
    }
  }
}

// Height is ignored: from (1,0,1) to (4,0,5) the offset is (3,0,4) and the unit direction
// (0.6,0,0.8). On the point itself the direction is zero.
void AIMoveBase::SteerPoint(Vector3 p) {
  const Vector3 pos = Position();
  const Vector3 d(p.x - pos.x, 0, p.z - pos.z);
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  const Vector3 unit = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  m_MoveData.direction = unit;
  m_MoveData._moveDirection = unit;
  TurnToAngle();
}

void AIMoveBase::AimAtMoveTarget(Vector3 p) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const Vector3 pos = e->position();
  const Vector3 d(p.x - pos.x, 0, p.z - pos.z);
  m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  TurnToAngle();
  e->move_target = p;
}

void AIMoveBase::TurnToAngle() {
  if (AttackControl* aim = Aim()) aim->RotateHero(m_MoveData.angle);
}

void AIMoveBase::StartCtrl() {
  // The controller gets a copy, so nothing it does to the argument reaches m_MoveData.
  if (MoveControl* move = MoveCtrl()) move->AIMoveStart(JoyData(m_MoveData));
}

void AIMoveBase::SteerCtrl() {
  if (MoveControl* move = MoveCtrl()) move->AIMoving(JoyData(m_MoveData));
}

void AIMoveBase::StopCtrl() {
  if (MoveControl* move = MoveCtrl()) move->AIMoveEnd(JoyData(m_MoveData));
}

// With windowStart 10 and windowLength 1.5, ticks before 11.5 walk, and the first one at or after
// it stops the controller and ends the move.
void AIMoveBase::WalkWindow(float windowStart, float windowLength, const std::function<void()>& start) {
  if (Now() < windowStart + windowLength) {
    if (CtrlMoving()) {
      SteerCtrl();
    } else {
      start();
    }
    return;
  }
  StopCtrl();
  End();
}

void AIMoveBase::SetTimedEnd(std::shared_ptr<ConditionTime> condition) {
  // The lambda shares ownership of the condition, so it lives as long as ConditionUpdate holds the
  // lambda.
  ConditionUpdate = [condition] { return condition->IsEnd(); };
}

// ---- Random direction draw ------------------------------------------------------------

AIMoveBase::Draw AIMoveBase::DrawDirection(float min, float max) const {
  Draw d;
  d.nextTime = Now();
  d.duration = GameLogic::Random(min, max);
  DrawUnitDirection(d.x, d.y);
  return d;
}

void AIMoveBase::DrawUnitDirection(float& x, float& y) {
  // The draws cover a square, so diagonal directions turn up somewhat more often than those along
  // the axes. Two zero draws leave a zero direction.
  x = GameLogic::Random(-1.0f, 1.0f);
  y = GameLogic::Random(-1.0f, 1.0f);
  const float len = std::sqrt(x * x + y * y);
  if (len > 0) {
    x /= len;
    y /= len;
  }
}

bool AIMoveBase::IsRunFree(Vector3 direction, float distance) const {
  EntityBase* e = Entity();
  if (e == nullptr) return true;
  const float radius = e->GetCollidersSize();
  const Vector3 origin = e->position() - direction * kFreeRunBack;
  engine::RaycastHit hit;
  float free = kFreeRunNothing;
  if (engine::Physics::SphereCast(origin, radius * 0.999f, direction, hit, kFreeRunLength,
                                  engine::LayerMask::GetMask({"Stone", "Waters", "MapOutWall"})))
    free = hit.distance - kFreeRunBack;
  return free + radius >= distance;
}

void AIMoveBase::RandomDirectionWithCheck(float min, float max, float& nextTime, float& duration, float& x, float& y) {
  EntityBase* e = Entity();
  const float speed = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->GetSpeed() : 0.0f;
  // Each try draws a new duration too, so a short window can pass where a long one did not.
  // Without an entity or its data the speed is 0, and so is the length asked for.
  for (int attempt = 0; attempt <= kRedraws; ++attempt) {
    const Draw d = DrawDirection(min, max);
    nextTime = d.nextTime;
    duration = d.duration;
    x = d.x;
    y = d.y;
    SteerDirection(x, y, Turn::None);
    if (IsRunFree(m_MoveData.direction, speed * duration)) return;
  }
}

// ---- Paths and the near check -------------------------------------------------------------

void AIMoveBase::FindPathTo(Vector3 to, std::vector<Node>& path) const {
  FindPath* finder = Path();
  if (finder == nullptr) {
    // Without a finder the caller's old path is emptied, so that it is not followed as if it were
    // new.
    path.clear();
    return;
  }
  finder->FindingPath(Position(), to, path);
}

Vector3 AIMoveBase::NodePoint(const Node& node, bool parkourShift) const {
  MapCreator* map = Map();
  const Vector3 p = map != nullptr ? map->GetReverseWorldPosition(node.x, node.y) : Vector3();
  return parkourShift ? ParkourShift(p) : p;
}

Vector3 AIMoveBase::ParkourShift(Vector3 p) {
  if (!GameLogic::BattleData().IsEnterParkourMode()) return p;
  // The start x of the current parkour piece, as the path finder takes it off.
  p.x += SideModeLink::Get().ParkourRoomStartX();
  return p;
}

// A distance of exactly nearDistance is not near. For walkers dir is written even when the answer
// is no; flyers and the null cases leave it untouched, so a caller must not rely on it then.
bool AIMoveBase::IsNearTarget(EntityBase* target, float nearDistance, bool fly, Vector3* dir) const {
  if (target == nullptr || Entity() == nullptr) return false;
  const Vector3 pos = Position();
  const Vector3 d = target->position() - pos;
  const float distance = d.Magnitude();
  if (fly) return distance < nearDistance;
  if (dir != nullptr) *dir = d;
  if (distance >= nearDistance) return false;
  // On the target itself the ray would have no direction, so this counts as near without a cast.
  if (distance <= 0) return true;
  return !engine::Physics::Raycast(pos, d, distance, engine::LayerMask::GetMask({"Stone", "Waters"}));
}
