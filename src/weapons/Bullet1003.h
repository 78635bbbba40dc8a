// The lobbed bullet: it hits only where it lands, at least 3 units away,
// spins as it flies and speeds up a little every step; while it lives, each
// attack of its shooter shows the shooter's landing circle where it will
// come down.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

class Bullet1003 : public BulletBase {
 public:
  bool bFlyCantHit() const override { return true; }
  void SetTarget(EntityBase* entity, int32_t size) override;
  // Shows the landing circle at the point the bullet will come down.
  virtual void OnAttack();

  engine::Vector3 landingPoint;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  void OnInit() override;
  void OnDeInit() override;
  void UpdateProcess() override;
  void OnUpdate() override;

 private:
  void Unsubscribe();
  engine::Ref<EntityBase> subscribed_;
};
