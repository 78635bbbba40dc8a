// A crash-reporting drill, a development aid: carried by a scene object or
// template, it throws on its first frame and then on every 301st frame, so
// that the engine's report of an unhandled frame error can be watched.
// Nothing in the game creates it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class TestCrashlytics : public engine::Component {
 public:
  static constexpr const char* kMessage = "test exception please ignore";
  // The frames between two exceptions.
  static constexpr int32_t kInterval = 300;

  void Update() override { throwExceptionEvery60Updates(); }
  void throwExceptionEvery60Updates();

  int32_t updatesBeforeException = 0;  // frames left before the next exception
};
