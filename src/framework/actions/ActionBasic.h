// The general action queue: a list of timed steps run one after the other,
// head first, one step of the head per pass of the per-frame driver. At most
// one action finishes per step, so a chain of n callbacks takes n steps.
// Clearing drops queued actions without their end hooks.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/actions/IEntityClock.h"

class ActionBasic {
 public:
  // ---- Actions ----------------------------------------------------------------
  // One timed step. new -> running (isInit) -> ended (stamped with its frame)
  // -> running again when started in a later frame, or new through Reset.
  class ActionBase {
   public:
    virtual ~ActionBase() = default;

    // Starts the action unless it is running or ended in the current frame.
    void Init();
    // One step.
    void Update();
    // Ends now and runs the end hooks (again, on an ended action).
    void End();
    // On a running or new action: OnForceEnd, then End. Nothing once ended.
    void ForceEnd();
    // Makes the action new again.
    void Reset();
    bool IsEnd() const { return mIsEnd; }
    void SetIsEnd(bool end) { mIsEnd = end; }
    bool IsInit() const { return isInit; }

    std::string name;
    IEntityClock* m_Entity = nullptr;
    // Start guards: false ends the action as it starts.
    std::function<bool()> ConditionBase;
    std::function<bool(const std::any&)> ConditionBase1;
    std::any ConditionBase1Data;
    // Tested each step: true ends the action (without OnUpdate).
    std::function<bool()> ConditionUpdate;
    // Tested each step: false skips the step.
    std::function<bool()> ConditionContinue;
    int mEndFrame = -1;

   protected:
    virtual void OnInit() = 0;
    virtual void OnUpdate() {}
    virtual void OnForceEnd() = 0;
    virtual void OnEnd() {}
    virtual void OnEnd1() {}

   private:
    bool mIsEnd = false;
    bool isInit = false;
  };

  // Ends once waitTime seconds of the battle clock have passed.
  class ActionWait : public ActionBase {
   public:
    ActionWait() = default;
    explicit ActionWait(float wait) : waitTime(wait) {}
    float startTime = 0, waitTime = 0;
    bool ignoreTime = false;  // kept for callers; the battle clock is used

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Ends once waitTime seconds of real time have passed.
  class ActionWaitIgnoreTime : public ActionBase {
   public:
    ActionWaitIgnoreTime() = default;
    explicit ActionWaitIgnoreTime(float wait) : waitTime(wait) {}
    float startTime = 0, waitTime = 0;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Ends once its predicate holds; never by itself without one.
  class ActionUntil : public ActionBase {
   public:
    explicit ActionUntil(std::function<bool()> isFinished) : IsFinished(std::move(isFinished)) {}
    std::function<bool()> IsFinished;

   protected:
    void OnInit() override {}
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Calls whichever of its callbacks are set as it starts, then ends.
  class ActionDelegate : public ActionBase {
   public:
    std::function<void()> action;
    std::function<void(bool)> actionbool;
    bool resultbool = false;
    std::function<void(int32_t)> actionint;
    int32_t resultint = 0;
    std::function<void(const std::string&)> actionstring;
    std::string resultstring;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  // Runs its children side by side and ends when every child has ended;
  // never by itself without children. Force-ending it force-ends them.
  class ActionParallel : public ActionBase {
   public:
    void Add(std::shared_ptr<ActionBase> action) { list.push_back(std::move(action)); }
    std::vector<std::shared_ptr<ActionBase>> list;
    size_t endCount = 0;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  // Shows or hides the counted window input mask, then ends.
  class ActionShowMaskUI : public ActionBase {
   public:
    explicit ActionShowMaskUI(bool s) : show(s) {}
    bool show;  // through WindowLink::ShowMask

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  // Base of UI actions and of every AI move: no behaviour of its own.
  class ActionUIBase : public ActionBase {
   protected:
    void OnInit() override {}
    void OnForceEnd() override {}
  };

  // ---- Queue -------------------------------------------------------------------
  ActionBasic() = default;
  ActionBasic(const ActionBasic&) = delete;
  ActionBasic& operator=(const ActionBasic&) = delete;
  // A queue that goes away leaves the driver with it.
  virtual ~ActionBasic();

  // Registers the step with the driver (unscaled set when ignoreTimeScale)
  // and runs OnInit1. Initialising twice registers once.
  void Init(bool ignoreTimeScale = false);
  // OnDeInit, clear, then leaves the driver.
  void DeInit();
  // DeInit, and the last stepped action let go: the state of a new queue,
  // with the list's room kept.
  void Recycle();
  void ActionClear();
  void AddAction(std::shared_ptr<ActionBase> action);
  void AddActionWait(float seconds);
  void AddActionIgnoreWait(float seconds);
  void AddActionDelegate(std::function<void()> callback);
  void AddActionWaitDelegate(float seconds, std::function<void()> callback);
  void AddActionIgnoreWaitDelegate(float seconds, std::function<void()> callback);
  int32_t GetActionCount() const { return actionCount; }

  // The driver's step (the delta is not used).
  virtual void OnUpdate(float delta);

 protected:
  virtual void OnInit1() {}
  virtual void OnDeInit() {}
  virtual void OnActionClear() {}

  std::vector<std::shared_ptr<ActionBase>> actionList;
  int32_t actionCount = 0;
  int32_t actionIndex = 0;
  bool mIgnoreTimeScale = false;
  std::shared_ptr<ActionBase> update_action;

 private:
  friend class ActionBattle;
  // One head step shared with the entity-bound queue.
  static void StepHead(std::vector<std::shared_ptr<ActionBase>>& list, std::shared_ptr<ActionBase>& head,
                       int32_t& count);
};
