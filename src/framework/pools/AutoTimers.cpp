/*
 * Runs per-object countdowns: OnEnable reloads the remaining time from the configured duration,
 * and Update subtracts the frame delta until nothing is left, then acts once and clears bStart. An
 * effect that a pool switches on again therefore gets its full time. AutoEffectOpt has no
 * countdown and acts once in Start.
 */
#include "framework/pools/AutoTimers.h"

#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/pools/EffectManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/ComponentTypes.h"

void AutoDespawn::OnEnable() {
  pDespawnTime = DespawnTime;
  bStart = true;
}

void AutoDespawn::Update() {
  if (!bStart) return;
  pDespawnTime -= Zek::Util::Updater::delta();
  if (pDespawnTime > 0) return;
  // Cleared before the hand-over, so a further Update cannot release the same object twice.
  bStart = false;
  if (EffectManager* pool = EffectManager::Current())
    pool->Cache(gameObject());
  else
    engine::Destroy(gameObject());
}

// Leaves bStart alone: after the countdown has run out, the new time counts only from the next
// OnEnable.
void AutoDespawn::SetDespawnTime(float seconds) {
  DespawnTime = seconds;
  pDespawnTime = seconds;
}

void AutoDestroy::OnEnable() {
  pDestroyTime = DestroyTime;
  bStart = true;
}

void AutoDestroy::Update() {
  if (!bStart) return;
  pDestroyTime -= Zek::Util::Updater::delta();
  if (pDestroyTime > 0) return;
  bStart = false;
  engine::Destroy(gameObject());
}

void AutoDestroy::SetDestroyTime(float seconds) {
  DestroyTime = seconds;
  pDestroyTime = seconds;
  bStart = true;
}

engine::SphereCollider* AutoDisable::Sphere() {
  // A miss is remembered too, so an object without a collider is searched only once.
  if (!looked_) {
    mSphere = gameObject()->GetComponent<engine::SphereCollider>();
    looked_ = true;
  }
  return mSphere.Get();
}

void AutoDisable::OnEnable() {
  pDisableTime = DisableTime;
  bStart = true;
  if (auto* s = Sphere()) s->SetEnabled(true);
}

void AutoDisable::Update() {
  if (!bStart) return;
  pDisableTime -= Zek::Util::Updater::delta();
  if (pDisableTime > 0) return;
  bStart = false;
  if (auto* s = Sphere()) s->SetEnabled(false);
}

void AutoEffectOpt::Start() {
  if (Zek::link::GameLogic::EffectQualityLevel() > 1) return;
  for (auto& o : disableList)
    if (engine::GameObject* g = o.Get()) g->SetActive(false);
}

namespace {
// Effect templates carry the countdowns by name.
const bool kAutoTimersRegistered = [] {
  engine::ComponentTypes::Register<AutoDespawn>("AutoDespawn").Field("DespawnTime", &AutoDespawn::DespawnTime);
  return true;
}();
}  // namespace
