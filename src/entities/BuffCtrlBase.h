// What an entity asks of its buff runner, the controller kind named
// "BuffCtrl" (commands 3 and 4, with a per-frame update). The skills
// subsystem implements it and registers it by that name.
#pragma once

#include <cstdint>
#include <string_view>

#include "entities/EntityCtrlBase.h"

class BuffCtrlBase : public EntityCtrlBase {
 public:
  static constexpr std::string_view kTypeName = "BuffCtrl";

  // Whether that buff is active on the entity.
  virtual bool CheckBuffByID(int32_t buffId) const = 0;
  // The buff's hurt count; 0 when it is absent.
  virtual int32_t checkBuffHurtCount(int32_t buffId) const = 0;
};
