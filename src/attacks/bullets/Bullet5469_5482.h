// The feather of boss 5011 that blasts where it fell, and the reflected
// laser of boss 5024, a beam on the same model nodes as the boss's beam.
#pragma once

#include "attacks/bullets/Bullet5354_5357.h"
#include "weapons/BulletBase.h"

// Stands where it fell: its blast look after effTime, the blast over
// boomRangeF after runTime, striking with the feather's own row's attack.
class Bullet5469 : public BulletBase {
 public:
  int32_t boomEffectId = 6310021;
  float boomRangeF = 3;
  float effTime = 3;
  float runTime = 3.2f;
  bool isDoneEffect = false;
  bool needRun = true;
  float startTime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

namespace GameAI::AIBullets {

class Bullet5482 : public Bullet5357 {};

}  // namespace GameAI::AIBullets
