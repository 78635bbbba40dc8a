// EntityMonster3042: a monster with a detachable extra body part; while the
// part is shown a hit plays "Hitted01" without a push, otherwise it reacts as
// any monster.
#pragma once

#include "entities/EntityMonsterBase.h"

class EntityMonster3042 : public EntityMonsterBase {
 public:
  EntityMonster3042() { ClassName = "EntityMonster3042"; }
  bool SetHitted(const HittedData& data) override;
};

// EntityMonster3055: the monster base's behaviour under its own class name.
class EntityMonster3055 : public EntityMonsterBase {
 public:
  EntityMonster3055() { ClassName = "EntityMonster3055"; }
};
