// Keeps the run's adventure task: creates it by class name from its id,
// forwards hits to it and answers its finish test and progress text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "battle/AdventureTask.h"
#include "framework/pools/Singletons.h"

class AdventureTaskMgr : public CInstance<AdventureTaskMgr> {
 public:
  void InitAdventureTask();
  static int32_t GetRandomTaskID() { return 1001; }
  void SetUIUpdateEvent(std::function<void(const std::string&)> callback);
  std::string GetShowTaskString();
  bool IsTaskFinish();
  void OnHitted(EntityBase* source);

  std::unique_ptr<AdventureTaskBase> mAdventureTask;
  int32_t mTaskID = -1;

 private:
  std::set<std::string> reported_;
};
