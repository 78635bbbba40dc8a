// Move 1023: a walk along a found path to a random free cell near the
// entity; it ends when the path is used up.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMove1023 : public AIMoveBase {
 public:
  AIMove1023(EntityBase* entity, int32_t range);

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  engine::Vector3 endpos;
  int32_t range = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void Find();
};
