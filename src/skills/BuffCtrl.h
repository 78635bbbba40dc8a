// The buff runner of an entity (commands 3 and 4, with a per-frame update):
// the add-buff command makes the buff active with its source and arguments,
// the remove-buff command ends it. The buff behaviours themselves (effects,
// periodic hurts, durations) attach to the active records as they are built.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "entities/BuffCtrlBase.h"
#include "platform/core/Ref.h"

class BuffCtrl : public BuffCtrlBase {
 public:
  struct ActiveBuff {
    int32_t buffId = 0;
    engine::Ref<EntityBase> source;
    std::optional<std::vector<float>> args;
    int32_t hurtCount = 0;
  };

  void OnStart(std::vector<EBattleAction>& actIds) override;
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  void OnUpdate(float delta) override;
  std::string_view TypeName() const override { return kTypeName; }

  bool CheckBuffByID(int32_t buffId) const override;
  int32_t checkBuffHurtCount(int32_t buffId) const override;
  const std::vector<ActiveBuff>& ActiveBuffs() const { return active_; }

 private:
  std::vector<ActiveBuff> active_;
};
