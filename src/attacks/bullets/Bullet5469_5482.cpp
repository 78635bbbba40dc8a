// Bullets 5469 and 5482.
#include "attacks/bullets/Bullet5469_5482.h"

#include "battle/GameLogic.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

void Bullet5469::OnInit() {
  isDoneEffect = false;
  // Arms the single blast; OnUpdate does nothing once this is false.
  needRun = true;
  startTime = Zek::Util::Updater::AliveTime();
}

void Bullet5469::OnUpdate() {
  if (!needRun) return;
  const float passed = Zek::Util::Updater::AliveTime() - startTime;
  // isDoneEffect limits the look to one showing, since this condition stays true on every later
  // frame until the blast.
  if (!isDoneEffect && passed > effTime) {
    if (boomEffectId != 0) GameLogic::PlayEffect(boomEffectId, mTransform->position());
    isDoneEffect = true;
  }
  // The default 3.2 lies 0.2 seconds beyond effTime, which is how long the look precedes the
  // damage.
  if (passed <= runTime) return;
  needRun = false;
  if (BulletBase* boom =
          BulletPools::Bullet().CreateBoomBullet(m_Entity.Get(), mTransform->position(), 0.5f, boomRangeF)) {
    // The attack is written after creation, as the blast is a separate bullet with its own
    // transmit data. If none could be created, the feather still ends below.
    if (m_Data != nullptr) boom->mBulletTransmit.SetAttack(m_Data->Attack);
  }
  BulletDestroy();
}

namespace {
const bool kBullet5469_5482Registered = [] {
  RegisterBulletType<Bullet5469>("Bullet5469")
      .Field("boomEffectId", &Bullet5469::boomEffectId)
      .Field("boomRangeF", &Bullet5469::boomRangeF)
      .Field("effTime", &Bullet5469::effTime)
      .Field("runTime", &Bullet5469::runTime);
  RegisterBulletType<GameAI::AIBullets::Bullet5482>("Bullet5482");
  return true;
}();
}  // namespace
