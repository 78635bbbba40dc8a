// Bullets 5469 and 5471 of boss 5011.
#include "attacks/bullets/Bullet5469_5471.h"

#include "attacks/bullets/ReboundBonus.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using Zek::Util::Updater;

// ---- 5469, the feather --------------------------------------------------------------------------

void Bullet5469::OnInit() {
  BulletBase::OnInit();
  isDoneEffect = false;
  needRun = true;
  // Both delays in OnUpdate are measured from this stamp, so it has to be renewed at every start.
  startTime = Updater::AliveTime();
}

// Two thresholds on one clock: by default the effect shows after 3 seconds and the blast follows
// after 3.2. If one long frame passes both, both happen in that update, effect first. An effect id
// of 0 shows nothing but still counts as done.
void Bullet5469::OnUpdate() {
  if (!needRun) return;
  const float passed = Updater::AliveTime() - startTime;
  if (!isDoneEffect && passed > effTime) {
    if (boomEffectId != 0) GameLogic::PlayEffect(boomEffectId, mTransform->position());
    isDoneEffect = true;
  }
  if (passed > runTime) {
    // Cleared before anything else so that a further update cannot set off a second blast.
    needRun = false;
    BulletBase* boom = BulletPools::Bullet().CreateBoomBullet(m_Entity.Get(), mTransform->position(), 0.5f, boomRangeF);
    // The blast takes over the attack of the feather's own table row. Without a row it keeps the
    // attack it was created with.
    if (boom != nullptr && m_Data != nullptr) boom->mBulletTransmit.SetAttack(m_Data->Attack);
    BulletDestroy();
  }
}

// ---- 5471, the bouncer --------------------------------------------------------------------------

void Bullet5471::OnSetBulletAttribute() {
  ReboundBonus::Add(mBulletTransmit, count, mReboundWallCount, mReboundWallMaxCount);
}

void Bullet5471::OnInit() {
  BulletBase::OnInit();
  startTime = Updater::AliveTime();
  needRun = true;
  // The bouncer flies straight until this fires, because OnUpdate lets it turn only once isFormed
  // is set.
  Invoke("FormationComplete", formationTime, [this] { FormationComplete(); });
}

void Bullet5471::OnUpdate() {
  // When its time is up the base update still runs for this frame, but no further turn is made.
  if (needRun && Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    BulletDestroy();
    BulletBase::OnUpdate();
    return;
  }
  if (isFormed) Turn();
  BulletBase::OnUpdate();
}

void Bullet5471::Turn() {
  duration -= engine::Time::deltaTime();
  if (duration > 0) return;
  // The countdown restarts before the checks below, so a turn blocked by a wall rebound or
  // disabled movement is skipped for a whole second and not retried on the next frame.
  duration = 1;
  if (!bbMoveEnable || bExcuteReboundWall) return;
  Vector3 d(GameLogic::Random(-1.0f, 1.0f), GameLogic::Random(-1.0f, 1.0f), GameLogic::Random(-1.0f, 1.0f));
  // Turns stay in the ground plane. A draw of (0.3, 0.9, 0.4) loses its height and normalizes to
  // (0.6, 0, 0.8); a draw with no ground part gives no heading, so the old one is kept.
  d.y = 0;
  d = d.Normalized();
  if (d.x == 0 && d.z == 0) return;
  bulletAngle = Zek::Util::Utils::getAngle(d.x, d.z);
  UpdateMoveDirection();
}

void Bullet5471::OnDeInit() {
  BulletBase::OnDeInit();
  if (seq) seq->Kill(false);
  seq = nullptr;
}

namespace {
const bool kBullet5469_5471Registered = [] {
  RegisterBulletType<Bullet5469>("Bullet5469")
      .Field("boomEffectId", &Bullet5469::boomEffectId)
      .Field("boomRangeF", &Bullet5469::boomRangeF)
      .Field("effTime", &Bullet5469::effTime)
      .Field("runTime", &Bullet5469::runTime);
  RegisterBulletType<Bullet5471>("Bullet5471")
      .Field("count", &Bullet5471::count)
      .Field("runTime", &Bullet5471::runTime)
      .Field("formationTime", &Bullet5471::formationTime);
  return true;
}();
}  // namespace
