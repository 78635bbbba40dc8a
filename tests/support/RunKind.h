// Puts the run record of the battle into the kind of run a test needs: a
// survivor-style run (a dungeon entry), a challenge entry, or a game mode;
// the engine reset puts the main-chapter run back. Also starts a battle's
// holder, whose entity pools the entities then use.
#pragma once

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCacheManager.h"
#include "platform/core/GameObject.h"

namespace roomfall::test {

// A survivor-style run (the material dungeon counts as one), or the main
// chapter.
inline void SetSurvivorRun(bool on) {
  BattleModuleData& run = GameLogic::BattleData();
  run.SetMode(run.GetMode(),
              on ? BattleModuleData::BattleSource::eMaterialDungeon : BattleModuleData::BattleSource::eWorld);
  run.ResetInitData();
}

// A run entered from the first challenge.
inline void SetChallengeRun() {
  BattleModuleData& run = GameLogic::BattleData();
  run.SetMode(run.GetMode(), BattleModuleData::BattleSource::eChallenge1);
}

// The run's game mode, entered from the world map.
inline void SetGameMode(int32_t mode) {
  GameLogic::BattleData().SetMode(static_cast<BattleModuleData::GameMode>(mode),
                                  BattleModuleData::BattleSource::eWorld);
  GameLogic::BattleData().ResetInitData();
}

// A battle's holder, as the run's set-up makes it; its entity pools.
inline EntityCacheManager& StartRunPools() {
  engine::GameObject* holder = engine::GameObject::Create("ReleaseManager").Get();
  return holder->AddComponent<ReleaseManager>()->EntityCache();
}

}  // namespace roomfall::test
