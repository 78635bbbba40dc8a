// A bullet that does not fly and hits during one 100 ms window a set delay
// after its start; otherwise it lives by its row.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/actions/ConditionBase.h"
#include "weapons/BulletBase.h"

class BulletHitOnceBase : public BulletBase {
 public:
  // Milliseconds.
  int32_t DelayTimeEnable = 100;
  std::unique_ptr<ConditionTime> mCondition1, mCondition2;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
