// The contact test of a trap's child collider: once per frame while game
// time advances, a zero-length box cast of the collider's box for the hero's
// layer reports every object found to the trap, so a trap learns of a hero
// standing on it on every frame, not only when the contact begins.
#pragma once

#include "platform/core/Component.h"

class GoodsBase;

class GoodsColliderBase : public engine::Component {
 public:
  GoodsBase* m_Goods = nullptr;
  float lasttime = -1;

 protected:
  void Update() override;
};
