// The landing hop of a floor pickup: from its spawn point to its landing
// point over a fixed time on the battle clock, with its collider off so that
// nothing catches it in the air, an end action at 80% of the hop, and the
// collider back on after the landing delay.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class BoxCollider;
}

class GoodsDrop : public engine::Component {
 public:
  virtual const char* JumpAnimation() const { return "GoodsJump"; }
  virtual void OnInit() {}

  // Starts the hop from `start` to `end` (both on the ground).
  void DropInitLast(engine::Vector3 start, engine::Vector3 end);
  // One frame of the hop and of the landing delay.
  void DropUpdateProcess();
  bool Hopping() const { return Drop_Update; }

  std::function<void()> mDropEndAction;
  float Drop_jumpTime = 0.67f;
  // The landing delay in seconds (the debug setting "AbsorbDelay").
  static inline float AbsorbDelay = 0;

  bool Drop_Update = false;
  float Drop_x = 0, Drop_y = 0, Drop_StartTime = 0, Drop_startx = 0, Drop_starty = 0, percent = 0;
  bool bDropEndAction = false, bDelay = false;
  float Delay_Time = 0;

 protected:
  void Update() override { DropUpdateProcess(); }

 private:
  void SetColliderEnabled(bool enabled);
};

class EquipDrop : public GoodsDrop {
 public:
  const char* JumpAnimation() const override { return "EquipJump1"; }
  void OnInit() override { Drop_jumpTime = 0.3f; }
};
