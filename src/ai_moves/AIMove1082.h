// Moves 1082 and 1085. 1082 leaps in a 1.3 s arc onto a free cell beside its
// hatred target and drops a bullet where it lands. 1085 walks a straight grid
// line to a cell a few cells away and, when told so, back again.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"

class AIMove1082 : public AIMoveBase {
 public:
  explicit AIMove1082(EntityBase* entity) : AIMoveBase(entity, "AIMove1082") {}

  float g = 10;
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0;
  float starttime = 0;
  float alltime = 1.3f;
  engine::Vector3 startpos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};

class AIMove1085 : public AIMoveBase {
 public:
  // status: units digit 1 draws the length, tens digit 1 walks back.
  AIMove1085(EntityBase* entity, int32_t steplen, int32_t status);

  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t initStepLen = 0;
  bool initNeedRandomStep = false;
  bool initNeedBack = false;
  bool needBack = false;
  int32_t stepLen = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void Aim();
};
