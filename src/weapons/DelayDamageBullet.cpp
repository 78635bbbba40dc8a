// The delayed hit window, stepped before the bullet's own step.
#include "weapons/DelayDamageBullet.h"

#include "framework/driver/Updater.h"
#include "weapons/BulletComponentType.h"

namespace GameFunctional::FunctionalBullets {

void DelayDamageBullet::OnInit() {
  logicTimer = 0;
  isEnableDone = false;
  bStart = true;
  BoxEnable(false);
}

void DelayDamageBullet::UpdateProcess() {
  if (bStart && bInit) {
    logicTimer += Zek::Util::Updater::delta();
    // The closing delay counts from the opening one: with 0.1 and 0.2 the box opens at 0.1 s and
    // closes at 0.3 s. Closing also needs the window to have been opened by an earlier step, so a
    // long frame that passes both times still opens it first and closes it on the next step.
    // Clearing bStart then keeps it from opening again in this life.
    if (isEnableDone && logicTimer >= damageDelay + damageCloseDelay) {
      BoxEnable(false);
      bStart = false;
      isEnableDone = false;
      logicTimer = 0;
    } else if (logicTimer >= damageDelay) {
      isEnableDone = true;
      BoxEnable(true);
    }
  }
  BulletBase::UpdateProcess();
}

namespace {
const bool kDelayDamageBulletRegistered = [] {
  RegisterBulletType<DelayDamageBullet>("DelayDamageBullet")
      .Field("damageDelay", &DelayDamageBullet::damageDelay)
      .Field("damageCloseDelay", &DelayDamageBullet::damageCloseDelay);
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
