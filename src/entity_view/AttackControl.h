// AttackControl: the aim and attack controller of a moving entity as the move
// controller sees it: whether it is attacking, the wanted heading it turns the
// model toward, the model's current yaw and the move-end notice.
#pragma once

#include "entities/EntityParts.h"

class AttackControl : public EntityAttackControl {
 public:
  void Start() override {}
  void DeInit() override {}
  // The controller counts as attacking (the hero does while it has a target).
  virtual bool GetAttacking() const { return false; }
  // Sets the wanted heading in degrees; the model turns toward it each step.
  virtual void RotateHero(float angle) { wantedAngle = angle; }
  // Toward an entity: the aim controller of the attack subsystem fills it.
  using EntityAttackControl::RotateHero;
  // A move ended (the hero drops its target here).
  virtual void MoveEndCallBack() {}

  float wantedAngle = 0;
  float updateangley = 0;  // the model's current yaw in degrees
};
