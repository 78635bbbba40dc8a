// Bullet 5305.
#include "attacks/bullets/Bullet5305.h"

#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "platform/core/Callback.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;
using engine::WaitForSeconds;

// Fires timed waves of strikes around one remembered point. Init builds the ring table, starts the
// attack routine and hooks the shooter's death event. The routine then sets initPos once and
// creates each wave from that point and the table, with a delayed sound running beside it. Deinit
// releases the hook, so each subscription belongs to a single use of the bullet.
void Bullet5305::OnInit() {
  sliceDict.clear();
  InitSlicesByRadius();
  StartRoutine(AttackDalay());
  // Drops a hook left from an earlier Init before taking a new one, so at most one shooter is
  // held.
  Unsubscribe();
  if (EntityBase* shooter = m_Entity.Get()) {
    shooter->OnWillDead.AddUnique(engine::Callback<void()>(static_cast<BulletBase*>(this), &BulletBase::BulletDestroy));
    subscribed_ = shooter;
  }
}

void Bullet5305::InitSlicesByRadius() { sliceDict = Bullet5303::MakeRings(static_cast<float>(maxSkillMapLength)); }

std::vector<Vector3> Bullet5305::GetSlices(int ring, Vector3 start, float spacing) const {
  return Bullet5303::Points(sliceDict, ring, start, spacing);
}

void Bullet5305::CreateBullets(int ring) {
  Bullet5303::CreateInsideRoom(m_Entity.Get(), 5307, GetSlices(ring, initPos, waveEdge));
}

engine::Routine Bullet5305::AttackDalay() {
  // The two waits add up to 1 s for any attackDelay from 0 to 1. With 0.5, the point is fixed at
  // 0.5 s and struck at 1 s, so later movement of the marker does not shift the strikes.
  co_await WaitForSeconds(1 - attackDelay);
  initPos = transform()->position();
  co_await WaitForSeconds(attackDelay);
  CreateBullets(0);
  CreateBullets(1);
  // Started as its own routine, so its fallDelayTime wait does not push back the next wave.
  StartRoutine(PlayFallAudioDelay());
  co_await WaitForSeconds(waveFrequency);
  CreateBullets(2);
  StartRoutine(PlayFallAudioDelay());
  co_await WaitForSeconds(waveFrequency);
}

engine::Routine Bullet5305::PlayFallAudioDelay() {
  co_await WaitForSeconds(fallDelayTime);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(soundIdFall, initPos);
}

// A marker that ends first leaves its shooter's event, so that the
// shooter's later death does not end it while it serves another shot.
void Bullet5305::Unsubscribe() {
  // Remove needs a callback built from the same object, cast and method as the one added in
  // OnInit.
  if (EntityBase* e = subscribed_.Get())
    e->OnWillDead.Remove(engine::Callback<void()>(static_cast<BulletBase*>(this), &BulletBase::BulletDestroy));
  subscribed_ = nullptr;
}

void Bullet5305::OnDeInit() {
  Unsubscribe();
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5305Registered = [] {
  RegisterBulletType<Bullet5305>("Bullet5305")
      .Field("attackDelay", &Bullet5305::attackDelay)
      .Field("maxSkillMapLength", &Bullet5305::maxSkillMapLength)
      .Field("waveEdge", &Bullet5305::waveEdge)
      .Field("waveFrequency", &Bullet5305::waveFrequency)
      .Field("fallDelayTime", &Bullet5305::fallDelayTime)
      .Field("soundIdFall", &Bullet5305::soundIdFall);
  return true;
}();
}  // namespace
