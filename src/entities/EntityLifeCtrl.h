// The life controller: the hit, the death notice before and the death of its
// entity (commands 0 to 2). A hit is decided, valued, rewritten by skills,
// shielded, knocked back, rebounded, shown and applied to HP; the further
// targets of one bullet sweep replay the first target's hit. The
// death-before command calls the entity's DeadBefore. Before a bullet hit
// with a hitter is valued, the entity's skills may change its hit ratio.
#pragma once

#include <string_view>
#include <vector>

#include "entities/EntityCtrlBase.h"
#include "entities/HittedData.h"
#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"

class EntityLifeCtrl : public EntityCtrlBase {
 public:
  static constexpr std::string_view kTypeName = "EntityLifeCtrl";

  void OnStart(std::vector<EBattleAction>& actIds) override;
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  std::string_view TypeName() const override { return kTypeName; }

  // The entity's life controller, or none.
  static EntityLifeCtrl* Of(EntityBase* entity);

  // The controller keeps no state: these work on the target they are given.
  static void OnEntityHittedOnce(EntityBase& target, HitStruct data);
  static void OnEntityHittedOnceByCache(EntityBase& target, const HitCacheStruct& entry);
  static void TrackDamage(EntityBase& target, const HitStruct& data);
  static void CheckBulletFireStatus(EntityBase& target, const HitStruct& data);
  static void OnEntityDeadBefore(EntityBase* entity);
  static void OnEntityDead(EntityBase* /*entity*/) {}
};
