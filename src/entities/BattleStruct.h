// Holder of the payload records of the death and buff commands.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"

class EntityBase;

class BattleStruct {
 public:
  struct BuffStruct {
    engine::Ref<EntityBase> entity;  // the buff's source; may be none
    int32_t buffId = 0;
    std::optional<std::vector<float>> args;  // may be none
  };
  struct DeadStruct {
    engine::Ref<EntityBase> entity;  // the dying entity
  };
};
