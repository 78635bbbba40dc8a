// The beam's nodes, its turn and its sizing.
#include "weapons/Bullet1056.h"

#include <cmath>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Turns a beam around the bullet's own position and fits its parts to the range. InitData stores
// the range and sets the attack, but resizes nothing itself, so a new range shows at the next
// length check, which OnInit and each OnUpdate make.
void Bullet1056::InitData(float r, float ratio) {
  range = r;
  hitratio = ratio;
  EntityBase* shooter = m_Entity.Get();
  if (shooter != nullptr && shooter->m_EntityData) {
    const double base = static_cast<double>(shooter->m_EntityData->GetAttackBase());
    // The product is formed in double and cut toward zero: base 125 at ratio 0.5 gives 62.
    mBulletTransmit.SetAttack(static_cast<int64_t>(std::trunc(base * static_cast<double>(hitratio))));
  }
}

void Bullet1056::OnInit() {
  // Without a separate model the parts are searched under the bullet itself.
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : transform();
  mStartObj = model->Find("FireBeamStart");
  mEndObj = model->Find("FireBeamEnd");
  // Cleared first, so a model without the beam part cannot leave an earlier renderer in use.
  line = nullptr;
  if (engine::Transform* beam = model->Find("Fire Beam")) {
    line = beam->gameObject()->GetComponent<engine::LineRenderer>();
    if (line != nullptr) {
      line->SetSortingLayerName("Player");
      line->SetSortingOrder(0);
    }
  }
  CheckBulletLength();
}

void Bullet1056::OnUpdate() {
  bulletAngle += 5;
  // The angle and direction change before the measure, so the line ends on this step's heading; 72
  // steps make a full circle.
  UpdateMoveDirection();
  CheckBulletLength();
}

void Bullet1056::CheckBulletLength() {
  if (mTransform == nullptr) return;
  const Vector3 p = mTransform->position();
  // Angle 0 points along z and 90 along x; the end sits at height 0.8 whatever the bullet's
  // height.
  const Vector3 end(p.x + Zek::Util::MathZek::Sin(bulletAngle) * range, 0.8f,
                    p.z + Zek::Util::MathZek::Cos(bulletAngle) * range);
  if (mStartObj != nullptr) mStartObj->SetPosition(p);
  if (mEndObj != nullptr) mEndObj->SetPosition(end);
  if (line != nullptr) {
    line->SetPositions({p, end});
    if (auto material = line->material()) {
      // One texture repeat covers 3 units, so a 12-unit beam shows 4 repeats instead of a
      // stretched picture. The offset below scrolls with the time step, which keeps the speed
      // independent of the step's length.
      material->SetMainTextureScale({Vector3::Distance(p, end) / 3, 1});
      const engine::Vector2 o = material->mainTextureOffset();
      material->SetMainTextureOffset({o.x - 8 * Zek::Util::Updater::delta(), o.y});
    }
  }
  if (!boxList.empty()) {
    engine::BoxCollider* box = boxList.front();
    const Vector3 s = box->size();
    box->SetCenter({0, 0, range / 2});
    box->SetSize({s.x, s.y, range});
  }
}

namespace {
const bool kBullet1056Registered = [] {
  RegisterBulletType<Bullet1056>("Bullet1056")
      .Field("range", &Bullet1056::range)
      .Field("hitratio", &Bullet1056::hitratio);
  return true;
}();
}  // namespace
