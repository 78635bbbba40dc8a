// Marks the scene object of a box collider that became a static crowd
// agent: disabling the object parks that agent.
#pragma once

#include "platform/core/Component.h"

class RVONode : public engine::Component {
 public:
  // The static agent's id; -1 when none.
  int rvoId = -1;
  // Set when the application quits: nothing is parked then.
  static inline bool isShuttingDown = false;

 protected:
  void OnDisable() override;
  void OnApplicationQuit() override { isShuttingDown = true; }
};
