// EntityMonster3041: a monster whose moves make it untouchable for a while;
// while `isCanHit` is cleared a hit causes no reaction and no push (the
// damage still lands).
#pragma once

#include "entities/EntityMonsterBase.h"

class EntityMonster3041 : public EntityMonsterBase {
 public:
  EntityMonster3041() { ClassName = "EntityMonster3041"; }
  bool SetHitted(const HittedData& data) override;
  bool isCanHit = true;
};
