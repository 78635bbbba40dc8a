// A bullet model's own clip: a model may carry one clip that plays from the
// shot's start and raises named events to its bullet. Bind ties an event to
// a step of the bullet for as long as the bullet's life that owns `alive`
// lasts; a pooled bullet binds afresh in each life.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"

namespace ModelEvents {

inline engine::LegacyAnimation* Clip(BulletBase& b) {
  engine::Transform* model = b.mBulletModel;
  return model != nullptr ? model->gameObject()->GetComponent<engine::LegacyAnimation>() : nullptr;
}

// Binds the event and plays the model's clip from its start; a model
// without a clip binds nothing.
inline void Bind(BulletBase& b, const std::string& name, const std::weak_ptr<bool>& alive, std::function<void()> step) {
  engine::LegacyAnimation* clip = Clip(b);
  if (clip == nullptr) return;
  clip->RemoveEventListeners(name);
  clip->AddEventListener(name, [alive, step = std::move(step)](const engine::AnimationEvent&) {
    if (auto live = alive.lock(); live && *live) step();
  });
  clip->Play();
}

}  // namespace ModelEvents
