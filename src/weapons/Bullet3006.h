// The curving bullet: it turns toward its end point a little more every
// step (0, 1, 2, ... degrees) until it faces the point or has used its turn
// budget, then flies straight to the end of its row's distance.
#pragma once

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

class Bullet3006 : public BulletBase {
 public:
  // The end point and the turn budget |offsetangle| + 60 degrees.
  void SetEndPos(engine::Vector3 endpos, float offsetangle);

  float perangle = -1;
  float currentrotateangle = 0;
  float maxangle = 60;
  engine::Vector3 endpos;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  bool faced_ = false;
};
