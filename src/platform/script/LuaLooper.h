// Calls the scripts' per-frame function each frame, after the components'
// Update, with the scaled and the unscaled frame delta. The function is
// looked up by name every frame, so a script may define or replace it at any
// time. A failing frame is reported; the same error again on the next frames
// is not reported again until a frame succeeds.
#pragma once

#include <string>

#include "platform/core/EngineSystem.h"

namespace engine {

class LuaState;

class LuaLooper : public EngineSystem {
 public:
  // Registers with the engine; `state` must outlive the looper.
  explicit LuaLooper(LuaState& state, std::string function = "Update");

  void Update(float dt) override;

  const std::string& function() const { return function_; }

 private:
  LuaState& state_;
  std::string function_;
  std::string lastError_;
};

}  // namespace engine
