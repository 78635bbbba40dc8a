// Move 1008: a timed walk at 2.8 times the move speed under super armour,
// toward the target by a chance, else in a random heading, with a move
// effect shown while it walks; it coasts 0.5 s before it ends.
#pragma once

#include <string>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class AIMove1008 : public AIMoveBase {
 public:
  // time in milliseconds.
  AIMove1008(EntityBase* entity, float move2playertatio, int32_t time, std::string className = "AIMove1008");

  float Move_NextTime = 0;
  float Move_NextX = 0, Move_NextY = 0;
  bool isStart = false;
  float time = 0;
  float move2playertatio = 0;
  engine::Ref<engine::GameObject> effect;

  // The effect shown during the walk.
  virtual int32_t MoveEffectID() const { return 3100014; }

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveNormal(); }
  void OnEnd() override;
  void MoveNormal();
  void AIMoveStart();
  void CacheEffect();

 private:
  // The super armour this run holds, given back once.
  bool armoured_ = false;
};
