/*
 * Builds the task object from a name made of the id, then hands later calls to it.
 * InitAdventureTask has to run first, because SetUIUpdateEvent drops the callback while there is
 * no task.
 */
#include "battle/AdventureTaskMgr.h"

#include <fmt/format.h>

#include "framework/links/SdkManager.h"

void AdventureTaskMgr::InitAdventureTask() {
  mTaskID = 1001;
  const std::string name = fmt::format("AdventureTask{0}", mTaskID);
  mAdventureTask = AdventureTaskBase::CreateByName(name);
  // insert().second is true only for a new name, so repeated inits report a missing class once.
  if (!mAdventureTask && reported_.insert(name).second)
    Zek::link::SdkManager::Bugly_Report("AdventureTaskMgr", fmt::format("class [{0}] does not exist", name));
}

void AdventureTaskMgr::SetUIUpdateEvent(std::function<void(const std::string&)> callback) {
  if (mAdventureTask) mAdventureTask->SetUIUpdateEvent(std::move(callback));
}

std::string AdventureTaskMgr::GetShowTaskString() {
  if (mAdventureTask) return mAdventureTask->GetShowTaskString();
  return fmt::format("ID:{0} is error.", mTaskID);
}

// A missing task counts as finished.
bool AdventureTaskMgr::IsTaskFinish() { return mAdventureTask ? mAdventureTask->IsTaskFinish() : true; }

void AdventureTaskMgr::OnHitted(EntityBase* source) {
  if (mAdventureTask && mAdventureTask->Event_OnHitted) mAdventureTask->Event_OnHitted(source);
}
