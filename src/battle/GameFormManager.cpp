/*
 * Fills named pools from the design tables and draws ids from them by weight. A draw takes a
 * number below the pool's weight sum and walks the entries, subtracting each weight until the
 * number falls inside one. Drawing leaves the pool unchanged; only RemoveID shrinks it, which
 * raises the chances of the remaining entries. Release discards these removals by rebuilding
 * everything from the tables.
 */
#include "battle/GameFormManager.h"

#include <fmt/format.h>

#include "battle/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Room_eventangelskillModel.h"
#include "tables/generated/Room_eventdemontext2skillModel.h"
#include "tables/generated/Room_eventgameturnModel.h"
#include "tables/generated/Skill_dropinModel.h"
#include "tables/generated/Skill_greedyskillModel.h"

GameFormManager::GameFormManager() { Init(); }

void GameFormManager::Init() {
  // Emptying each pool first lets Init run again without doubling entries, and a table that is not
  // there leaves an empty pool instead of an unknown name.
  for (const char* name : {AngelSkill, DemonSkill, GameTurntable, GreedySkillBig, GreedySkillSmall, LevelDropIn})
    weightList[name] = {};
  auto& tables = TableTool::LocalModelManager::Instance();
  if (auto* model = tables.Room_eventangelskill())
    for (const auto& row : model->GetAllBeans()) weightList[AngelSkill].push_back({row->EventID, row->Weight, 0});
  if (auto* model = tables.Room_eventdemontext2skill())
    for (const auto& row : model->GetAllBeans()) weightList[DemonSkill].push_back({row->EventID, row->Weight, 0});
  if (auto* model = tables.Room_eventgameturn())
    for (const auto& row : model->GetAllBeans())
      weightList[GameTurntable].push_back({row->EventID, row->Weight, row->Type});
  if (auto* model = tables.Skill_greedyskill())
    for (const auto& row : model->GetAllBeans()) {
      // Type 0 goes to the big pool and other types to the small one, except type 2, which enters
      // neither.
      if (row->Type == 0)
        weightList[GreedySkillBig].push_back({row->SkillID, row->Weight, 0});
      else if (row->Type != 2)
        weightList[GreedySkillSmall].push_back({row->SkillID, row->Weight, 0});
    }
  if (auto* model = tables.Skill_dropin())
    for (const auto& row : model->GetAllBeans()) weightList[LevelDropIn].push_back({row->ID, row->Weight, 0});
}

int32_t GameFormManager::GetSum(const std::vector<WeightData>& list) {
  int32_t sum = 0;
  for (const WeightData& w : list) sum += w.Weight;
  return sum;
}

int32_t GameFormManager::GetSumByType(const std::vector<WeightData>& list, int32_t type) {
  int32_t sum = 0;
  for (const WeightData& w : list)
    if (w.Type == type) sum += w.Weight;
  return sum;
}

std::vector<GameFormManager::WeightData>* GameFormManager::FindPool(const std::string& name) {
  // Uses find because operator[] would create an empty pool for an unknown name and hide the
  // error.
  auto it = weightList.find(name);
  if (it != weightList.end()) return &it->second;
  if (reported_.insert(name).second)
    Zek::link::SdkManager::Bugly_Report("GameFormManager", fmt::format("pool [{0}] does not exist", name));
  return nullptr;
}

const std::vector<GameFormManager::WeightData>* GameFormManager::Pool(const std::string& name) {
  return FindPool(name);
}

int32_t GameFormManager::GetRandomID(const std::string& name) {
  const std::vector<WeightData>* pool = FindPool(name);
  if (pool == nullptr || pool->empty()) return 0;
  const int32_t total = GetSum(*pool);
  int32_t r = total > 0 ? GameLogic::Random(0, total) : 0;
  // With weights 10, 30 and 60 and r = 35, the first entry leaves 25, which is below 30, so the
  // second is chosen.
  for (const WeightData& w : *pool) {
    if (r < w.Weight) return w.EventID;
    r -= w.Weight;
  }
  // Reached when no entry matched, for example when all weights are 0.
  return pool->front().EventID;
}

int32_t GameFormManager::GetRandomIDByType(const std::string& name, int32_t type) {
  const std::vector<WeightData>* pool = FindPool(name);
  if (pool == nullptr || pool->empty()) return 0;
  const int32_t total = GetSumByType(*pool, type);
  // Returning 0 here covers a type without entries, so the draw below has a positive range.
  if (total <= 0) return 0;
  int32_t r = GameLogic::Random(0, total);
  for (const WeightData& w : *pool) {
    if (w.Type != type) continue;
    if (r < w.Weight) return w.EventID;
    r -= w.Weight;
  }
  return pool->front().EventID;
}

void GameFormManager::RemoveID(const std::string& name, int32_t eventId) {
  std::vector<WeightData>* pool = FindPool(name);
  if (pool == nullptr) return;
  for (auto it = pool->begin(); it != pool->end(); ++it)
    if (it->EventID == eventId) {
      // Erasing invalidates the iterator, so the method returns at once; a later entry with the
      // same id stays.
      pool->erase(it);
      return;
    }
}

std::vector<int32_t> GameFormManager::GetGreedySkill(const std::string& name, int32_t count) {
  std::vector<int32_t> result;
  const std::vector<WeightData>* pool = FindPool(name);
  if (pool == nullptr) return result;
  // Drawn entries are erased from this copy, so no entry comes up twice and the shared pool stays
  // whole.
  std::vector<WeightData> copy = *pool;
  for (int32_t i = 0; i < count; ++i) {
    // The sum is taken again for each draw because the copy has shrunk. Once it is empty the walk
    // adds nothing, so asking for 3 from a pool of 2 gives at most 2 ids.
    const int32_t total = GetSum(copy);
    int32_t r = total > 0 ? GameLogic::Random(0, total) : 0;
    for (auto it = copy.begin(); it != copy.end(); ++it) {
      if (r < it->Weight) {
        result.push_back(it->EventID);
        copy.erase(it);
        break;
      }
      r -= it->Weight;
    }
  }
  return result;
}

void GameFormManager::Release() {
  // Pointers obtained earlier from Pool are invalid after this. The set of reported names is kept,
  // so an unknown name is not reported again.
  weightList.clear();
  Init();
}
