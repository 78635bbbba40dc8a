// Move 1070: the high leap onto the hero on the move's own clock (the scaled
// deltas it adds up), with a bullet wherever it ends.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1070 : public AIMoveBase {
 public:
  explicit AIMove1070(EntityBase* entity);

  EntityBase* target = nullptr;
  float g = 8;
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0;
  float starttime = 0;
  float alltime = 0.9f;
  float halftime = 0;
  engine::Vector3 startpos;
  bool bPlaySkill = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveNormal(); }
  void OnEnd() override;
  void MoveNormal();
  void OnFly();
};
