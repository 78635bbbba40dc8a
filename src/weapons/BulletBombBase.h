// Thrown bombs: aimed at least 3 units away, they land and wait out a fuse
// from the moment they are aimed, then explode into a cross of two hit
// boxes whose arms grow to 11 units. The bomb-laying challenge's bomb also
// holds its map cell in the bomb grid while it lies there.
#pragma once

#include "weapons/BulletBase.h"

class BulletBombBase : public BulletBase {
 public:
  float DelayTime = 1;
  float BombTime = 0.5f;
  float mDelaytime = 1;
  float mBombTime = 0;
  bool bColliderUpdate = false;

  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  void UpdateProcess() override;
  // A bomb waits where it lands for its fuse.
  bool IsParabolaHitGroundDead() const override { return false; }
};

class BulletBomberman : public BulletBombBase {
 protected:
  void OnInit() override;
  void OnOverDistance() override;
  void OnDeInit() override;

 private:
  void FreeCell();
  bool holdsCell_ = false;
  // Where the cell was taken: the one given back, wherever the bomb is then.
  engine::Vector3 cellAt_;
};
