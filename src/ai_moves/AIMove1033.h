// Move 1033: the entity fades out with an effect and reappears near the hero
// or anywhere in the room, 2.5 s in all; near the hero it does nothing. An
// end while hidden shows the entity again where it is.
#pragma once

#include <memory>

#include "ai_moves/AIMoveBase.h"

class ActionBattle;

class AIMove1033 : public AIMoveBase {
 public:
  AIMove1033(EntityBase* entity, float maxdis, int32_t range, bool move2target);
  ~AIMove1033() override;

  EntityBase* target = nullptr;
  int32_t range = 0;
  float maxdis = 0;
  bool move2target = false;
  // The entity is hidden by this move.
  bool bExcuteShow = false;
  engine::Vector3 endpos;
  std::unique_ptr<ActionBattle> action;
  std::shared_ptr<ConditionTime> mCondition;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void Show(bool visible);
  void KillAction();
};
