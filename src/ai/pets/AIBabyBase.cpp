/*
 * Builds each pet's behaviour as a tree of actions whose conditions are asked while it runs.
 * OnInitOnce reads the weapon and the interval and subscribes to room and state changes; OnInit
 * finds the parent and adds the tree from GetAILogic. The tree takes AttackID, waitTime and the
 * number of attacks as they are when it is built, so a change to them shows only after
 * OnBabyStateChange has built it again. Subclasses vary the pattern by overriding GetAILogic,
 * OnAddAttack or OnInitOnce.
 */
#include "ai/pets/AIBabyBase.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "ai/pets/AIMoveBabyGround.h"
#include "ai/pets/AIMoveBabyMoveParent.h"
#include "ai/pets/AIMoveBabyNormal.h"
#include "ai_moves/AIMove1010.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityCallBase.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "platform/core/Log.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"
#include "weapons/WeaponBase.h"

namespace {

// Gives null outside a battle as well as when no enemy is found, so callers need only the one
// test.
EntityBase* Nearest(EntityBase* self, float range, bool preferOther) {
  ReleaseManager* battle = GameLogic::Release();
  if (self == nullptr || battle == nullptr) return nullptr;
  return battle->Entity().GetNearEntity(*self, range, false, preferOther);
}

// The pet's row; a pet without one fires one shot a volley without a pause
// (reported once per id).
const TableTool::Character_Baby* PetRow(const EntityBase* e) {
  if (e == nullptr) return nullptr;
  const TableTool::Character_Baby* row =
      TableTool::LocalModelManager::Instance().Character_Baby()->GetBeanById(std::to_string(e->ClassID));
  // Shared by all pets, so several pets of one id give a single warning. The insert is reached
  // only when the row is missing.
  static std::set<int32_t> reported;
  if (row == nullptr && reported.insert(e->ClassID).second)
    engine::Log::Warning("AI" + std::to_string(e->ClassID) + ": pet " + std::to_string(e->ClassID) +
                         " has no Character_Baby row; one attack a volley, no pause");
  return row;
}

}  // namespace

// ---- Queries ------------------------------------------------------------------------------

bool AIBabyBase::FindTarget() {
  // This is more than a query: it sets the hatred target, and clears it when no enemy is in range.
  // Conditions built on FindTarget or NotFindTarget therefore refresh the target each time they
  // are asked.
  EntityBase* enemy = Nearest(m_Entity, NearRange, true);
  if (m_Entity != nullptr) m_Entity->SetHatredTarget(enemy);
  return enemy != nullptr;
}

bool AIBabyBase::CanAttackTarget() {
  // Looks for the nearest enemy afresh and leaves the hatred target as it is.
  EntityBase* enemy = Nearest(m_Entity, NearRange, true);
  if (enemy == nullptr) return false;
  return !EntityManager::IsObstacleBetweenEntities(*m_Entity, *enemy);
}

// An AttackID of 0, which OnInitOnce sets for an entity without data, means there is nothing to
// fire.
bool AIBabyBase::AttackAllowed() const { return AttackID > 0 && GameLogic::BattleData().Challenge_AttackEnable(); }

// A pet entity answers its numbers itself (row plus additions); any other
// entity driven by a pet AI reads the row.
int32_t AIBabyBase::GetAttackTime() const {
  if (const auto* pet = dynamic_cast<const EntityBabyBase*>(m_Entity))
    return static_cast<int32_t>(pet->GetAttackTime());
  const TableTool::Character_Baby* row = PetRow(m_Entity);
  // The row holds seconds and the result is milliseconds: 1.5 becomes 1500. Without a row the
  // interval is 0, so there is no pause.
  return row != nullptr ? static_cast<int32_t>(row->AttackTime * 1000.0f) : 0;
}

int32_t AIBabyBase::GetAttackNum() const {
  if (const auto* pet = dynamic_cast<const EntityBabyBase*>(m_Entity)) return pet->GetAttackNum();
  const TableTool::Character_Baby* row = PetRow(m_Entity);
  // A row with 0 attacks, or no row, still gives one attack a volley.
  return std::max(1, row != nullptr ? row->AttackNum : 1);
}

// ---- Life -------------------------------------------------------------------------------------

void AIBabyBase::OnInitOnce() {
  // A float, though GetAttackTime returns whole milliseconds; it is cast back when the wait action
  // is made.
  waitTime = static_cast<float>(GetAttackTime());
  IsDelayTime = false;
  // AttackID must be known before GetAILogic runs, since AttackAllowed and AddVolley read it.
  AttackID = m_Entity != nullptr && m_Entity->m_Data != nullptr ? m_Entity->m_Data->WeaponID : 0;
  if (m_Entity != nullptr) m_Entity->ChangeWeapon(AttackID);
  // The zero test keeps a second run from subscribing twice. The callback holds this object's
  // address, so OnAIDeInit has to unsubscribe it.
  if (ReleaseManager* battle = GameLogic::Release(); battle != nullptr && roomToken_ == 0)
    roomToken_ = battle->Mode().SubscribeGotoNextRoom([this](const RoomGenerateBase::Room&) { OnGoToNextRoom(); });
  if (auto* pet = dynamic_cast<EntityBabyBase*>(m_Entity)) {
    pet->babyStateChange.AddUnique(engine::Callback<void()>(this, &AIBabyBase::OnBabyStateChange));
    // Remembered so that OnAIDeInit takes the callback off the same pet it was added to.
    statePet_ = pet;
  }
}

void AIBabyBase::OnInit() {
  baby = dynamic_cast<EntityCallBase*>(m_Entity);
  // Has to be set before GetAILogic, which hands the parent to the follow and hop moves as it
  // makes them.
  mParent = m_Entity != nullptr ? m_Entity->CallParent() : nullptr;
  AddAction(GetAILogic());
  // Done last and only with a map: the pet's position is passed through the map's check with
  // fardis and the result becomes its place.
  if (MapCreator* map = RoomMap(); map != nullptr && m_Entity != nullptr)
    m_Entity->SetPosition(map->CheckPosInMap(m_Entity->position(), fardis));
}

void AIBabyBase::OnAIDeInit() {
  // The reference is tested because the pet may be gone before its AI; then there is nothing to
  // remove.
  if (EntityBabyBase* pet = statePet_.Get())
    pet->babyStateChange.Remove(engine::Callback<void()>(this, &AIBabyBase::OnBabyStateChange));
  statePet_ = nullptr;
  if (roomToken_ != 0) {
    // The mode may already be gone when the AI ends, so it is asked for through ModeIfAny and
    // tested. The token is cleared either way, which lets a later OnInitOnce subscribe again.
    if (ReleaseManager* battle = GameLogic::Release(); battle != nullptr && battle->ModeIfAny() != nullptr)
      battle->ModeIfAny()->UnsubscribeGotoNextRoom(roomToken_);
    roomToken_ = 0;
  }
}

void AIBabyBase::OnBabyStateChange() {
  // A drone fires the weapon it was given last: the hero's drones hold
  // theirs through every attack, and a drone whose upgrade skill raised its
  // weapon attacks with that one from now on, where the attack would
  // otherwise take the drone's row weapon up again at once.
  auto* drone = dynamic_cast<EntityExtBabyBase*>(m_Entity);
  if (m_Entity != nullptr && m_Entity->m_Weapon &&
      (m_Entity->bIsExtBaby || (drone != nullptr && drone->mCurSkillId > 0)))
    AttackID = m_Entity->m_Weapon->m_WeaponID;
  // The old tree is cleared before the new one is added, or both would be in the list. AttackID is
  // updated above because the new attack actions take it when they are made.
  ActionClear();
  AddAction(GetAILogic());
}

void AIBabyBase::OnGoToNextRoom() {
  EntityBase* hero = mParent;
  // With the hero at (10, 0, 5) the pet lands at (12, 0, 5). Without a hero it stays where it is,
  // but its move and attack are still cancelled.
  if (m_Entity != nullptr && hero != nullptr) m_Entity->SetPosition(hero->position() + engine::Vector3(2, 0, 0));
  RemoveMove();
  RemoveAttack();
}

// ---- The behaviour ------------------------------------------------------------------------

void AIBabyBase::AddVolley(ActionSequence& seq, const std::function<bool()>& condition) {
  ActionPtr attack = GetActionAttack(Label("attack"), AttackID, true);
  attack->ConditionBase = condition;
  // The same pointer is added for every slot, so with three attacks the sequence holds one object
  // three times, and its condition is shared by all of them.
  for (int32_t i = 0; i < GetAttackNum(); ++i) seq.AddAction(attack);
}

AIBase::ActionPtr AIBabyBase::GetAILogic() {
  auto logic = std::make_shared<ActionSequence>(Label("logic"), ClockOf());
  auto follow = std::make_shared<AIMove1010>(m_Entity, mParent, followDis);
  // The pet follows its parent only once the room's door is open; without a room sequencer the
  // step does not apply.
  follow->ConditionBase = [] {
    RoomGenerateBase* rooms = GameLogic::RoomSequencer();
    return rooms != nullptr && rooms->IsDoorOpen();
  };
  logic->AddAction(follow);
  auto chooser = Make<ActionChooseIf>(Label("attackormove"));
  // The attack branch goes in ahead of the wander, as the chooser takes the first that applies.
  // When attacking is not allowed only the wander is left, and that needs a room without a target.
  if (AttackAllowed()) OnAddAttack(*chooser);
  auto wander = std::make_shared<AIMoveBabyNormal>(m_Entity, 500, 2000, followDis);
  wander->ConditionBase = [this] { return NotFindTarget(); };
  chooser->AddAction(wander);
  logic->AddAction(chooser);
  return logic;
}

void AIBabyBase::OnAddAttack(ActionChooseIf& chooser) {
  auto branch = std::make_shared<ActionSequence>(Label("attackseq"), ClockOf());
  branch->ConditionBase = [this] { return FindTarget(); };
  // The target is looked for again at each shot, so if the first enemy dies in mid-volley the next
  // shot goes to another.
  AddVolley(*branch, [this] { return FindTarget(); });
  branch->AddAction(GetActionWait(Label("attackwait"), static_cast<int32_t>(waitTime)));
  // The hop back comes after the wait, so the pet returns to its parent once its attack interval
  // has passed.
  branch->AddAction(std::make_shared<AIMoveBabyMoveParent>(m_Entity, mParent, 1, 5.0f));
  chooser.AddAction(branch);
}

AIBase::ActionPtr AIBabyGroundBase::GetAILogic() {
  // Only reported: the sequence is still built with the index as it is. A subclass has to set
  // groundIndex before the tree is made, as AI2007 does in OnInitOnce.
  if (groundIndex < 0) engine::Log::Error("AIBabyGroundBase[" + mTypeName + "] groundIndex == -1");
  auto logic = std::make_shared<ActionSequence>(Label("logic"), ClockOf());
  logic->AddAction(std::make_shared<AIMoveBabyGround>(m_Entity, groundIndex, 1.1f, 2.0f));
  ActionPtr idle = GetActionWait(Label("wait"), 500);
  // This wait applies only without a target, the next one in each lap: an idle lap waits 500 + 100
  // ms, a lap with an enemy just 100 ms before the attack.
  idle->ConditionBase = [this] { return NotFindTarget(); };
  logic->AddAction(idle);
  logic->AddAction(GetActionWait(Label("wait"), 100));
  if (AttackAllowed()) {
    ActionPtr attack = GetActionAttack("actionattack", AttackID, true);
    attack->ConditionBase = [this] { return FindTarget(); };
    logic->AddAction(attack);
  }
  return logic;
}

AIBase::ActionPtr AI2001::GetAILogic() {
  auto logic = std::make_shared<ActionSequence>(Label("logic"), ClockOf());
  auto follow = std::make_shared<AIMove1010>(m_Entity, mParent, followDis);
  // Unlike the base behaviour, the follow step depends on there being no target and not on the
  // door, so this pet returns to its parent in a closed room too.
  follow->ConditionBase = [this] { return NotFindTarget(); };
  logic->AddAction(follow);
  auto chooser = Make<ActionChooseIf>(Label("attackormove"));
  if (AttackAllowed()) OnAddAttack(*chooser);
  auto wander = std::make_shared<AIMoveBabyNormal>(m_Entity, 500, 2000, followDis);
  wander->ConditionBase = [this] { return NotFindTarget(); };
  chooser->AddAction(wander);
  logic->AddAction(chooser);
  return logic;
}

void AI2001::OnAddAttack(ActionChooseIf& chooser) {
  auto branch = std::make_shared<ActionSequence>(Label("attackseq"), ClockOf());
  branch->ConditionBase = [this] { return FindTarget(); };
  branch->AddAction(std::make_shared<AIMoveBabyMoveEnemy>(m_Entity, NearRange));
  // The shots are tested after the hop, from the pet's new place, and are held back while an
  // obstacle stands between it and the nearest enemy. There is no hop back to the parent after the
  // wait.
  AddVolley(*branch, [this] { return CanAttackTarget(); });
  branch->AddAction(GetActionWait(Label("attackwait"), static_cast<int32_t>(waitTime)));
  chooser.AddAction(branch);
}

void AI2005::OnInitOnce() {
  AIBabyBase::OnInitOnce();
  // Added after the base step, when the pet has already been given its weapon.
  if (m_Entity != nullptr) m_Entity->AddSkill(1100012);
}

void AI2008::OnInitOnce() {
  AIBabyBase::OnInitOnce();
  if (m_Entity == nullptr) return;
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_ThroughEnemy(1, 1);
  // The base step has already given this weapon; it is given once more after the entity data was
  // modified.
  if (m_Entity->m_Data != nullptr) m_Entity->ChangeWeapon(m_Entity->m_Data->WeaponID);
}

namespace {
// May give null for an id without a row, so both callers test the result before reading Distance.
const TableTool::Weapon_weapon* WeaponRow(int32_t id) {
  return TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(id);
}
}  // namespace

void AI2030::OnInitOnce() {
  AIName = "AI2030";
  AIBabyBase::OnInitOnce();
  // Needs the AttackID that the base step has just set. Without a weapon row the range stays at
  // its default.
  if (const TableTool::Weapon_weapon* w = WeaponRow(AttackID)) NearRange = w->Distance;
  m_EntityBaby = m_Entity;
  if (auto* drone = dynamic_cast<EntityExtBabyBase*>(m_Entity)) {
    // The function holds a reference instead of the bare pointer, so a call after the drone is
    // gone does nothing.
    engine::Ref<EntityExtBabyBase> self(drone);
    SetNeedUpdateRotation = [self](bool on) {
      if (self != nullptr) self->isNeedUpdateRoation = on;
    };
  }
}

AIBase::ActionPtr AI2030::GetAILogic() {
  // Read again at each build, since OnBabyStateChange may have switched AttackID to another
  // weapon.
  if (const TableTool::Weapon_weapon* w = WeaponRow(AttackID)) NearRange = w->Distance;
  if (auto* weapon = m_Entity != nullptr ? dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get()) : nullptr)
    waitTime = std::trunc(weapon->GetWeaponAttackSpeed() * 1000.0f);
  auto logic = std::make_shared<ActionSequence>(Label("logic"), ClockOf());
  // Drones have no follow or wander step here, so without an attack the sequence is empty.
  if (!AttackAllowed()) return logic;
  auto volley = std::make_shared<ActionSequence>(Label("attackseq"), ClockOf());
  volley->ConditionBase = [this] { return FindTarget(); };
  // Above 100 ms the drone's facing updates are off during the volley and back on before the wait.
  // An interval of exactly 100 leaves them alone.
  const bool slow = waitTime > 100;
  if (slow)
    volley->AddAction(GetActionDelegate([this] {
      if (SetNeedUpdateRotation) SetNeedUpdateRotation(false);
    }));
  // The volley starts once there is a target, but each shot also needs a clear line to the nearest
  // enemy.
  AddVolley(*volley, [this] { return CanAttackTarget(); });
  if (slow)
    volley->AddAction(GetActionDelegate([this] {
      if (SetNeedUpdateRotation) SetNeedUpdateRotation(true);
    }));
  volley->AddAction(GetActionWait(Label("attackwait"), static_cast<int32_t>(waitTime)));
  logic->AddAction(volley);
  return logic;
}

// These classes add no behaviour and exist to be registered under their own names. They do not set
// AIName, so their step labels carry the inherited one: "AI2012" for pets on the base class,
// "AI2030" for the drones.
class AI2002 : public AIBabyBase {};
class AI2003 : public AIBabyBase {};
class AI2004 : public AIBabyBase {};
class AI2006 : public AIBabyBase {};
class AI2009 : public AIBabyBase {};
class AI2010 : public AIBabyBase {};
class AI2011 : public AIBabyBase {};
class AI2012 : public AIBabyBase {};
class AI2031 : public AI2030 {};
class AI2032 : public AI2030 {};
class AI2033 : public AI2030 {};
class AI2034 : public AI2030 {};
class AI2036 : public AI2030 {};

AI_REGISTER(AI2001, "AI2001")
AI_REGISTER(AI2002, "AI2002")
AI_REGISTER(AI2003, "AI2003")
AI_REGISTER(AI2004, "AI2004")
AI_REGISTER(AI2005, "AI2005")
AI_REGISTER(AI2006, "AI2006")
AI_REGISTER(AI2007, "AI2007")
AI_REGISTER(AI2008, "AI2008")
AI_REGISTER(AI2009, "AI2009")
AI_REGISTER(AI2010, "AI2010")
AI_REGISTER(AI2011, "AI2011")
AI_REGISTER(AI2012, "AI2012")
AI_REGISTER(AI2030, "AI2030")
AI_REGISTER(AI2031, "AI2031")
AI_REGISTER(AI2032, "AI2032")
AI_REGISTER(AI2033, "AI2033")
AI_REGISTER(AI2034, "AI2034")
AI_REGISTER(AI2036, "AI2036")
