/*
 * Collects the pickups near the hero at a fixed rhythm. Update passes the frame time to Tick,
 * which accumulates it and, when due, runs Pass: a query of the index with the hero's reach, then
 * ToCollect on each prop found. CollectAllEnergy does the same on demand with a wide radius and
 * for one food only. Both share found_ as a reused result buffer.
 */
#include "maps/SpatialIndexManager.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "maps/SurvivorFoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
// Puts the default back, so a sprint check installed earlier does not outlive a reset.
const engine::ResetRegistry::Entry kSpatialIndexManagerReset("maps.SpatialIndexManager", [] {
  SpatialIndexManager::ParkourSprint() = [] { return false; };
});

EntityHero* SpatialLiveHero() {
  engine::GameObject* self = GameLogic::Self();
  auto* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  return hero != nullptr && !hero->GetIsDead() ? hero : nullptr;
}
}  // namespace

std::function<bool()>& SpatialIndexManager::ParkourSprint() {
  static std::function<bool()> sprint = [] { return false; };
  return sprint;
}

SpatialIndexManager* SpatialIndexManager::Instance() {
  // Relies on Awake running inside AddComponent, since Awake is what sets instance_.
  if (instance_ == nullptr) {
    engine::Ref<engine::GameObject> node = engine::GameObject::Create("SpatialIndexManager");
    node->AddComponent<SpatialIndexManager>();
  }
  return instance_;
}

void SpatialIndexManager::Awake() {
  // A second collector destroys its own object and leaves the first in charge.
  if (instance_ != nullptr && instance_ != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  isEnable = true;
}

void SpatialIndexManager::OnDestroy() {
  // The check keeps a discarded duplicate from clearing the pointer to the collector in use.
  if (instance_ == this) instance_ = nullptr;
}

void SpatialIndexManager::Clear() {
  // Collecting stays off after this until Init turns it on again.
  isEnable = false;
  spatialIndex.Clear();
}

void SpatialIndexManager::Update() { Tick(engine::Time::deltaTime()); }

void SpatialIndexManager::Tick(float delta) {
  if (!isEnable || GameLogic::Paused()) return;
  timer += delta;
  // Without a living hero the timer keeps growing, so the first tick that has one runs a pass at
  // once.
  if (timer > collectFreq && SpatialLiveHero() != nullptr) {
    Pass();
    timer = 0;
  }
}

float SpatialIndexManager::Reach() const {
  EntityHero* hero = SpatialLiveHero();
  const float percent = hero != nullptr && hero->m_EntityData ? hero->m_EntityData->GetTagPercent("CollectRange") : 0;
  // A "CollectRange" of 0.5 gives 3.7 * 1.5 = 5.55.
  return distance * (1.0f + percent);
}

// Needs a living hero, which Tick checks before the call; the hero is used here without a null
// test.
void SpatialIndexManager::Pass() {
  if (GameLogic::BattleData().IsEnterParkourMode() && ParkourSprint()()) return;
  EntityHero* hero = SpatialLiveHero();
  spatialIndex.Query(hero->transform()->position(), Reach(), found_);
  for (const auto& object : found_)
    if (auto* prop = object->GetComponent<FoodSurvivorProp>()) prop->ToCollect();
  for (const auto& object : found_) spatialIndex.Remove(object);
}

void SpatialIndexManager::CollectAllEnergy() {
  EntityHero* hero = SpatialLiveHero();
  if (hero == nullptr) return;
  spatialIndex.Query(hero->transform()->position(), 110.0f, found_);
  for (const auto& object : found_) {
    auto* prop = object->GetComponent<FoodSurvivorProp>();
    // Other props in range stay registered and keep waiting.
    if (prop == nullptr || prop->FoodID != 3003) continue;
    prop->ToCollect();
    spatialIndex.Remove(object);
  }
}
