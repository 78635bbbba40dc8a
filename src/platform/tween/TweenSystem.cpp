#include "platform/tween/TweenSystem.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace engine {

void TweenSystem::Install() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    Engine::Instance().AddSystem(std::make_unique<TweenSystem>());
  }
  Tweens::SetFrameSource([] { return static_cast<long long>(Time::frameCount()); });
}

void TweenSystem::Update(float /*dt*/) { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenSystem::OnReset() { Tweens::Clear(); }

namespace {
// Installed before main, so every program that links the tweens plays them.
const bool installed = (TweenSystem::Install(), true);
}  // namespace

}  // namespace engine
