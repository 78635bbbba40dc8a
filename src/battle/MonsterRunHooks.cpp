// The battle's side of the entities' hooks the monster kinds rely on: the
// kind of run, the entity pool and buffs without arguments. Filled by the
// game's install step.
#include "battle/MonsterRunHooks.h"

#include <optional>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityLink.h"

namespace {

BattleModuleData& Run() { return GameLogic::BattleData(); }

void InstallEntityHooks() {
  // The run's kind as every entity reads it: the drop strategy by game mode,
  // the AI's survivor class first, the challenge additions; buffs without
  // arguments (the boss-kill reward, a contact buff).
  EntityLink::Hooks& e = EntityLink::Get();
  e.EntityCache = []() -> EntityCacheManager* {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr ? &release->EntityCache() : nullptr;
  };
  e.GameMode = [] { return static_cast<int32_t>(Run().GetMode()); };
  e.IsEnterSurvivor = [] { return Run().isEnterSurvivor(); };
  e.IsEnterSourceChallenge = [] { return Run().isEnterSourceChallenge(); };
  e.SendBuff = [](EntityBase* target, EntityBase* source, int32_t buffId) {
    GameLogic::SendBuffInternal(target, source, buffId, std::nullopt);
  };
}

void Install() { InstallEntityHooks(); }

}  // namespace

void MonsterRunHooks::Install() { ::Install(); }
