#include "skills/BuffCtrl.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS_AS(EntityCtrlBase, BuffCtrl, "BuffCtrl");

void BuffCtrl::OnStart(std::vector<EBattleAction>& actIds) {
  actIds.push_back(EBattleAction::EBattle_Action_Add_Buff);
  actIds.push_back(EBattleAction::EBattle_Action_Remove_Buff);
  SetUseUpdate();
}

void BuffCtrl::ExcuteCommend(EBattleAction id, const BattleCommandData& payload) {
  const auto* data = std::get_if<const BattleStruct::BuffStruct*>(&payload);
  if (data == nullptr || *data == nullptr) return;
  const BattleStruct::BuffStruct& buff = **data;
  if (id == EBattleAction::EBattle_Action_Add_Buff) {
    active_.push_back({buff.buffId, buff.entity, buff.args, 0});
  } else if (id == EBattleAction::EBattle_Action_Remove_Buff) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [&](const ActiveBuff& a) { return a.buffId == buff.buffId; });
    if (it != active_.end()) active_.erase(it);
  }
}

void BuffCtrl::OnUpdate(float /*delta*/) {}

bool BuffCtrl::CheckBuffByID(int32_t buffId) const {
  return std::any_of(active_.begin(), active_.end(), [&](const ActiveBuff& a) { return a.buffId == buffId; });
}

int32_t BuffCtrl::checkBuffHurtCount(int32_t buffId) const {
  for (const ActiveBuff& a : active_)
    if (a.buffId == buffId) return a.hurtCount;
  return 0;
}
