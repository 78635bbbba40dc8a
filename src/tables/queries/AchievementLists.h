// The achievements of each stage from "Achieve_Achieve": every id of a stage
// in file order, and the ids of its achievements that are not global. Filled
// by Init (the scripts run it after loading).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tables/generated/Achieve_AchieveModel.h"

namespace TableTool {

class AchievementLists {
 public:
  static AchievementLists& Instance();
  explicit AchievementLists(const Achieve_AchieveModel* model);

  std::map<int32_t, std::vector<int32_t>> mList;
  std::map<int32_t, std::vector<int32_t>> mLocalList;

  // Fills both maps in one pass, in file order (again from empty).
  void Init();
  // The stage's list (with or without the global ones); the kept list itself,
  // or a new empty list when the stage has none.
  std::vector<int32_t>& GetStageList(int32_t stage, bool withGlobal);
  // The achievement's stage; 0 when the id has no row.
  int32_t GetStage(int32_t id) const;

 private:
  const Achieve_AchieveModel* model_;
  std::vector<int32_t> empty_;
};

}  // namespace TableTool
