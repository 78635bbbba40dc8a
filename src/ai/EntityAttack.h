// EntityAttack: the plain attack object, one tap of the attack stick toward
// the target (or along the current facing), and the numbered kinds that
// play it unchanged.
#pragma once

#include "ai/EntityAttackBase.h"

class EntityAttack : public EntityAttackBase {
 public:
  bool bInstall = false;

 protected:
  void OnInit() override;
  virtual void OnHatredTarget() {}
  void AttackStart();
  // Releases the stick when it is pressed.
  void UnInstalls();
};

class EntityAttack1023 : public EntityAttack {};
class EntityAttack1040 : public EntityAttack {};
class EntityAttack5038 : public EntityAttack1040 {};
