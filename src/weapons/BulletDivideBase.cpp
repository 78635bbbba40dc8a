// The full-circle burst and the checks and creation all bursts share.
#include "weapons/BulletDivideBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

// Checks a burst, then creates its bullets one by one around a circle. Divide goes through
// CanDivide first, which also keeps a zero or negative DivideCount out of its division, and then
// hands each yaw to CreateDivide.
bool BulletDivideBase::CanDivide(std::string_view tag, std::string_view where, const BulletBase& bullet, int32_t id,
                                 int32_t count) {
  if (id != 0 && count != 0) return count > 0;
  // Only a burst that cannot go builds its report.
  const engine::GameObject* o = bullet.gameObject();
  std::string message = o != nullptr ? o->name() : std::string();
  // With both values at zero the report names DivideID, as the id is tested first.
  message.append(" ").append(where).append(id == 0 ? " DivideID == 0" : " DivideCount == 0");
  BulletWorld::Report(std::string(tag), message);
  return false;
}

BulletBase* BulletDivideBase::CreateDivide(const BulletBase& from, int32_t id, Vector3 pos, float yaw, bool clear) {
  return BulletPools::Bullet().CreateBulletInternal(from.GetEntity(), id, pos, yaw, clear, false);
}

void BulletDivideBase::Divide() {
  if (!CanDivide("BulletDivideBase", "OnOverDistance", *this, DivideID, DivideCount)) return;
  const Vector3 p = mTransform->position();
  // The new bullets start at height 1, whatever height this one ended at.
  const Vector3 at(p.x, 1, p.z);
  // A DivideCount of 8 gives steps of 45 degrees; with an AngelOffset of 10 the yaws run 10, 55
  // and so on up to 325.
  const float step = 360.0f / static_cast<float>(DivideCount);
  for (int32_t i = 0; i < DivideCount; ++i)
    CreateDivide(*this, DivideID, at, step * static_cast<float>(i) + static_cast<float>(AngelOffset), ClearAttribute);
}

namespace {
// The constant is there for its initialiser, which registers the type during static
// initialisation.
const bool kBulletDivideBaseRegistered = [] {
  RegisterBulletType<BulletDivideBase>("BulletDivideBase")
      .Field("DivideID", &BulletDivideBase::DivideID)
      .Field("DivideCount", &BulletDivideBase::DivideCount)
      .Field("AngelOffset", &BulletDivideBase::AngelOffset)
      .Field("ClearAttribute", &BulletDivideBase::ClearAttribute);
  return true;
}();
}  // namespace
