// Move 1054: a flat dash onto the hatred target's point, over stones and
// water and with a slowed skill animation, that lands with a volley of four
// and stands a while before it ends.
#pragma once

#include "ai_moves/AIMove1053.h"

class AIMove1054 : public AIMove1053 {
 public:
  explicit AIMove1054(EntityBase* entity);

 protected:
  void OnInitBase() override;
  void OnEnd() override;

 private:
  // The animation speed and obstacle flags this run changed.
  bool changed_ = false;
};
