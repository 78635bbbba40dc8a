// Rebounding shots of the extra boss attacks: one that rebounds ten walls
// more than its shooter's own and splits into a ring of ten unless it hit
// someone, and one that rebounds a single wall more.
#pragma once

#include "weapons/BulletBase.h"

class Bullet5438 : public BulletBase {
 public:
  bool isHitHero = false;
  float despawnTime = 1;

 protected:
  void OnSetBulletAttribute() override;
  void OnInit() override;
  void OnHitHero(EntityBase* entity) override;
  void OnDeInit() override;

 private:
  void Despawn();
  void Split();
};

class Bullet5442 : public BulletBase {
 protected:
  void OnSetBulletAttribute() override;
};
