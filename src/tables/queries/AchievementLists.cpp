/*
 * Groups the achievement rows by stage. Instance binds the game's table but leaves both maps
 * empty, and Init must run before GetStageList finds anything. GetStage reads the table directly
 * and needs no Init.
 */
#include "tables/queries/AchievementLists.h"

#include "tables/Achieve_Achieve.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

AchievementLists& AchievementLists::Instance() {
  static AchievementLists lists(LocalModelManager::Instance().Achieve_Achieve());
  return lists;
}

AchievementLists::AchievementLists(const Achieve_AchieveModel* model) : model_(model) {}

void AchievementLists::Init() {
  mList.clear();
  mLocalList.clear();
  if (!model_) return;
  for (const auto& row : model_->GetAllBeans()) {
    mList[row->Stage].push_back(row->ID);
    if (row->GlobalType != 1) mLocalList[row->Stage].push_back(row->ID);
  }
}

// A found list is the map's own, so edits last until the next Init; the empty list is shared, and
// the next miss clears it.
std::vector<int32_t>& AchievementLists::GetStageList(int32_t stage, bool withGlobal) {
  auto& lists = withGlobal ? mList : mLocalList;
  auto it = lists.find(stage);
  if (it != lists.end()) return it->second;
  // A fresh empty list each time, so a caller's additions never stick.
  empty_.clear();
  return empty_;
}

int32_t AchievementLists::GetStage(int32_t id) const {
  const auto* row = model_ ? model_->GetBeanById(id) : nullptr;
  return row ? row->Stage : 0;
}

}  // namespace TableTool
