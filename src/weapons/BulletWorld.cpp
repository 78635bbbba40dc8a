/*
 * Answers what a bullet needs to know about the running battle and passes its reports and sounds
 * on. The hero and contact look-ups both go through one cached registry reference, and sides are
 * worked out against the hero on each call, not stored. With no registry the hero look-up gives
 * null, and with no sound manager or a sound id of 0 nothing is played.
 */
#include "weapons/BulletWorld.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "tables/TableReport.h"

namespace BulletWorld {

EntityManager* Entities() {
  static engine::Ref<EntityManager> cached;
  // The scene is searched only while the reference reads null; until a registry exists, each call
  // searches again.
  if (cached == nullptr) cached = engine::FindObjectOfType<EntityManager>();
  return cached.Get();
}

EntityBase* Hero() {
  EntityManager* m = Entities();
  return m != nullptr ? m->Self() : nullptr;
}

int32_t Team(const EntityBase* e) {
  if (e == nullptr) return 0;
  return EntityManager::CheckIsSameTeamForHero(e) ? 1 : 2;
}

// Two nulls count as the same side, both being 0, while a null never matches an entity, which is 1
// or 2.
bool SameTeam(const EntityBase* a, const EntityBase* b) { return Team(a) == Team(b); }

EntityBase* ContactEntity(engine::GameObject* o) {
  if (o == nullptr) return nullptr;
  const int32_t layer = o->layer();
  if (layer != LayerManager::Player() && layer != LayerManager::Fly()) return nullptr;
  EntityManager* m = Entities();
  return m != nullptr ? m->GetEntityByChild(o) : o->GetComponent<EntityBase>();
}

bool IsSurvivor() { return GameLogic::BattleData().isEnterSurvivor(); }

bool IsParkour() { return GameLogic::BattleData().IsEnterParkourMode(); }

void Report(const std::string& tag, const std::string& message) {
  TableTool::TableReport::Bugly_Report(tag, message, "");
}

void PlayCreate(int32_t soundId, engine::Vector3 at) {
  if (soundId != 0 && SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(soundId, at);
}

void PlayDead(int32_t soundId, engine::Vector3 at) {
  if (soundId != 0 && SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletDead(soundId, at);
}

void PlayHitWall(int32_t soundId, engine::Vector3 at) {
  if (soundId != 0 && SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletHitWall(soundId, at);
}

}  // namespace BulletWorld
