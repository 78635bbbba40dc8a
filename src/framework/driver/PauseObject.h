// Base component of objects that act in the world on their own frame step
// (bullets, goods, body views, the battle camera): UpdateProcess runs under
// the driver's throttle and pause rules, and never while the time scale is 0.
#pragma once

#include "platform/core/Component.h"

class PauseObject : public engine::Component {
 public:
  // The object's own step; empty in the base.
  virtual void UpdateProcess() {}

  float pTimer = 0;
  float checkFrequence = 0;

 protected:
  void Update() final;

 private:
  bool settled_ = false;
};
