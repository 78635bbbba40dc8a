// The lobs of random length: aimed as usual, then landing up to 5 short of
// or beyond that point along their line of flight.
#pragma once

#include "weapons/BulletBase.h"

// A lob that lands up to 5 short of or beyond the point it was aimed at.
class Bullet5005 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;
};

class Bullet5006 : public Bullet5005 {};
class Bullet5007 : public Bullet5005 {};
class Bullet5025 : public Bullet5005 {};
class Bullet5027 : public Bullet5005 {};
