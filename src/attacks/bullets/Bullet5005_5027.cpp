// The lobs of random length.
#include "attacks/bullets/Bullet5005_5027.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "weapons/BulletComponentType.h"

void Bullet5005::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // Only the flight length changes: the arc keeps the arguments of the aim.
  PosFromStart2Target = std::max(0.01f, PosFromStart2Target + GameLogic::Random(-5.0f, 5.0f));
}

namespace {
const bool kBullet5005_5027Registered = [] {
  RegisterBulletType<Bullet5005>("Bullet5005");
  RegisterBulletType<Bullet5006>("Bullet5006");
  RegisterBulletType<Bullet5007>("Bullet5007");
  RegisterBulletType<Bullet5025>("Bullet5025");
  RegisterBulletType<Bullet5027>("Bullet5027");
  return true;
}();
}  // namespace
