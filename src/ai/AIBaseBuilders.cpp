// The AI's vocabulary: builders of ready actions, the attack installation,
// splitting, and the summon bookkeeping with its spawning steps.
#include <algorithm>
#include <set>

#include "ai/AIBase.h"
#include "ai/AIMoveKind.h"
#include "ai/EntityAttack.h"
#include "ai/EntityAttackBase.h"
#include "ai_moves/AIMoveRegistry.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCallBase.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "maps/MapCreator.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

namespace {

// Move classes the moves cannot make, reported once each until the engine
// resets.
std::set<std::string>& MissingMovesReported() {
  // Built at the first call, so it exists whichever static initialiser asks for it first.
  static std::set<std::string> reported;
  return reported;
}
const engine::ResetRegistry::Entry kMissingMovesReset("ai.AIBase.MissingMoves", [] { MissingMovesReported().clear(); });

}  // namespace

int32_t AIBase::CallData::GetCallCount() const {
  // The tightest of three limits. With perCount 3, 8 of 10 made in all and 3 of 4 alive, it is
  // min(3, 2, 1) = 1. At zero or below, the loop in Call makes nothing.
  return std::min({perCount, MaxCount - CurAllCount, MaxAliveCount - CurAliveCount});
}

MapCreator* AIBase::RoomMap() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

bool AIBase::RandomCallSide(int32_t radiusmin, int32_t radiusmax, float& x, float& z) const {
  MapCreator* map = RoomMap();
  // Without a map or an entity the answer is the same as for "no free cell", so CallStand makes
  // nothing.
  return map != nullptr && m_Entity != nullptr &&
         map->RandomCallSide(m_Entity->gameObject(), radiusmin, radiusmax, x, z);
}

void AIBase::RandomItemSides(int32_t radiusmin, int32_t radiusmax, float& x, float& z) const {
  // Without a map or an entity x and z are left alone, so callers must set them before the call.
  if (MapCreator* map = RoomMap(); map != nullptr && m_Entity != nullptr)
    map->RandomItemSides(m_Entity->gameObject(), radiusmin, radiusmax, x, z);
}

AttackControl* AIBase::Aim() const {
  return m_Entity != nullptr ? dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get()) : nullptr;
}

void AIBase::ChangeAttackSpeeds(float prev, float end) {
  if (AnimationCtrlBase* ctrl = m_Entity != nullptr ? AnimatorBase::Ctrl(m_Entity) : nullptr) {
    // The values are added to the current speeds, so a call with the opposite signs takes them
    // back; AttackWithChangeSpeed relies on that.
    ctrl->UpdateAnimationSpeed("AttackPrev", prev);
    ctrl->UpdateAnimationSpeed("AttackEnd", end);
  }
}

// ---- Builders ---------------------------------------------------------------------------

AIBase::ActionPtr AIBase::GetActionWait(const std::string& name, float seconds) {
  auto a = Make<ActionWait>(name);
  a->waitTime = seconds;
  return a;
}

AIBase::ActionPtr AIBase::GetActionWait(const std::string& name, int32_t milliseconds) {
  // The argument's type picks the overload: 400 is 0.4 s here, while 400.0f goes to the other one
  // and waits 400 s.
  return GetActionWait(name, static_cast<float>(milliseconds) / 1000.0f);
}

AIBase::ActionPtr AIBase::GetActionWaitRandom(const std::string& name, int32_t min, int32_t max) {
  // Make can only default-construct, and this type needs its bounds, so name and entity are set by
  // hand.
  auto a = std::make_shared<ActionWaitRandom>(min, max);
  a->name = name;
  a->m_Entity = ClockOf();
  return a;
}

AIBase::ActionPtr AIBase::GetActionDelegate(std::function<void()> callback) {
  auto a = Make<ActionDelegate>();
  a->action = std::move(callback);
  return a;
}

AIBase::ActionPtr AIBase::GetActionWaitDelegate(int32_t milliseconds, std::function<void()> callback) {
  auto seq = Make<ActionSequence>();
  // A sequence steps one child per tick, so the callback runs in the tick after the wait has
  // ended.
  seq->AddAction(GetActionWait("", milliseconds));
  seq->AddAction(GetActionDelegate(std::move(callback)));
  return seq;
}

AIBase::ActionPtr AIBase::GetActionAttack(int32_t attackId, bool rotate) {
  return GetActionAttack("", attackId, rotate);
}

AIBase::ActionPtr AIBase::GetActionAttack(const std::string& name, int32_t attackId, bool rotate) {
  auto a = Make<ActionAttack>(name);
  a->attackId = attackId;
  // A plain pointer back to the AI: the action must not be stepped after the AI is gone. The
  // attack itself is created later, when the action calls Attack.
  a->m_AIBase = this;
  a->bRotate = rotate;
  return a;
}

AIBase::ActionPtr AIBase::GetActionAttackSpecial(const std::string& name, int32_t attackId, bool rotate) {
  auto a = Make<ActionAttack>(name);
  a->attackId = attackId;
  a->m_AIBase = this;
  a->bRotate = rotate;
  // The one difference from the plain builder: once turned, the action calls AttackSpecial, which
  // looks for a class made for this id.
  a->bAttackSpecial = true;
  return a;
}

AIBase::ActionPtr AIBase::GetActionAttackWait(int32_t attackId, int32_t wait, int32_t waitMax) {
  auto seq = Make<ActionSequence>();
  seq->AddAction(GetActionAttack(attackId, true));
  // A waitMax of -1 asks for a fixed wait: (id, 500, -1) gives the bounds 500 and 500.
  seq->AddAction(GetActionWaitRandom("", wait, waitMax == -1 ? wait : waitMax));
  return seq;
}

AIBase::ActionPtr AIBase::AttackWithChangeSpeed(ActionPtr action, float prevSpeedAdd, float endSpeedAdd) {
  // A sequence cut short skips its closing step, so the raised speeds stay
  // until the next change.
  auto seq = Make<ActionSequence>();
  // The closing step negates the same two values, which the lambdas hold by copy, so after a full
  // run the speeds are back where they were. A null action is dropped by AddAction and leaves just
  // the two changes.
  seq->AddAction(
      GetActionDelegate([this, prevSpeedAdd, endSpeedAdd] { ChangeAttackSpeeds(prevSpeedAdd, endSpeedAdd); }));
  seq->AddAction(std::move(action));
  seq->AddAction(
      GetActionDelegate([this, prevSpeedAdd, endSpeedAdd] { ChangeAttackSpeeds(-prevSpeedAdd, -endSpeedAdd); }));
  return seq;
}

AIBase::ActionPtr AIBase::GetActionRotate(float angle) {
  auto a = Make<ActionRotate>();
  // This is the body to turn, taken as the action is built, so the AI must already have its
  // entity; the clock that Make fills in is a separate member.
  a->entity = m_Entity;
  a->angle = angle;
  return a;
}

AIBase::ActionPtr AIBase::GetActionRotateToEntity(EntityBase* target) {
  auto a = Make<ActionRotateToEntity>();
  a->entity = m_Entity;
  // Only the pointer is kept. The target's position is read when the turn starts, so the target
  // must still exist then.
  a->target = target;
  return a;
}

AIBase::ActionPtr AIBase::GetActionRotateToPos(engine::Vector3 pos) {
  auto a = Make<ActionRotateToPos>();
  a->entity = m_Entity;
  // The point is fixed at build time, unlike the entity variant, which looks up its target when it
  // runs.
  a->pos = pos;
  return a;
}

AIBase::ActionPtr AIBase::GetActionRemoveMove() {
  // RemoveMove is virtual, so a subclass's override is the one that runs.
  return GetActionDelegate([this] { RemoveMove(); });
}

AIBase::ActionPtr AIBase::GetActionRemoveAttack() {
  return GetActionDelegate([this] { RemoveAttack(); });
}

AIBase::ActionPtr AIBase::GetActionDivide(const std::string& name, int32_t classId, int32_t count) {
  auto a = Make<ActionDivide>(name);
  a->entityId = classId;
  a->count = count;
  a->isReuse = false;
  a->action = [this](int32_t id, int32_t n, bool reuse) { Divide(id, n, reuse); };
  return a;
}

AIBase::ActionPtr AIBase::GetActionCall(int32_t classId) {
  // Call is the standard summon step; an AI that summons in another way passes its own callback to
  // GetActionCallInternal.
  return GetActionCallInternal(classId, [this](const ActionCall::ActionCallData& d) { Call(d); });
}

AIBase::ActionPtr AIBase::GetActionCallInternal(int32_t classId,
                                                std::function<void(const ActionCall::ActionCallData&)> callback) {
  auto seq = Make<ActionSequence>("actioncall");
  // ActionChooseIf reads this condition as it picks a child, so there a dead summoner's call is
  // passed over.
  seq->ConditionBase = [this] { return GetIsAlive(); };
  // The length is read as the action is built, not as it plays. Without an animation control it is
  // 0, which makes both waits zero but still summons.
  const float playTime =
      m_Entity != nullptr && m_Entity->m_AniCtrl ? m_Entity->m_AniCtrl->GetAnimationTime("Call") : 0.0f;
  seq->AddAction(GetActionDelegate([this] {
    if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent("Call");
  }));
  // The summon falls 40% into the animation and the rest is waited out after it: for a 1.5 s
  // animation, 0.6 s before and 0.9 s after.
  seq->AddAction(GetActionWait("", 0.4f * playTime));
  auto call = Make<ActionCall>();
  call->data.entityId = classId;
  call->action = std::move(callback);
  seq->AddAction(std::move(call));
  seq->AddAction(GetActionWait("", 0.6f * playTime));
  return seq;
}

AIBase::ActionPtr AIBase::WaitAtStart() {
  // The do-once sequence matters because the AI's list loops: on later laps this step ends at once
  // instead of waiting and setting the flags again.
  auto once = Make<ActionSequenceDoOnce>();
  once->AddAction(GetActionWait("", 0.05f));
  once->AddAction(GetActionDelegate([this] {
    if (m_Entity == nullptr) return;
    // A body that is not a BodyMask is skipped, but the two flags below are set all the same.
    if (auto* body = dynamic_cast<BodyMask*>(m_Entity->m_Body.Get())) body->SetBodyVisible(true);
    m_Entity->SetFindable(true);
    m_Entity->SetCanbeAttacked(true);
  }));
  return once;
}

namespace {

// Where a move class cannot be made: a move that ends at its first step.
class AIMoveMissing : public ActionBasic::ActionBase, public AIMoveKind {
 protected:
  void OnInit() override {}
  // Ending at the first update lets the action list go on past a move that cannot run.
  void OnUpdate() override { End(); }
  void OnForceEnd() override {}
};

}  // namespace

AIBase::ActionPtr AIBase::GetMove(const std::string& className, const std::vector<std::any>& args) {
  ActionPtr made = AIMoveRegistry::Instance().Create(m_Entity, className, args);
  if (made) {
    // Only a gap is filled: a clock the move has set for itself is kept.
    if (made->m_Entity == nullptr) made->m_Entity = ClockOf();
    return made;
  }
  // insert reports true only for a name not yet in the set; a list rebuilt every lap would
  // otherwise log the same class again and again.
  if (MissingMovesReported().insert(className).second)
    engine::Log::Warning("AI: no move class " + className + "; it ends at once");
  auto missing = std::make_shared<AIMoveMissing>();
  missing->name = className;
  missing->m_Entity = ClockOf();
  return missing;
}

// ---- Attacks --------------------------------------------------------------------------------

void AIBase::Attack(int32_t attackId, bool rotate) {
  // The running move is ended and the old attack uninstalled before the new one is set up.
  // Assigning over mEntityAttack alone would destroy the old attack without its UnInstall.
  RemoveMove();
  RemoveAttack();
  auto attack = std::make_unique<EntityAttack>();
  attack->SetRotate(rotate);
  mEntityAttack = std::move(attack);
  // The attack is stored and has its rotate flag before Init runs, so code reached from Init that
  // asks the AI for its attack gets the new one. OnAttacked comes last, when the attack is in
  // place.
  mEntityAttack->Init(m_Entity, attackId);
  OnAttacked(attackId);
}

void AIBase::AttackSpecial(int32_t attackId, bool rotate) {
  RemoveMove();
  RemoveAttack();
  // The id makes the class name: attack 5012 looks for "EntityAttack5012".
  const std::string name = "EntityAttack" + std::to_string(attackId);
  std::unique_ptr<EntityAttackBase> attack;
  if (EntityAttackBase::Registry::Instance().Contains(name)) {
    attack = EntityAttackBase::Registry::Instance().Create(name);
  } else {
    // A design-data error: the attack is played as a plain one.
    engine::Log::Error(ClassName + ": no attack class " + name + "; the plain attack is used");
    attack = std::make_unique<EntityAttack>();
  }
  attack->SetRotate(rotate);
  mEntityAttack = std::move(attack);
  mEntityAttack->Init(m_Entity, attackId);
  OnAttacked(attackId);
}

bool AIBase::GetAttackEnd() const {
  // Both sides must be done: the attack object, if there is one, and the entity's attack control.
  // An ended object with a control still attacking is not over; with neither present the answer is
  // true.
  if (mEntityAttack && !mEntityAttack->GetIsEnd()) return false;
  AttackControl* aim = Aim();
  return aim == nullptr || !aim->GetAttacking();
}

void AIBase::RemoveAttack() {
  if (!mEntityAttack) return;
  // The member is emptied before UnInstall, so a nested RemoveAttack returns at its first line
  // instead of uninstalling twice. The object is destroyed when this function returns.
  std::unique_ptr<EntityAttackBase> gone = std::move(mEntityAttack);
  gone->UnInstall();
}

// ---- Splitting --------------------------------------------------------------------------------

void AIBase::Divide(int32_t classId, int32_t count, bool isReuse) {
  if (m_Entity == nullptr) return;
  MapCreator* map = RoomMap();
  // The effect is placed at the body's effect mask, or at the entity's own position when it has no
  // body.
  const engine::Vector3 fx = m_Entity->m_Body ? m_Entity->m_Body->EffectMask()->position() : m_Entity->position();
  m_Entity->PlayEffect(3100007, fx);
  // The parent leaves the entity manager before its children are made. The code below still reads
  // its position, game object and divide id, so it counts on Remove leaving the object alive.
  if (EntityManager* entities = BulletWorld::Entities()) entities->Remove(m_Entity);
  const engine::Vector3 p = m_Entity->position();
  auto make = [&]() -> EntityBase* {
    EntityBase* child =
        map != nullptr ? map->CreateDivideEntity(m_Entity->gameObject(), classId, p.x, p.z, isReuse) : nullptr;
    // Children carry the parent's divide id, so all pieces of one split, and of later splits,
    // share it.
    if (child != nullptr) child->SetDivideID(m_Entity->DivideID());
    return child;
  };
  // A count of 1 or less still makes one child, placed at the parent's position without a push.
  if (count < 2) {
    make();
    return;
  }
  const float step = 360.0f / static_cast<float>(count);
  for (int32_t k = 0; k < count; ++k) {
    // The children are spread evenly over the circle: for a count of 4 the step is 90 and the
    // angles are -180, -90, 0 and 90. DivideAction gets the unit direction, about (-1, 0) for the
    // first.
    const float angle = -180.0f + static_cast<float>(k) * step;
    const float r = angle * 0.017453292f;
    if (EntityBase* child = make()) child->DivideAction(std::cos(r), std::sin(r));
  }
}

// ---- Summons -------------------------------------------------------------------------------------

void AIBase::InitCallData(const CallData& data) { mCallList[data.CallID] = data; }

void AIBase::InitCallData(int32_t classId, int32_t maxAlive, int32_t maxAll, int32_t perCount, int32_t radiusmin,
                          int32_t radiusmax) {
  // Only the limits are written, so calling this again for a known class keeps its running counts.
  // The overload that takes a CallData replaces the whole record, counts included.
  CallData& d = mCallList[classId];
  d.CallID = classId;
  d.MaxAliveCount = maxAlive;
  d.MaxCount = maxAll;
  d.perCount = perCount;
  d.radiusmin = radiusmin;
  d.radiusmax = radiusmax;
}

void AIBase::AddCallCount(int32_t classId) {
  // A class without a record is ignored, not added: limits have to be set with InitCallData first.
  if (auto it = mCallList.find(classId); it != mCallList.end()) it->second.AddCall();
}

void AIBase::RemoveCallCount(int32_t classId) {
  // Only the alive count goes down. The total stays, so with MaxCount 5 the summoner gets five
  // summons in all, however many have died.
  if (auto it = mCallList.find(classId); it != mCallList.end()) it->second.RemoveCall();
}

bool AIBase::GetCanCall(int32_t classId) const {
  auto it = mCallList.find(classId);
  // A class that was never set up cannot be called.
  return it != mCallList.end() && it->second.GetCanCall();
}

int32_t AIBase::GetCallCount(int32_t classId) const {
  auto it = mCallList.find(classId);
  return it != mCallList.end() ? it->second.GetCallCount() : 0;
}

int32_t AIBase::GetAliveCount(int32_t classId) const {
  auto it = mCallList.find(classId);
  return it != mCallList.end() ? it->second.CurAliveCount : 0;
}

bool AIBase::IsCallStand(int32_t classId) const {
  const TableTool::Character_Char* row =
      TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(classId);
  // A table speed of 0 marks a class that stands. An unknown id counts as one that moves, so it
  // takes no summon-grid cell.
  return row != nullptr && row->Speed == 0;
}

bool AIBase::GetRandomCall(int32_t classId, const CallData& data, engine::Vector3& spot) {
  MapCreator* map = RoomMap();
  const bool stand = IsCallStand(classId);
  // Bounded: a room whose every ring cell is taken must not hold the frame.
  for (int tries = 0; tries < kCallSpotTries; ++tries) {
    float x = 0, z = 0;
    if (stand) {
      // A try without a free cell still uses up one of the bounded tries. Without a map every try
      // fails here, so a standing class gets no spot.
      if (!RandomCallSide(data.radiusmin, data.radiusmax, x, z)) continue;
    } else {
      RandomItemSides(data.radiusmin, data.radiusmax, x, z);
    }
    const engine::Vector3 p(x, 0, z);
    // Without a map there is no cell to test and the first point is taken; for a moving class that
    // is (0, 0, 0), as x and z were not changed.
    if (map == nullptr || map->IsEmpty(map->GetRoomXY(p))) {
      spot = p;
      return true;
    }
  }
  engine::Log::Warning(ClassName + ": no free summon spot for class " + std::to_string(classId) + " after " +
                       std::to_string(kCallSpotTries) + " tries");
  return false;
}

void AIBase::AddActionAddCall(int32_t classId, int32_t attackId) {
  auto it = mCallList.find(classId);
  if (it == mCallList.end()) return;
  engine::Vector3 spot;
  // The spot is searched now, while the list is being built, and not when the attack plays. If
  // there is none, or the class has no record, no action is added at all.
  if (!GetRandomCall(classId, it->second, spot)) return;
  // This step goes before the attack so that the count and the entity's call id and spot are set
  // by the time the attack plays.
  AddAction(GetActionDelegate([this, classId, spot] {
    AddCallCount(classId);
    if (m_MonsterEntity != nullptr && m_Entity != nullptr) m_Entity->SetCallID(classId, spot);
  }));
  if (m_MonsterEntity != nullptr) AddAction(GetActionRotateToPos(spot));
  // Built without rotation, since a rotating attack would turn toward the hatred target and away
  // from the spot just faced.
  AddAction(GetActionAttack(attackId, false));
}

void AIBase::Call(const ActionCall::ActionCallData& data) {
  // The number is fixed before the loop because AddCallCount lowers it as the loop runs: with room
  // for 2, a fresh reading after the first summon would give 1 and stop the loop one short.
  const int32_t n = GetCallCount(data.entityId);
  const bool stand = IsCallStand(data.entityId);
  for (int32_t i = 0; i < n; ++i) {
    // Only a summon that was made is counted: one counted but never made
    // would hold its alive slot for the summoner's whole life.
    const bool made = stand ? CallStand(data) : CallMove(data);
    if (made) AddCallCount(data.entityId);
  }
}

bool AIBase::CallStand(const ActionCall::ActionCallData& data) {
  auto it = mCallList.find(data.entityId);
  // A class without a record is searched with both radii at 0.
  const int32_t rmin = it != mCallList.end() ? it->second.radiusmin : 0;
  const int32_t rmax = it != mCallList.end() ? it->second.radiusmax : 0;
  float x = 0, z = 0;
  // No free cell means no summon, and the false result keeps Call from counting it.
  if (!RandomCallSide(rmin, rmax, x, z)) return false;
  return CallOneInternal(data.entityId, engine::Vector3(x, 0, z), true, false) != nullptr;
}

bool AIBase::CallMove(const ActionCall::ActionCallData& data) {
  auto it = mCallList.find(data.entityId);
  const int32_t rmin = it != mCallList.end() ? it->second.radiusmin : 0;
  const int32_t rmax = it != mCallList.end() ? it->second.radiusmax : 0;
  float x = 0, z = 0;
  // This search reports no failure. Outside a battle the point stays (0, 0), and CallOneInternal
  // then returns null because there is no map.
  RandomItemSides(rmin, rmax, x, z);
  return CallOneInternal(data.entityId, engine::Vector3(x, 0, z), true, false) != nullptr;
}

void AIBase::CallOne(engine::Vector3 position) { CallOne(position, true); }

void AIBase::CallOne(engine::Vector3 position, bool showEffect) {
  // The class is the call id stored on the entity. The summon is not counted here; in
  // AddActionAddCall the delegate before the attack has done that.
  CallOneInternal(m_Entity != nullptr ? m_Entity->mCallID : 0, position, showEffect, false);
}

void AIBase::CallOne(int32_t classId, engine::Vector3 position) { CallOneInternal(classId, position, true, false); }

EntityBase* AIBase::CallOneInternal(int32_t classId, engine::Vector3 position, bool showEffect, bool isReuse) {
  MapCreator* map = RoomMap();
  EntityBase* made = map != nullptr ? map->CreateEntityCall(classId, position.x, position.z, false, isReuse) : nullptr;
  if (showEffect) GameLogic::PlayEffect(3100008, engine::Vector3(position.x, 0, position.z));
  // Only summons of this kind learn who called them. A null result passes through the cast as
  // null, so a failed creation needs no test of its own.
  if (auto* summon = dynamic_cast<EntityCallBase*>(made)) summon->SetParent(m_Entity);
  return made;
}

void AIBase::RemoveCall(const RemoveCallData& data) {
  // The count is lowered for both kinds, but only a standing class took a summon-grid cell,
  // through RandomCallSide. That cell is given back here; without this, the cells around the
  // summoner would run out as summons die.
  RemoveCallCount(data.entityId);
  if (!IsCallStand(data.entityId)) return;
  if (MapCreator* map = RoomMap()) map->CallPositionRecover(data.deadpos);
}

void AIBase::CallAcidarmor(int32_t /*bulletId*/, bool flag) {
  if (!flag || m_Entity == nullptr) return;
  // Eight bullets in a full ring, 45 degrees apart: the angles run from 45 to 360, the last being
  // the same direction as 0.
  for (int i = 1; i <= 8; ++i)
    BulletPools::Bullet().CreateBullet(m_Entity, 1208, m_Entity->position(), 45.0f * static_cast<float>(i));
}
