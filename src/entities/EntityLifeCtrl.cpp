#include "entities/EntityLifeCtrl.h"

#include "entities/EntityBase.h"
#include "entities/HitStruct.h"

void EntityLifeCtrl::OnStart(std::vector<EBattleAction>& actIds) {
  actIds.push_back(EBattleAction::EBattle_Action_Hitted_Once);
  actIds.push_back(EBattleAction::EBattle_Action_Dead_Before);
  actIds.push_back(EBattleAction::EBattle_Action_Dead);
}

void EntityLifeCtrl::ExcuteCommend(EBattleAction id, const BattleCommandData& payload) {
  if (m_Entity == nullptr) return;
  switch (id) {
    case EBattleAction::EBattle_Action_Hitted_Once:
      if (const auto* hit = std::get_if<const HitStruct*>(&payload); hit != nullptr && *hit != nullptr) {
        m_Entity->ApplyHit(**hit);
      }
      break;
    case EBattleAction::EBattle_Action_Dead_Before:
      m_Entity->DeadBefore();
      break;
    default:
      break;
  }
}
