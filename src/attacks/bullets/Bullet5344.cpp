// The spinning blade of elite 3051.
#include "attacks/bullets/Bullet5344.h"

#include <cmath>

#include "ai/AIProperties.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/BulletComponentType.h"

// Each init looks up the shooter's AIProperty3050 and starts a routine that turns the blade about
// the world's vertical axis until attackAngle is covered. The colliders are on only while that
// routine turns, and a shooter without this property gets them switched off at once. Angle and
// speed are read from the property every frame, so a change during the spin takes effect.
void Bullet5344::AwakeInit() {
  BulletBase::AwakeInit();
  boxList = gameObject()->GetComponentsInChildren<engine::BoxCollider>(true);
  boxListCount = static_cast<int32_t>(boxList.size());
}

void Bullet5344::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  property3050 =
      shooter != nullptr ? dynamic_cast<AIProperties::Comps::AIProperty3050*>(shooter->AIProperty()) : nullptr;
  rotated = 0;
  StartRoutine(RotateAttack());
}

engine::Routine Bullet5344::RotateAttack() {
  BoxEnable(true);
  if (property3050 == nullptr) {
    BoxEnable(false);
    co_return;
  }
  // With attackSpeed 360 and a delta of 0.02 a frame adds 7.2 degrees; the last step is not
  // clipped, so the blade can stop slightly past attackAngle.
  while (std::abs(rotated) < property3050->attackAngle) {
    const float step = property3050->attackSpeed * Zek::Util::Updater::delta();
    mTransform->Rotate(engine::Vector3(0, step, 0), engine::Space::World);
    rotated += step;
    co_await engine::WaitOneFrame();
  }
  BoxEnable(false);
}

namespace {
const bool kBullet5344Registered = [] {
  RegisterBulletType<Bullet5344>("Bullet5344");
  return true;
}();
}  // namespace
