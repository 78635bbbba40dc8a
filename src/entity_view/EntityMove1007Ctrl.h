// The relay on a move's collision object: hands every solid contact of the
// object on to the callback its move set.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListener.h"

class EntityMove1007Ctrl : public engine::Component, public engine::ContactListener {
 public:
  std::function<void(const engine::Collision&)> CollisionEnterAction;

  void OnCollisionEnter(const engine::Collision& collision) override {
    if (CollisionEnterAction) CollisionEnterAction(collision);
  }
};
