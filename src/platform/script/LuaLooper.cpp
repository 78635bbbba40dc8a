/*
 * Runs one named script function per engine update and logs a failure when its text differs from
 * the last one kept.
 */
#include "platform/script/LuaLooper.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/script/LuaState.h"

namespace engine {

LuaLooper::LuaLooper(LuaState& state, std::string function) : state_(state), function_(std::move(function)) {
  Engine::Instance().AddSystem(this);
}

void LuaLooper::Update(float dt) {
  if (!state_.isOpen()) return;
  LuaRef fn = state_.GetFunction(function_);
  if (!fn.isFunction()) return;
  LuaResult<void> result = state_.CallQuiet<void>(fn, dt, Time::unscaledDeltaTime());
  if (result.ok()) {
    lastError_.clear();
    return;
  }
  // Errors A, A, B, A in a row log three times, as just the previous text is compared.
  if (result.error != lastError_) Log::Exception("script error: " + result.error, result.traceback);
  lastError_ = result.error;
}

}  // namespace engine
