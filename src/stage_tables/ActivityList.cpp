// Grouping of the activity rows and the challenge list.
#include "stage_tables/ActivityList.h"

#include <algorithm>

#include "stage_tables/StageRunLink.h"
#include "tables/generated/Stage_Level_activityModel.h"

namespace TableTool {

// Builds two structures that must agree: a vector of groups, one per game mode, and a map from
// mode to position in that vector. Init fills both in one pass over the activity rows and then
// walks the challenge ids. Groups keep row ids and fetch the row from the model on demand, so a
// bad position ends as a null row and a Number of 0. Before Init the lists are empty and a mode
// lookup returns null.
Stage_Level_activity* ActivityList::ActivityTypeData::GetData(int32_t position) const {
  if (model == nullptr || position < 0 || static_cast<size_t>(position) >= mIds.size()) return nullptr;
  return model->GetBeanById(mIds[static_cast<size_t>(position)]);
}

int32_t ActivityList::ActivityTypeData::GetCount(int32_t position) const {
  const Stage_Level_activity* row = GetData(position);
  return row ? row->Number : 0;
}

ActivityList::ActivityList(LocalModelManager& registry) : registry_(registry) {}

void ActivityList::Init() {
  if (initialised_) return;
  initialised_ = true;
  const Stage_Level_activityModel* model = registry_.Stage_Level_activity();
  // Grouping by game mode.
  for (const auto& row : model->GetAllBeans()) {
    if (row->ID > kLastActivityID) continue;
    // The stored value is the index the new group is about to get; it holds only until the groups
    // are sorted below.
    auto [it, added] = typeMap_.try_emplace(row->Type, types_.size());
    if (added) {
      ActivityTypeData entry;
      entry.type = row->Type;
      entry.model = model;
      types_.push_back(std::move(entry));
    }
    std::vector<int32_t>& ids = types_[it->second].mIds;
    ids.push_back(row->ID);
    std::sort(ids.begin(), ids.end());
  }
  std::stable_sort(types_.begin(), types_.end(),
                   [](const ActivityTypeData& a, const ActivityTypeData& b) { return a.type < b.type; });
  // Sorting moves the groups, so their positions are written again: modes first met in the order
  // 3, 1 map to 0 and 1 before the sort, and to 1 and 0 after it.
  for (size_t i = 0; i < types_.size(); ++i) {
    types_[i].index = static_cast<int32_t>(i);
    typeMap_[types_[i].type] = i;
  }
  // The challenges, up to the first missing id.
  for (int32_t id = kFirstChallengeID;; ++id) {
    Stage_Level_activity* row = model->GetBeanById(id);
    if (row == nullptr) break;
    challenges_.push_back(row);
  }
}

const ActivityList::ActivityTypeData* ActivityList::GetType(int32_t type) const {
  const auto it = typeMap_.find(type);
  return it == typeMap_.end() ? nullptr : &types_[it->second];
}

Stage_Level_activity* ActivityList::GetBeanById(int32_t id) const {
  return registry_.Stage_Level_activity()->GetBeanById(id);
}

bool ActivityList::Unlock(const Stage_Level_activity& row) {
  return StageRunLink::Get().PlayerLevel() >= row.LevelCondition;
}

}  // namespace TableTool
