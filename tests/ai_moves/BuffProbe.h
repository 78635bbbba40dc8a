// A controller that records the buffs its entity is sent ("+id") and loses
// ("-id"), in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "entities/EntityCtrlBase.h"

// OnStart asks for the add-buff and remove-buff commands, and ExcuteCommend turns each into one
// log entry that a test reads from log or tallies with Count.
class BuffProbe : public EntityCtrlBase {
 public:
  void OnStart(std::vector<EBattleAction>& ids) override {
    ids.push_back(EBattleAction::EBattle_Action_Add_Buff);
    ids.push_back(EBattleAction::EBattle_Action_Remove_Buff);
  }
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    const auto* buff = std::get<const BattleStruct::BuffStruct*>(payload);
    // An id other than the add command is logged as a removal, so widening OnStart's list needs a
    // new case here.
    log.push_back((id == EBattleAction::EBattle_Action_Add_Buff ? "+" : "-") + std::to_string(buff->buffId));
  }
  std::string_view TypeName() const override { return "BuffProbe"; }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
  }
  std::vector<std::string> log;
};
