// A moving trap on its rail (the map builder gives it the far end, in its
// parent's frame): out to the end and back at speed 3, its "trapEntity"
// turned 0 degrees out and 180 back; a contact begun with a hero on the
// ground takes the room's trap damage. It overshoots each end by up to one
// step before it turns.
#pragma once

#include "maps/GoodsBase.h"
#include "platform/core/MathTypes.h"

class Goods2001 : public GoodsBase {
 public:
  Goods2001() : GoodsBase(2001) {}
  void SetEndPosition(engine::Vector3 end);
  void ChildTriggerEnter(engine::GameObject* other) override;
  void Move(float dt);
  engine::Vector3 startpos, endpos, dir, endPosition;
  float dis = 0, speed = 3;
  int state = 0;

 protected:
  void UpdateProcess() override;
};
