/*
 * Runs queued actions one at a time from the driver's update pass. AddAction appends, OnUpdate
 * hands the queue to StepHead, and StepHead starts the front action, steps it and removes it once
 * it has ended. The kinds of action defined here finish by calling End from OnInit or OnUpdate,
 * which StepHead then sees through IsEnd. ActionParallel drives its children through the same Init
 * and Update pair.
 */
#include "framework/actions/ActionBasic.h"

#include "framework/links/WindowLink.h"

#include "framework/driver/EngineClock.h"
#include "framework/driver/Updater.h"
#include "platform/core/BlockPool.h"

using Zek::Util::Updater;

// ---- Action life ------------------------------------------------------------------

void ActionBasic::ActionBase::Init() {
  // The frame test keeps an action that ended in this frame from starting again at once; Reset
  // lifts it by clearing mIsEnd.
  if (isInit || (mIsEnd && mEndFrame == Zek::EngineClock::FrameCount())) return;
  mIsEnd = false;
  OnInit();
  // An action may end inside OnInit, as ActionDelegate does. Returning here keeps isInit false and
  // skips the start guards, which are tested only after OnInit has run.
  if (mIsEnd) return;
  isInit = true;
  if (ConditionBase && !ConditionBase()) {
    End();
    return;
  }
  if (ConditionBase1 && !ConditionBase1(ConditionBase1Data)) End();
}

void ActionBasic::ActionBase::Update() {
  if (mIsEnd) return;
  if (ConditionUpdate && ConditionUpdate()) {
    End();
    return;
  }
  if (ConditionContinue && !ConditionContinue()) return;
  OnUpdate();
}

void ActionBasic::ActionBase::End() {
  // State is settled before the hooks, so OnEnd and OnEnd1 see an ended action, and an Init from
  // them in this frame does nothing.
  mEndFrame = Zek::EngineClock::FrameCount();
  mIsEnd = true;
  isInit = false;
  OnEnd();
  OnEnd1();
}

void ActionBasic::ActionBase::ForceEnd() {
  if (mIsEnd) return;
  OnForceEnd();
  End();
}

void ActionBasic::ActionBase::Reset() {
  mIsEnd = false;
  isInit = false;
}

// ---- Kinds of action ---------------------------------------------------------------

void ActionBasic::ActionWait::OnInit() { startTime = Updater::AliveTime(); }
void ActionBasic::ActionWait::OnUpdate() {
  // A wait of 1.5 started at 10.0 ends on the first step at 11.5 or later; a wait of 0 ends on its
  // first step.
  if (waitTime <= Updater::AliveTime() - startTime) End();
}

void ActionBasic::ActionWaitIgnoreTime::OnInit() { startTime = Updater::unscaleAliveTime(); }
void ActionBasic::ActionWaitIgnoreTime::OnUpdate() {
  if (waitTime <= Updater::unscaleAliveTime() - startTime) End();
}

void ActionBasic::ActionUntil::OnUpdate() {
  if (IsFinished && IsFinished()) End();
}

void ActionBasic::ActionDelegate::OnInit() {
  if (action) action();
  if (actionbool) actionbool(resultbool);
  if (actionint) actionint(resultint);
  if (actionstring) actionstring(resultstring);
  End();
}

void ActionBasic::ActionParallel::OnInit() {
  endCount = 0;
  for (const auto& child : list) child->Reset();
}

void ActionBasic::ActionParallel::OnUpdate() {
  if (list.empty()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    // The copied pointer keeps the child alive if its callbacks change the list. Ended children
    // are skipped, so each is counted once.
    const std::shared_ptr<ActionBase> child = list[i];
    if (child->IsEnd()) continue;
    child->Init();
    child->Update();
    if (child->IsEnd()) endCount++;
  }
  if (endCount == list.size()) End();
}

void ActionBasic::ActionParallel::OnForceEnd() {
  for (size_t i = 0; i < list.size(); ++i) list[i]->ForceEnd();
}

void ActionBasic::ActionShowMaskUI::OnInit() {
  Zek::link::WindowLink::Get().ShowMask(show);
  End();
}

// ---- Queue --------------------------------------------------------------------------

ActionBasic::~ActionBasic() { Updater::RemoveUpdate("ActionBasic", {this, &ActionBasic::OnUpdate}); }

void ActionBasic::Init(bool ignoreTimeScale) {
  mIgnoreTimeScale = ignoreTimeScale;
  Updater::AddUpdate("ActionBasic", {this, &ActionBasic::OnUpdate}, ignoreTimeScale);
  OnInit1();
}

void ActionBasic::DeInit() {
  // The hook runs while the queue still holds its actions; the clear comes after it.
  OnDeInit();
  ActionClear();
  Updater::RemoveUpdate("ActionBasic", {this, &ActionBasic::OnUpdate});
}

void ActionBasic::Recycle() {
  DeInit();
  update_action.reset();
  mIgnoreTimeScale = false;
}

void ActionBasic::ActionClear() {
  actionList.clear();
  actionCount = 0;
  actionIndex = 0;
  OnActionClear();
}

void ActionBasic::AddAction(std::shared_ptr<ActionBase> action) {
  if (!action) return;
  actionList.push_back(std::move(action));
  actionCount = static_cast<int32_t>(actionList.size());
}

void ActionBasic::AddActionWait(float seconds) { AddAction(engine::MakePooledShared<ActionWait>(seconds)); }

void ActionBasic::AddActionIgnoreWait(float seconds) {
  AddAction(engine::MakePooledShared<ActionWaitIgnoreTime>(seconds));
}

void ActionBasic::AddActionDelegate(std::function<void()> callback) {
  auto d = engine::MakePooledShared<ActionDelegate>();
  d->action = std::move(callback);
  AddAction(std::move(d));
}

void ActionBasic::AddActionWaitDelegate(float seconds, std::function<void()> callback) {
  AddActionWait(seconds);
  AddActionDelegate(std::move(callback));
}

void ActionBasic::AddActionIgnoreWaitDelegate(float seconds, std::function<void()> callback) {
  AddActionIgnoreWait(seconds);
  AddActionDelegate(std::move(callback));
}

// The head parameter is bound to the queue's update_action, so the action outlives a callback that
// clears the list. Init does nothing on a running action, and a new one is started and stepped in
// the same pass.
void ActionBasic::StepHead(std::vector<std::shared_ptr<ActionBase>>& list, std::shared_ptr<ActionBase>& head,
                           int32_t& count) {
  if (list.empty()) return;
  head = list.front();
  head->Init();
  head->Update();
  if (head->IsEnd()) {
    // Only the stepped action leaves: when its callbacks cleared the queue
    // and queued new actions, the new head stays.
    if (!list.empty() && list.front() == head) list.erase(list.begin());
    count = static_cast<int32_t>(list.size());
  }
}

void ActionBasic::OnUpdate(float) { StepHead(actionList, update_action, actionCount); }
