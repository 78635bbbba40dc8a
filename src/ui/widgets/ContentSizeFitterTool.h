// ContentSizeFitterTool: makes the content-size fitter on its object compute
// again (off for 0.02 s, then on), counts its children, and rebuilds nested
// layouts.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class Transform;
}

class ContentSizeFitterTool : public engine::Component {
 public:
  static constexpr float kRefitSeconds = 0.02f;

  // The re-fit running, if any.
  engine::RoutineHandle refer{};
  bool referRunning = false;
  int32_t count = 0;
  // Count every child (true) or only the shown ones (false).
  bool Type = false;

  void Start() override { count = GetActiveCount(); }
  void ReferModel();
  int32_t GetActiveCount() const;
  // Each child with a fitter of its own is walked into; any other child has
  // its layout rebuilt at once.
  static void TestFunc(engine::Transform* parent);

 private:
  engine::Routine Refit();
};
