// Moves 1026 and 1027: the dive that sinks with the "Skill" clip played
// backwards and comes up with it played forwards. 1026 is a ground monster's
// (its ground-break effect, the AI's callbacks, up on a ring cell around
// itself); 1027 carries the ground-break sprite on its body and comes up
// near the hero.
#pragma once

#include "ai_moves/AIMoveDiveBase.h"

namespace engine {
class LegacyAnimation;
}

class AIMove1026 : public AIMoveDiveBase {
 public:
  AIMove1026(EntityBase* entity, int32_t range);

 protected:
  void OnInitBase() override;
  void SetAnimation();
};

class AIMove1027 : public AIMoveDiveBase {
 public:
  AIMove1027(EntityBase* entity, int32_t range);

  // The ground-break sprite's player on the body, or none.
  engine::LegacyAnimation* ani = nullptr;

 protected:
  void OnInitBase() override;
  void SetAnimation();
  void PlaySprite(const char* clip);
};
