// EntityMonsterStrenghBase: a monster with the strengthened look: the body's
// strengthened material and a particle aura taken from the effect pool that
// emits from the monster's own mesh, returned to the pool at tear-down.
#pragma once

#include "entities/EntityMonsterBase.h"

class EntityMonsterStrenghBase : public EntityMonsterBase {
 public:
  static constexpr const char* kEffectPath = "Effect/Battle/effect_strengh";
  EntityMonsterStrenghBase() { ClassName = "EntityMonsterStrenghBase"; }
  void StartInit() override;
  void OnDeInit() override;
  engine::Ref<engine::GameObject> effect_strengh;
};
