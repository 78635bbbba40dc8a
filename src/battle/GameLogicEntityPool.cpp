// The service point's face of the run's entity pools (parked entity and body
// objects by character id), which answer nothing outside a run, and the
// maximum HP a monster id has under the current mode, for boss-bar totals.
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityData.h"
#include "tables/generated/LocalModels.h"

namespace {
EntityCacheManager* Pools() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->EntityCache() : nullptr;
}
}  // namespace

engine::GameObject* GameLogic::EntityGet(int32_t key, bool isForceNew) {
  EntityCacheManager* pools = Pools();
  return pools != nullptr ? pools->GetEntity(key, isForceNew).Get() : nullptr;
}

engine::GameObject* GameLogic::EntityBodyGet(int32_t id, bool isForceNew) {
  EntityCacheManager* pools = Pools();
  return pools != nullptr ? pools->GetEntityBody(id, isForceNew).Get() : nullptr;
}

void GameLogic::EntityCache(int32_t id, engine::GameObject* o, int32_t maxcount) {
  if (EntityCacheManager* pools = Pools()) pools->CacheEntity(id, o, maxcount);
}

void GameLogic::EntityBodyCache(int32_t id, engine::GameObject* o, int32_t maxcount) {
  if (EntityCacheManager* pools = Pools()) pools->CacheEntityBody(id, o, maxcount);
}

engine::GameObject* GameLogic::EntityGetRandomExist(int32_t& id) {
  id = 0;
  EntityCacheManager* pools = Pools();
  return pools != nullptr ? pools->GetExistEntityGo(id).Get() : nullptr;
}

void GameLogic::ReleaseCacheEntity(int32_t id) {
  if (EntityCacheManager* pools = Pools()) pools->ReleaseSpecifiedEntities(id);
}

void GameLogic::ReleaseAllEntities() {
  if (EntityCacheManager* pools = Pools()) pools->Release();
}

int64_t GameLogic::GetMaxHP(int32_t charId) {
  if (TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(charId) == nullptr) return 0;
  // The numbers of a monster of that id, without an entity, with the mode's
  // monster attributes applied as a monster of the room gets them.
  EntityData numbers;
  numbers.Init(nullptr, charId);
  if (GameModeBase* mode = BattleData().ModeData()) {
    for (const std::string& text : mode->GetMonsterTmxAttributes()) numbers.ExcuteAttributes(text);
  }
  return numbers.MaxHP;
}
