// The bullet of boss 5014's circling stream: it ends at once when its
// shooter is about to die.
#pragma once

#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

class Bullet1301 : public BulletBase {
 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  void ShooterDies();
  engine::Ref<EntityBase> shooter_;
};
