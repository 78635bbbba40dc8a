// The life controller: the hit, the death notice before and the death of its
// entity (commands 0 to 2). A hit is applied by the hit-application step of
// the entity, which the combat rules fill in; the death-before command calls
// the entity's DeadBefore; the death command changes nothing here.
#pragma once

#include <string_view>
#include <vector>

#include "entities/EntityCtrlBase.h"

class EntityLifeCtrl : public EntityCtrlBase {
 public:
  static constexpr std::string_view kTypeName = "EntityLifeCtrl";

  void OnStart(std::vector<EBattleAction>& actIds) override;
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  std::string_view TypeName() const override { return kTypeName; }
};
