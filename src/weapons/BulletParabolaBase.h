// A lobbed bullet that lands short of or beyond its target by a random
// offset between its template's two bounds.
#pragma once

#include "weapons/BulletBase.h"

class BulletParabolaBase : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;

  float PosOffsetMin = 0;
  float PosOffsetMax = 0;
};
