// The entity-bound action queue: the general queue's rules, with waits that
// run on one entity's own alive clock. There is no real-time wait here.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "framework/actions/IEntityClock.h"

class ActionBattle {
 public:
  class ActionBase : public ActionBasic::ActionUIBase {};

  // Ends once the entity's clock has advanced by waitTime seconds.
  class ActionWait : public ActionBase {
   public:
    ActionWait() = default;
    explicit ActionWait(float wait) : waitTime(wait) {}
    float startTime = 0, waitTime = 0;
    bool ignoreTime = false;

   protected:
    void OnInit() override;
    void OnUpdate() override;
  };

  ActionBattle() = default;
  ActionBattle(const ActionBattle&) = delete;
  ActionBattle& operator=(const ActionBattle&) = delete;
  virtual ~ActionBattle();

  // Binds the entity (which must outlive the binding), registers the step in
  // the driver's scaled set and runs OnInits.
  void Init(IEntityClock* entity);
  // Clear, leave the driver, then OnDeInit.
  void DeInit();
  void ActionClear();
  void AddAction(std::shared_ptr<ActionBasic::ActionBase> action);
  void AddActionWait(float seconds);
  void AddActionDelegate(std::function<void()> callback);
  void AddActionWaitDelegate(float seconds, std::function<void()> callback);
  int32_t GetActionCount() const { return actionCount; }

  virtual void OnUpdate(float delta);

 protected:
  virtual void OnInits() {}
  virtual void OnDeInit() {}
  virtual void OnActionClear() {}

  std::vector<std::shared_ptr<ActionBasic::ActionBase>> actionList;
  int32_t actionCount = 0;
  int32_t actionIndex = 0;
  std::shared_ptr<ActionBasic::ActionBase> update_action;
  IEntityClock* m_Entity = nullptr;
};
