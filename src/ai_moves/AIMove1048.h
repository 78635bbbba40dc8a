// Move 1048: a straight run along the facing the entity has at its start,
// at six times its move speed and in super armour, for a set time.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"

class AIMove1048 : public AIMoveBase {
 public:
  // time: the run's length in milliseconds.
  AIMove1048(EntityBase* entity, int32_t time);

  EntityBase* target = nullptr;
  float startTime = 0;
  bool bStartMove = false;
  float time = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void AIMoveStart();

 private:
  // The super armour this run raised, lowered once at its end.
  bool armourHeld_ = false;
};
