#include "entities/EntityCallBase.h"

#include <utility>

#include "ai/AIBase.h"
#include "entities/EntityLink.h"
#include "entities/EntityMonsterBase.h"
#include "entities/MonsterLink.h"
#include "platform/core/Log.h"

EntityCallBase::EntityCallBase() { ClassName = "EntityCallBase"; }
EntityCallBase::~EntityCallBase() {
  if (m_AIBase) m_AIBase->DeInit();
}

std::string EntityCallBase::AIClassName() const {
  const std::string plain = "AI" + std::to_string(ClassID);
  if (!EntityLink::Get().IsEnterSurvivor()) return plain;
  const std::string survivor = "AISurvivor" + std::to_string(ClassID);
  return AIBase::Registry::Instance().Contains(survivor) ? survivor : plain;
}

void EntityCallBase::StartInit() {
  EntityBase::StartInit();
  CreateAI();
}

void EntityCallBase::CreateAI() {
  retiredAI_.reset();
  if (m_AIBase) {
    m_AIBase->DeInit();
    m_AIBase.reset();
  }
  const std::string name = AIClassName();
  const AIBase::Registry& registry = AIBase::Registry::Instance();
  if (!registry.Contains(name)) {
    engine::Log::Warning("EntityCallBase: entity id " + std::to_string(ClassID) + " has no AI class " + name +
                         "; it stands without AI");
    return;
  }
  m_AIBase = registry.Create(name);
  if (!m_AIBase) return;
  m_AIBase->SetEntity(this);
  m_AIBase->Init(false);
}

void EntityCallBase::MakeControllers() {
  m_MoveCtrl = MonsterLink::Get().MakeMoveControl(*this);
  m_AttackCtrl = MonsterLink::Get().MakeAttackControl(*this);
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
  // 2.
  if (m_AIBase) {
    m_AIBase->DeInit();
    retiredAI_ = std::move(m_AIBase);
  }
}
