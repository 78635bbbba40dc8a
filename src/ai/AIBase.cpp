// The AI's life: binding, initialisation, the looping logic step and the
// tear-down.
#include "ai/AIBase.h"

#include <cctype>
#include <set>

#include "ai/AIMoveKind.h"
#include "ai/EntityAttackBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/HoldManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/ContentUseLog.h"
#include "maps/RVOManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using Zek::Util::Updater;

int32_t AIClassIdOf(const std::string& typeName) {
  if (typeName.size() < 4) return 0;
  int32_t id = 0;
  for (size_t i = typeName.size() - 4; i < typeName.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(typeName[i]))) return 0;
    id = id * 10 + (typeName[i] - '0');
  }
  return id;
}

AIBase::AIBase() = default;

AIBase::~AIBase() {
  if (mEntityAttack) mEntityAttack->UnInstall();
}

IEntityClock* AIBase::ClockOf() const { return m_Entity; }

namespace {
// Bosses are told apart from the other fighters in the run's use log.
Zek::Util::ContentUseLog::Kind AIBaseUseKind(const EntityBase& entity) {
  return entity.m_Type == EntityType::Boss ? Zek::Util::ContentUseLog::Kind::Boss
                                           : Zek::Util::ContentUseLog::Kind::Monster;
}
}  // namespace

void AIBase::SetEntity(EntityBase* entity) {
  m_Entity = entity;
  m_MonsterEntity = dynamic_cast<EntityMonsterBase*>(entity);
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  const bool crowdSoldier = entity != nullptr && survivor && entity->m_Type == EntityType::Soldier &&
                            !entity->IsSurvivorElite() && !entity->IsUseAnimatorInSurvivor;
  logicUpdateTime = crowdSoldier ? 0.1f : 0.0f;
}

void AIBase::OnInit1() {
  ClassName = mTypeName;
  pClassID = AIClassIdOf(ClassName);
  actionTime = Updater::AliveTime();
  mRoomTime = 0.01f;
  mCreateNewTime = 0.3f;
  // An entity without its character row has no numbers to act on: it keeps
  // an empty list and stands, and the room goes on.
  if (m_Entity != nullptr && m_Entity->m_Data == nullptr) {
    // Said once per id.
    static std::set<int32_t> reported;
    if (reported.insert(m_Entity->ClassID).second)
      engine::Log::Warning(ClassName + ": entity " + std::to_string(m_Entity->ClassID) +
                           " has no character row; it stands still");
    return;
  }
  if (m_Entity != nullptr) {
    Zek::Util::ContentUseLog::Loaded(AIBaseUseKind(*m_Entity), m_Entity->ClassID);
    if (m_Entity->m_bElite) OnElite();
  }
  PreLoad();
  OnInitOnce();
  OnInit();
  if (bReRandom) AppendReRandom();
}

void AIBase::PreLoad() {
  HoldManager::PreLoadResources(pClassID);
  if (m_Entity != nullptr && !m_Entity->IsSelf()) HoldManager::WarmPools(*m_Entity);
}

void AIBase::AppendReRandom() {
  auto d = Make<ActionDelegate>("rerandom");
  d->action = [this] { ReRandomAI(); };
  AddAction(std::move(d));
}

void AIBase::ReRandomAI() {
  ActionClear();
  OnInit();
  AppendReRandom();
}

void AIBase::OnDeInit() {
  ActionBasic::OnDeInit();
  RemoveAttack();
  RemoveCurrentAction();
  OnAIDeInit();
}

void AIBase::OnUpdate(float delta) {
  // 1. Nothing while the hero is stealthed
  if (GameLogic::Stealth) return;
  // 2. At the logic interval
  logicTime += delta;
  if (logicTime < logicUpdateTime) return;
  logicTime = 0;
  // 3. Nothing for a body gone or dead
  if (m_Entity == nullptr || m_Entity->gameObject() == nullptr || !m_Entity->gameObject()->activeInHierarchy() ||
      m_Entity->GetIsDead())
    return;
  // 4. The wait after a room starts or a split
  if (IsDelayTime) {
    const float delay = (m_Entity->bDivide || m_Entity->bCall) ? mCreateNewTime : mRoomTime;
    if (Updater::AliveTime() - actionTime < delay) return;
  }
  // 5. A stunned body or no action stands
  if ((m_Entity->m_EntityData != nullptr && m_Entity->m_EntityData->IsDizzy()) || actionCount == 0) {
    if (m_Entity->rvoAgentId >= 1) {
      m_Entity->IsAgentMoveEnable = false;
      RVOManager::Instance()->SetAgentMoveEnable(m_Entity, false);
    }
    return;
  }
  // 6. The next action when one ends
  if (actionIndex >= actionCount) actionIndex %= actionCount;
  if (actionList[static_cast<size_t>(actionIndex)]->IsEnd()) {
    Advance(actionIndex);
    if (actionCount == 0) return;
  }
  const int32_t stepped = actionIndex;
  const ActionPtr action = actionList[static_cast<size_t>(stepped)];
  // 7. The action runs
  MarkActed();
  action->Init();
  action->Update();
  // 8. Callbacks may have changed the list or the index meanwhile.
  if (actionIndex == stepped && stepped < actionCount && actionList[static_cast<size_t>(stepped)] == action &&
      action->IsEnd())
    Advance(stepped);
}

void AIBase::MarkActed() const {
  if (m_Entity != nullptr) Zek::Util::ContentUseLog::Acted(AIBaseUseKind(*m_Entity), m_Entity->ClassID);
}

void AIBase::Advance(int32_t stepped) {
  if (actionCount == 0) return;
  int32_t index = stepped + 1;
  if (index >= actionCount) {
    for (const ActionPtr& a : actionList) a->Reset();
  }
  actionIndex = index % actionCount;
}

// ---- Moves and the current action ----------------------------------------------------

void AIBase::RemoveMove() {
  if (actionList.empty()) return;
  ActionBase* current = actionList[static_cast<size_t>(actionIndex % actionCount)].get();
  if (dynamic_cast<AIMoveKind*>(current) != nullptr) current->ForceEnd();
}

void AIBase::RemoveCurrentAction() {
  if (actionList.empty()) return;
  actionList[static_cast<size_t>(actionIndex % actionCount)]->ForceEnd();
}

bool AIBase::GetIsAlive() const { return m_Entity != nullptr && !m_Entity->GetIsDead(); }

bool AIBase::GetHaveHatred() const { return m_Entity != nullptr && m_Entity->m_HatredTarget() != nullptr; }

namespace {
// The class census counts the AIs made by name.
[[maybe_unused]] const bool kAIClassCensus = (AIBase::Registry::Instance().CountIn("ai"), true);
}  // namespace
