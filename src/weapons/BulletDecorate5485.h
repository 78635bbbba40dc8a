// Chaining flight of the thunder balls: a component beside the bullet that
// flies it toward its current target every frame and, at every enemy hit,
// picks the next target within 99 units, so the ball jumps from enemy to
// enemy. 5486 starts on a given entity, flies in full 3D at a randomised
// speed and is never steered by the entity it ignores.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class BulletBase;
class EntityBase;

namespace GameAI::AIBulletDecorate {

class BulletDecorate5485 : public engine::Component {
 public:
  void SetDecoration(EntityBase* entities, engine::Vector3 dir, bool isSplit);
  // The next chained-hit target after a hit on `entityBase`.
  void ChangeEntity(EntityBase* entityBase);
  bool Flying() const { return flying_; }

  float flySpeed = 12;
  engine::Ref<BulletBase> bulletBase;
  engine::Ref<EntityBase> startEntity;
  engine::Ref<EntityBase> entity;
  engine::Vector3 initDir;
  bool isSplit = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { flying_ = false; }
  // The hit callback of the bullet beside the decoration, when it has one.
  void HookHits();
  // One frame of flight.
  virtual void Fly();

  bool flying_ = false;
  engine::Vector3 dir_;
};

class BulletDecorate5486 : public BulletDecorate5485 {
 public:
  void SetDecoration(EntityBase* entities);

  float speedAddOffset = 2;
  float speed = 12;

 protected:
  void Fly() override;
};

}  // namespace GameAI::AIBulletDecorate
