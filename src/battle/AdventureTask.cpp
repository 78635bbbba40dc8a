/*
 * Builds adventure tasks by class name and makes two of them count hits taken or critical hits,
 * refreshing the progress text after each event.
 */
#include "battle/AdventureTask.h"

#include <fmt/format.h>

std::unique_ptr<AdventureTaskBase> AdventureTaskBase::CreateByName(const std::string& name) {
  if (name == "AdventureTask1001") return std::make_unique<AdventureTask1001>();
  if (name == "AdventureTask1002") return std::make_unique<AdventureTask1002>();
  return nullptr;
}

AdventureTask1001::AdventureTask1001() {
  // The callback holds this object's address, so the task must not be copied or moved.
  Event_OnHitted = [this](EntityBase*) {
    ++mHittedCount;
    UpdateUI();
  };
}

std::string AdventureTask1001::GetShowTaskString() {
  return fmt::format("受击次数 : {0}/{1}", mHittedCount, HittedMaxCount);
}

AdventureTask1002::AdventureTask1002() {
  Event_OnCrit = [this](EntityBase*, int64_t) {
    ++mCritCount;
    UpdateUI();
  };
}

std::string AdventureTask1002::GetShowTaskString() {
  return fmt::format("暴击次数 : {0}/{1}", mCritCount, CritMaxCount);
}
