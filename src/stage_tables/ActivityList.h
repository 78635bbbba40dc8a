// The activity table "Stage_Level_activity" gathered for the screens: the
// activities (rows up to 1999) grouped by their game mode into a list sorted
// by mode, and the challenges (rows 2101, 2102, ... up to the first gap).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Stage_Level_activity.h"

namespace TableTool {

class Stage_Level_activityModel;

class ActivityList {
 public:
  static constexpr int32_t kLastActivityID = 1999;
  static constexpr int32_t kFirstChallengeID = 2101;

  // The activities of one game mode.
  struct ActivityTypeData {
    int32_t index = 0;          // position in the sorted type list
    int32_t type = 0;           // the game mode
    std::vector<int32_t> mIds;  // row ids, ascending

    // The row at `position` of mIds; null outside the list.
    Stage_Level_activity* GetData(int32_t position) const;
    // Number of that row; 0 outside the list.
    int32_t GetCount(int32_t position) const;

    const Stage_Level_activityModel* model = nullptr;
  };

  explicit ActivityList(LocalModelManager& registry);

  // Builds the type list and the challenge list; once.
  void Init();
  const std::vector<ActivityTypeData>& GetDifficults() const { return types_; }
  const std::vector<Stage_Level_activity*>& GetChallengeList() const { return challenges_; }
  // The entry of a game mode; null when no activity runs it.
  const ActivityTypeData* GetType(int32_t type) const;
  Stage_Level_activity* GetBeanById(int32_t id) const;

  // The player level reaches the row's LevelCondition.
  static bool Unlock(const Stage_Level_activity& row);
  static int32_t GetMode(const Stage_Level_activity& row) { return row.Type; }

 private:
  LocalModelManager& registry_;
  bool initialised_ = false;
  std::map<int32_t, size_t> typeMap_;
  std::vector<ActivityTypeData> types_;
  std::vector<Stage_Level_activity*> challenges_;
};

}  // namespace TableTool
