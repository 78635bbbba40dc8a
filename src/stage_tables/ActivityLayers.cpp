// Room counts of the activities.
#include "stage_tables/ActivityLayers.h"

#include "framework/util/Utils.h"
#include "stage_tables/StageRunLink.h"
#include "tables/generated/Stage_Level_activityModel.h"
#include "tables/generated/Stage_Level_activitylevelModel.h"

namespace TableTool {

ActivityLayers::ActivityLayers(LocalModelManager& registry) : registry_(registry) {}

std::string ActivityLayers::LevelKey(const std::string& stagelevel, int32_t layer) {
  return Zek::Util::Utils::FormatString("{0}{1:D3}", stagelevel, layer);
}

int32_t ActivityLayers::GetMaxLayer(int32_t activityId) {
  if (auto it = cache_.find(activityId); it != cache_.end()) return it->second.maxLayer;
  const Stage_Level_activity* activity = registry_.Stage_Level_activity()->GetBeanById(activityId);
  if (activity == nullptr) return 0;
  ActivityData data;
  data.activityid = activityId;
  data.stagelevel = activity->StageLevel;
  const Stage_Level_activitylevelModel* levels = registry_.Stage_Level_activitylevel();
  while (data.maxLayer < kMaxLayers && levels->GetBeanById(LevelKey(data.stagelevel, data.maxLayer + 1)) != nullptr) {
    ++data.maxLayer;
  }
  return cache_.emplace(activityId, std::move(data)).first->second.maxLayer;
}

int32_t ActivityLayers::GetMaxLayer() { return GetMaxLayer(StageRunLink::Get().ActiveID()); }

Stage_Level_activitylevel* ActivityLayers::GetBeanById(const std::string& key) const {
  return registry_.Stage_Level_activitylevel()->GetBeanById(key);
}

}  // namespace TableTool
