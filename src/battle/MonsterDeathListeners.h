// MonsterDeathListeners: the listeners of every monster death of the run,
// whoever killed it. GameLogic::MonsterDead calls the single hook
// GameLogic::entityDeadAction first and then each listener, in the order
// they were added; the battle's reset forgets them all.
#pragma once

#include "platform/core/Event.h"

class MonsterDeathListeners {
 public:
  static engine::Event<>& Get();
};
