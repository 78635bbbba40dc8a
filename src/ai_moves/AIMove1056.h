// Move 1056: the armoured timed walk of move 1008 that drops a bullet each
// time its entity has been moved a set distance, every bullet's heading
// turned 70 to 110 degrees from the last.
#pragma once

#include <cstdint>

#include "ai_moves/AIMove1008.h"

class AIMove1056 : public AIMove1008 {
 public:
  // time in milliseconds; createdis: the travel between two bullets.
  AIMove1056(EntityBase* entity, int32_t time, float move2playerratio, float createdis);
  ~AIMove1056() override;

  float createdis = 0;
  float currentdis = 0;
  float angle = 0;

 protected:
  void OnInitBase() override;
  void OnEnd() override;
  void OnMoveBy(engine::Vector3 offset);
  void CreateBullet();

 private:
  void Unhook();
  // The entity whose moved-by event this run listens to.
  engine::Ref<EntityBase> hooked_;
};
