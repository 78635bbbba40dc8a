// AchieveConditionCache: the condition object of each achievement, made on
// first use from its row's condition type and kept for the save's lifetime.
// An achievement whose type has no class, or that has no row, has none: it
// is reported once with its id and adds nothing to a run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/AchieveConditionBase.h"

class AchieveConditionCache {
 public:
  static AchieveConditionCache& Instance();
  // The achievement's condition, or null when it cannot have one.
  AchieveConditionBase* Get(int32_t achieveid);
  // Runs the finished run's check of one achievement (the save's hook).
  void Excute(int32_t achieveid);
  void Clear() { conditions_.clear(); }
  // Fills the save's achievement hooks with the run record's answers.
  static void Install();

 private:
  std::map<int32_t, std::unique_ptr<AchieveConditionBase>> conditions_;
};
