// BaseAIMoveInStages: a chase in stages. A path chase of the hero with a
// speed bonus until near, then a 0.3 s sprint onto the hero's latest point
// played as a skill clip, then a wait for that clip before the end. Its two
// attacks, for the body's attack events, fire a following bullet each.
#pragma once

#include "ai_moves/AIMove1312.h"

class BaseAIMoveInStages : public AIMove1312 {
 public:
  BaseAIMoveInStages(EntityBase* entity, float speedadd, float nearpos, bool isfly,
                     const char* className = "BaseAIMoveInStages");

  void AISprint() override;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};
