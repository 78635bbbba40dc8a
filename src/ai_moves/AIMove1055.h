// Move 1055: a high jump onto the hero's point that, however it ends, leaves
// a bullet at its foot.
#pragma once

#include "ai_moves/AIMoveTimedArc.h"

class AIMove1055 : public AIMoveTimedArc {
 public:
  explicit AIMove1055(EntityBase* entity);

 protected:
  void OnInitBase() override;
  void OnLanding() override;
  void OnEnd() override;
};
