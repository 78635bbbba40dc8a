// Bullets of boss 5023: the lobbed bomb that warns where it lands and bursts
// wherever it ends, and the drill's lob that, landing, fires a last shot at
// where the hero just was.
#pragma once

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

namespace AIProperties {
class BaseAIProperty;
}

namespace GameAI::AIBullets {

class Bullet5376 : public BulletBase {
 public:
  AIProperties::BaseAIProperty* AIProperty = nullptr;
  // The landing point of the lob, where the warning shows (height 0).
  engine::Vector3 v3;

  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void OnInit() override;
  void OnDeInit() override;
};

class Bullet5379 : public BulletBase {
 public:
  AIProperties::BaseAIProperty* property5023 = nullptr;

 protected:
  void OnInit() override;
  bool IsParabolaHitGroundDead() const override { return false; }
  void OnParabolaHitGround() override;
};

}  // namespace GameAI::AIBullets
