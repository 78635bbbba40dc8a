// Boss 5026's lobbed shot: it arcs twice as high as a plain lob, flies at
// least 3 and leaves a bullet 5413 wherever it ends.
#pragma once

#include "weapons/BulletBase.h"

namespace GameAI::AIBullets {

class Bullet5412 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  void OnDeInit() override;
};

}  // namespace GameAI::AIBullets
