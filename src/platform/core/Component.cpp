#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineRunner.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (isTransform_ || enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ != nullptr) Engine::Instance().RefreshComponent(this);
}

Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string kNone;
  return gameObject_ != nullptr ? gameObject_->name() : kNone;
}

RoutineRunner& Component::EnsureRoutines() {
  if (routines_ == nullptr) routines_ = std::make_unique<RoutineRunner>(this);
  return *routines_;
}

}  // namespace engine
