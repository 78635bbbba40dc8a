/*
 * Makes an achievement's condition on first request and keeps it by id, so later requests get the
 * same object. Get turns the row's condition type into a class name and builds it through the
 * registry. Install connects the save's hooks to the current run and to this cache, so the save
 * can have a condition carried out by id.
 */
#include "battle/AchieveConditionCache.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/ResetRegistry.h"
#include "save/ProgressLink.h"
#include "save/parts/SaveDataParts.h"

namespace {
// Empties the cache on a registry reset. Pointers handed out by Get die with it, so callers must
// not keep them.
const engine::ResetRegistry::Entry kAchieveConditionCacheReset("AchieveConditionCache",
                                                               [] { AchieveConditionCache::Instance().Clear(); });
}  // namespace

AchieveConditionCache& AchieveConditionCache::Instance() {
  static AchieveConditionCache cache;
  return cache;
}

AchieveConditionBase* AchieveConditionCache::Get(int32_t achieveid) {
  // A stored null is a hit too, which keeps a failed achievement from being looked up and reported
  // again.
  if (auto it = conditions_.find(achieveid); it != conditions_.end()) return it->second.get();
  const LocalSave::AchieveDataOne& record = LocalSave::Instance().Achieve_Get(achieveid);
  const TableTool::Achieve_Achieve* row = record.mData();
  std::unique_ptr<AchieveConditionBase> made;
  if (row == nullptr) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Achieve", "id:" + std::to_string(achieveid) + " has no row", "");
  } else {
    const std::string name = Zek::Util::Utils::FormatString("AchieveCondition{0}", row->CondType);
    if (AchieveConditionBase::Registry::Instance().Contains(name)) {
      made = AchieveConditionBase::Registry::Instance().Create(name);
    } else {
      Zek::link::SdkManager::Bugly_Report(
          "LocalSave_Achieve",
          "id:" + std::to_string(achieveid) + " CondType:" + std::to_string(row->CondType) + " has no condition", "");
    }
  }
  // Made, or known to be missing, once per achievement.
  AchieveConditionBase* condition = made.get();
  // The raw pointer was taken first because the move empties made; the object itself stays where
  // it is.
  conditions_.emplace(achieveid, std::move(made));
  // Asks for the record afresh instead of using the earlier reference.
  if (condition != nullptr) condition->Init(LocalSave::Instance().Achieve_Get(achieveid));
  return condition;
}

void AchieveConditionCache::Excute(int32_t achieveid) {
  if (AchieveConditionBase* condition = Get(achieveid)) condition->Excute();
}

void AchieveConditionCache::Install() {
  ProgressLink::Hooks& hooks = ProgressLink::Get();
  // The hooks read the battle data when called, not at install, so they answer for the run of that
  // moment.
  hooks.runIsMainChallenge = [] { return GameLogic::BattleData().Challenge_ismainchallenge(); };
  hooks.runActiveId = [] { return GameLogic::BattleData().ActiveID(); };
  hooks.excuteAchieveCondition = [](int32_t id) { Instance().Excute(id); };
}
