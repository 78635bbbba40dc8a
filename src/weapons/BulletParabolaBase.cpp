// The lobbed bullet's random landing offset.
#include "weapons/BulletParabolaBase.h"

#include "battle/GameLogic.h"
#include "weapons/BulletComponentType.h"

void BulletParabolaBase::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // An upper bound below the lower one is raised to it, so bounds 2 and 0 become 2 and 2.
  if (PosOffsetMax < PosOffsetMin) PosOffsetMax = PosOffsetMin;
  // A negative draw shortens the throw: distance 8 with a draw of -1 gives 7.
  SetPosFromTarget(PosFromStart2Target + GameLogic::Random(PosOffsetMin, PosOffsetMax));
}

namespace {
const bool kBulletParabolaBaseRegistered = [] {
  RegisterBulletType<BulletParabolaBase>("BulletParabolaBase")
      .Field("PosOffsetMin", &BulletParabolaBase::PosOffsetMin)
      .Field("PosOffsetMax", &BulletParabolaBase::PosOffsetMax);
  return true;
}();
}  // namespace
