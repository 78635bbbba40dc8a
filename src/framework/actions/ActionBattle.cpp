/*
 * Runs an entity's actions through ActionBasic::StepHead, on a list and head of its own. Init
 * binds the entity, AddActionWait passes it on to each wait, and the wait measures time on that
 * entity's clock.
 */
#include "framework/actions/ActionBattle.h"

#include "framework/driver/Updater.h"
#include "platform/core/BlockPool.h"

using Zek::Util::Updater;

void ActionBattle::ActionWait::OnInit() { startTime = m_Entity ? m_Entity->GetEntityAliveTime() : 0.0f; }

void ActionBattle::ActionWait::OnUpdate() {
  // Without an entity there is no clock to read, so the wait stays unfinished and holds up the
  // actions behind it.
  if (m_Entity == nullptr) return;
  if (waitTime <= m_Entity->GetEntityAliveTime() - startTime) End();
}

ActionBattle::~ActionBattle() { Updater::RemoveUpdate("ActionBattle", {this, &ActionBattle::OnUpdate}); }

void ActionBattle::Init(IEntityClock* entity) {
  m_Entity = entity;
  Updater::AddUpdate("ActionBattle", {this, &ActionBattle::OnUpdate});
  OnInits();
}

void ActionBattle::DeInit() {
  // The queue is already empty when OnDeInit runs, unlike in ActionBasic::DeInit, where the hook
  // comes first.
  ActionClear();
  Updater::RemoveUpdate("ActionBattle", {this, &ActionBattle::OnUpdate});
  OnDeInit();
}

void ActionBattle::ActionClear() {
  actionList.clear();
  actionCount = 0;
  actionIndex = 0;
  OnActionClear();
}

void ActionBattle::AddAction(std::shared_ptr<ActionBasic::ActionBase> action) {
  if (!action) return;
  actionList.push_back(std::move(action));
  actionCount = static_cast<int32_t>(actionList.size());
}

void ActionBattle::AddActionWait(float seconds) {
  auto wait = engine::MakePooledShared<ActionWait>(seconds);
  // The wait takes the entity bound at this moment, so Init has to come before any waits are
  // added.
  wait->m_Entity = m_Entity;
  AddAction(std::move(wait));
}

void ActionBattle::AddActionDelegate(std::function<void()> callback) {
  auto d = engine::MakePooledShared<ActionBasic::ActionDelegate>();
  d->action = std::move(callback);
  AddAction(std::move(d));
}

void ActionBattle::AddActionWaitDelegate(float seconds, std::function<void()> callback) {
  AddActionWait(seconds);
  AddActionDelegate(std::move(callback));
}

void ActionBattle::OnUpdate(float) { ActionBasic::StepHead(actionList, update_action, actionCount); }
