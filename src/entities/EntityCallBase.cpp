/*
 * Gives an entity its AI and controllers and ends them again with its life. StartInit runs the
 * base start and then CreateAI, which looks the class name up in the registry. The AI is told of
 * the death in OnDeadBefore and is ended in OnDeInitLogic. An entity without a registered AI class
 * is allowed, so the AI pointer is tested before each use.
 */
#include "entities/EntityCallBase.h"

#include <any>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ai/AIBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/links/SdkManager.h"
#include "platform/core/Log.h"
#include "tables/Character_Char.h"
#include "ui/mvc/Facade.h"

EntityCallBase::EntityCallBase() { ClassName = "EntityCallBase"; }
EntityCallBase::~EntityCallBase() {
  // Only an AI that never went through OnDeInitLogic is left here; a retired one has had its
  // DeInit.
  if (m_AIBase) m_AIBase->DeInit();
}

std::string EntityCallBase::AIClassName() const {
  std::string plain = "AI" + std::to_string(ClassID);
  if (!GameLogic::BattleData().isEnterSurvivor()) return plain;
  const std::string survivor = "AISurvivor" + std::to_string(ClassID);
  // For id 3008 in a survivor run this gives AISurvivor3008 if that class is registered, else
  // AI3008.
  return AIBase::Registry::Instance().Contains(survivor) ? survivor : plain;
}

void EntityCallBase::StartInit() {
  EntityBase::StartInit();
  CreateAI();
}

void EntityCallBase::CreateAI() {
  // The AI of the previous life is freed here, and one still running is ended before its
  // replacement is made.
  retiredAI_.reset();
  if (m_AIBase) {
    m_AIBase->DeInit();
    m_AIBase.reset();
  }
  const std::string name = AIClassName();
  const AIBase::Registry& registry = AIBase::Registry::Instance();
  if (!registry.Contains(name)) {
    // Said once per id: a room of such monsters does not repeat it.
    static std::set<std::string> reported;
    // insert reports true in second only for a name not seen before, which limits the log to one
    // line per name.
    if (reported.insert(name).second)
      engine::Log::Info("EntityCallBase: entity id " + std::to_string(ClassID) + " has no AI class " + name +
                        "; it stands without AI");
    return;
  }
  m_AIBase = registry.Create(name);
  if (!m_AIBase) return;
  // The AI gets its entity before Init, so Init can already use it.
  m_AIBase->SetEntity(this);
  m_AIBase->Init(false);
}

void EntityCallBase::MakeControllers() {
  auto move = std::make_unique<MoveControl>();
  move->Init(this);
  m_MoveCtrl = std::move(move);
  auto aim = std::make_unique<AttackControl>();
  aim->Init(this);
  m_AttackCtrl = std::move(aim);
}

void EntityCallBase::RemoveMove() {
  if (m_AIBase) m_AIBase->RemoveMove();
}

void EntityCallBase::OnDeadBefore() {
  EntityBase::OnDeadBefore();
  SetCollider(false);
  if (m_AIBase) m_AIBase->DeadBefore();
}

void EntityCallBase::OnDeInitLogic() {
  // 1. A summoning monster's AI counts this summon off.
  if (auto* summoner = dynamic_cast<EntityMonsterBase*>(m_Parent.Get())) {
    if (AIBase* ai = summoner->GetAI()) ai->RemoveCall(ClassID, position());
  }
  // 2. The AI ends
  if (m_AIBase) {
    m_AIBase->DeInit();
    // The move leaves m_AIBase null, so GetAI answers null from here on and the destructor does
    // not end the AI a second time.
    retiredAI_ = std::move(m_AIBase);
  }
}

std::optional<int64_t> EntityCallBase::GetBossHP() {
  const int32_t id = m_Data != nullptr ? m_Data->CharID : ClassID;
  Zek::link::SdkManager::Bugly_Report("EntityBase", "Entity " + std::to_string(id) + " not achieve [GetBossHP]");
  return std::nullopt;
}

void EntityCallBase::InitBossHP() {
  if (m_Type != EntityType::Boss || bDivide || bCall) return;
  const std::optional<int64_t> total = GetBossHP();
  // Without an answer neither the bar's total nor the UI is touched.
  if (!total) return;
  GameLogic::BattleData().AddBossMaxHP(*total);
  // std::any matches the exact stored type, so a receiver must cast to EntityBase*; without the
  // static_cast it would hold an EntityCallBase*.
  Facade::Instance()->SendNotification("BATTLE_UI_BOSSHP_UPDATENEW", std::any(static_cast<EntityBase*>(this)));
}
