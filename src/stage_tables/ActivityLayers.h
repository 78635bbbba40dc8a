// The activity level table "Stage_Level_activitylevel": one row per room of
// an activity, keyed by the activity's StageLevel followed by the room
// number in three digits ("AC007"), and the room count of an activity,
// counted once per activity.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Stage_Level_activitylevel.h"

namespace TableTool {

class ActivityLayers {
 public:
  static constexpr int32_t kMaxLayers = 999;

  struct ActivityData {
    int32_t activityid = 0;
    int32_t maxLayer = 0;
    std::string stagelevel;
  };

  explicit ActivityLayers(LocalModelManager& registry);

  // Nothing to gather; kept for the scripts.
  void Init() {}
  // Rooms 1, 2, ... whose rows exist, up to the first missing one and at
  // most 999; 0 for an activity without a row.
  int32_t GetMaxLayer(int32_t activityId);
  // The same for the run's active activity.
  int32_t GetMaxLayer();
  // "{0}{1:D3}": the row key of a room of an activity.
  static std::string LevelKey(const std::string& stagelevel, int32_t layer);
  Stage_Level_activitylevel* GetBeanById(const std::string& key) const;

 private:
  LocalModelManager& registry_;
  std::map<int32_t, ActivityData> cache_;
};

}  // namespace TableTool
