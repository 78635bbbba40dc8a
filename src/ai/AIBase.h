// AIBase: the brain of every computer-controlled fighter. An action queue
// whose list does not shrink: it runs the action at the current index, moves
// on when it ends and, after the last, resets every action and starts again,
// so a behaviour is a loop of waits, turns, moves and attacks. Numbered
// classes ("AI" + id) fill the list in OnInit with the composites and
// builders declared here; the entity makes them by name from the registry.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/core/BlockPool.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/MathTypes.h"

class EntityBase;
class EntityMonsterBase;
class EntityAttackBase;
class AttackControl;
class MapCreator;

class AIBase : public ActionBasic {
 public:
  using Registry = engine::ClassRegistry<AIBase>;
  using ActionPtr = std::shared_ptr<ActionBase>;

  // ---- Summon bookkeeping ------------------------------------------------------
  struct CallData {
    int32_t CallID = 0;
    int32_t MaxAliveCount = 0;
    int32_t MaxCount = 0;
    int32_t perCount = 0;
    int32_t radiusmin = 0, radiusmax = 0;
    int32_t CurAliveCount = 0;
    int32_t CurAllCount = 0;

    void AddCall() {
      ++CurAliveCount;
      ++CurAllCount;
    }
    void RemoveCall() { --CurAliveCount; }
    bool GetCanCall() const { return CurAliveCount < MaxAliveCount && CurAllCount < MaxCount; }
    int32_t GetCallCount() const;
  };
  struct RemoveCallData {
    int32_t entityId = 0;
    engine::Vector3 deadpos;
  };

  // ---- Composite and leaf actions ---------------------------------------------
  // Children one after another; ends in the tick after its last child ended.
  class ActionSequence : public ActionBase {
   public:
    ActionSequence() = default;
    ActionSequence(std::string n, IEntityClock* e) {
      name = std::move(n);
      m_Entity = e;
    }
    void AddAction(ActionPtr action);
    std::vector<ActionPtr> list;
    int32_t count = 0;
    int32_t index = 0;

   protected:
    void OnInit() override { index = 0; }
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  // One pass in the AI's life; later runs end at once.
  class ActionSequenceDoOnce : public ActionSequence {
   public:
    using ActionSequence::ActionSequence;
    bool isExcuted = false;

   protected:
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  // If / else on a predicate read as the action starts.
  class ActionChoose : public ActionBase {
   public:
    std::function<bool()> Condition;
    ActionPtr ResultTrue, ResultFalse;
    bool bResult = false;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override;

   private:
    ActionBase* chosen_ = nullptr;
  };

  // The first child whose start condition is absent or true.
  class ActionChooseIf : public ActionBase {
   public:
    void AddAction(ActionPtr action);
    std::vector<ActionPtr> list;
    int32_t count = 0;
    int32_t index = 0;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override;
  };

  // A weighted pick, with repetition.
  class ActionChooseRandom : public ActionBase {
   public:
    void AddAction(int32_t weight, ActionPtr action);
    std::vector<ActionPtr> actionList;
    std::vector<int32_t> weightList;
    int32_t allWeight = 0;
    int32_t actionCount = 0;
    int32_t currentIndex = -1;

   protected:
    void OnInit() override {}
    void OnUpdate() override;
    void OnForceEnd() override;
    // The pick; -1 (and nothing stepped) when there is no child.
    void Pick();
  };

  // A weighted pick without repetition: every child once per pass.
  class ActionChooseRandomModify : public ActionChooseRandom {
   public:
    std::vector<std::pair<ActionPtr, int32_t>> cache;

   protected:
    void OnUpdate() override;
  };

  // A wait of a whole number of ms drawn from [min, max).
  class ActionWaitRandom : public ActionBase {
   public:
    ActionWaitRandom(int32_t lo, int32_t hi) : min(lo), max(hi) {}
    int32_t min = 0, max = 0;
    float startTime = 0, waitTime = 0;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Turns once (to a yaw, toward an entity or a point), ends when turned.
  class ActionRotateBase : public ActionBase {
   public:
    EntityBase* entity = nullptr;
    bool bRotate = false;

   protected:
    void OnInit() override { bRotate = true; }
    void OnUpdate() override;
    void OnForceEnd() override {}
    virtual float Heading() const = 0;
  };
  class ActionRotate : public ActionRotateBase {
   public:
    float angle = 0;

   protected:
    float Heading() const override { return angle; }
  };
  class ActionRotateToEntity : public ActionRotateBase {
   public:
    EntityBase* target = nullptr;

   protected:
    float Heading() const override;
  };
  class ActionRotateToPos : public ActionRotateBase {
   public:
    engine::Vector3 pos;

   protected:
    float Heading() const override;
  };
  // Keeps facing a target for a time.
  class ActionRotateTime : public ActionBase {
   public:
    EntityBase* entity = nullptr;
    EntityBase* target = nullptr;
    float time = 0, mTime = 0;

   protected:
    void OnInit() override { mTime = time; }
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // Turn toward the target, attack, wait until the attack is over.
  class ActionAttack : public ActionBase {
   public:
    int32_t attackId = 0;
    AIBase* m_AIBase = nullptr;
    bool bAttackSpecial = false;
    bool bRotate = true;
    bool bPlayAttack = false;
    float rotateTimer = 0;
    float maxRotateTime = 0.7f;
    bool isWaitForRotateOVer = false;

   protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnForceEnd() override {}
  };

  // One-shot callbacks.
  class ActionCall : public ActionBase {
   public:
    struct ActionCallData {
      int32_t entityId = 0;
    };
    ActionCallData data;
    std::function<void(const ActionCallData&)> action;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };
  class ActionDivide : public ActionBase {
   public:
    int32_t entityId = 0, count = 0;
    bool isReuse = false;
    std::function<void(int32_t, int32_t, bool)> action;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };
  class ActionMove : public ActionBase {
   public:
    int32_t moveId = 0;
    std::function<void(int32_t)> action;

   protected:
    void OnInit() override;
    void OnForceEnd() override {}
  };

  // ---- Life ----------------------------------------------------------------------
  AIBase();
  ~AIBase() override;

  // Binds the AI to its entity and sets the logic interval.
  virtual void SetEntity(EntityBase* entity);
  EntityBase* GetEntity() const { return m_Entity; }
  int32_t ClassID() const { return pClassID; }
  const std::string& GetClassName() const { return ClassName; }
  // The entity is about to die.
  virtual void DeadBefore() { OnDeadBefore(); }
  // A summon of that class is gone (where it ended).
  virtual void RemoveCall(int32_t classId, engine::Vector3 position) { RemoveCall(RemoveCallData{classId, position}); }
  void RemoveCall(const RemoveCallData& data);
  // The logic step of the driver.
  void OnUpdate(float delta) override;

  // ---- Builders that return actions ------------------------------------------
  ActionPtr GetActionWait(const std::string& name, float seconds);
  ActionPtr GetActionWait(const std::string& name, int32_t milliseconds);
  ActionPtr GetActionWaitRandom(const std::string& name, int32_t min, int32_t max);
  ActionPtr GetActionDelegate(std::function<void()> callback);
  ActionPtr GetActionWaitDelegate(int32_t milliseconds, std::function<void()> callback);
  ActionPtr GetActionAttack(int32_t attackId, bool rotate);
  ActionPtr GetActionAttack(const std::string& name, int32_t attackId, bool rotate);
  ActionPtr GetActionAttackSpecial(const std::string& name, int32_t attackId, bool rotate);
  ActionPtr GetActionAttackWait(int32_t attackId, int32_t wait, int32_t waitMax);
  ActionPtr AttackWithChangeSpeed(ActionPtr action, float prevSpeedAdd, float endSpeedAdd);
  ActionPtr GetActionRotate(float angle);
  ActionPtr GetActionRotateToEntity(EntityBase* target);
  ActionPtr GetActionRotateToPos(engine::Vector3 pos);
  ActionPtr GetActionRemoveMove();
  ActionPtr GetActionRemoveAttack();
  ActionPtr GetActionDivide(const std::string& name, int32_t classId, int32_t count);
  ActionPtr GetActionCall(int32_t classId);
  ActionPtr GetActionCallInternal(int32_t classId, std::function<void(const ActionCall::ActionCallData&)> callback);
  ActionPtr WaitAtStart();
  // A move of the named class, built with the arguments that follow the
  // entity in its constructor. A class that cannot be made is reported once
  // and stands in as a move that ends at its first step.
  ActionPtr GetMove(const std::string& className, const std::vector<std::any>& args);

  // ---- Operations that act at once -------------------------------------------
  void Attack(int32_t attackId, bool rotate);
  void AttackSpecial(int32_t attackId, bool rotate);
  bool GetAttackEnd() const;
  void RemoveAttack();
  void RemoveAttackpub() { RemoveAttack(); }
  // Force-ends the current action when it is a move.
  virtual void RemoveMove();
  void RemoveCurrentAction();
  bool GetIsAlive() const;
  bool GetHaveHatred() const;
  void Divide(int32_t classId, int32_t count, bool isReuse);
  void InitCallData(const CallData& data);
  void InitCallData(int32_t classId, int32_t maxAlive, int32_t maxAll, int32_t perCount, int32_t radiusmin,
                    int32_t radiusmax);
  void AddCallCount(int32_t classId);
  void RemoveCallCount(int32_t classId);
  bool GetCanCall(int32_t classId) const;
  int32_t GetCallCount(int32_t classId) const;
  int32_t GetAliveCount(int32_t classId) const;
  bool IsCallStand(int32_t classId) const;
  // A free summon spot; false when none was found within the retry bound.
  bool GetRandomCall(int32_t classId, const CallData& data, engine::Vector3& spot);
  void AddActionAddCall(int32_t classId, int32_t attackId);
  void Call(const ActionCall::ActionCallData& data);
  // One summon at a fresh spot; false when none was made.
  bool CallStand(const ActionCall::ActionCallData& data);
  bool CallMove(const ActionCall::ActionCallData& data);
  void CallOne(engine::Vector3 position);
  void CallOne(engine::Vector3 position, bool showEffect);
  void CallOne(int32_t classId, engine::Vector3 position);
  EntityBase* CallOneInternal(int32_t classId, engine::Vector3 position, bool showEffect, bool isReuse);
  void CallAcidarmor(int32_t bulletId, bool flag);
  // Adds to the speeds of the animation states "AttackPrev" and "AttackEnd".
  virtual void ChangeAttackSpeeds(float prev, float end);
  // Clears the list and builds it again (the rebuild of bReRandom AIs).
  void ReRandomAI();

  const std::map<int32_t, CallData>& GetCallList() const { return mCallList; }
  EntityAttackBase* GetEntityAttack() const { return mEntityAttack.get(); }
  int32_t GetActionIndex() const { return actionIndex; }
  const std::vector<ActionPtr>& GetActionList() const { return actionList; }
  AttackControl* Aim() const;

  // The running battle's map builder; null outside a battle.
  static MapCreator* RoomMap();
  // A summon spot near the entity for a class that stands (reserving its
  // summon-grid cell; false when none is free) and for one that moves
  // (x and z kept outside a battle).
  bool RandomCallSide(int32_t radiusmin, int32_t radiusmax, float& x, float& z) const;
  void RandomItemSides(int32_t radiusmin, int32_t radiusmax, float& x, float& z) const;

  // Tries of the summon-spot search before it gives up.
  static constexpr int kCallSpotTries = 20;

  // The registered name, given by the registration (AI_REGISTER).
  std::string mTypeName = "AIBase";

  EntityBase* m_Entity = nullptr;
  EntityMonsterBase* m_MonsterEntity = nullptr;
  std::string ClassName;
  int32_t pClassID = 0;
  float actionTime = 0;
  std::unique_ptr<EntityAttackBase> mEntityAttack;
  float mRoomTime = 0.01f;
  float mCreateNewTime = 0.3f;
  bool IsDelayTime = true;
  bool bReRandom = false;
  std::map<int32_t, CallData> mCallList;
  float logicUpdateTime = 0.015f;
  float logicTime = 0;

 protected:
  void OnInit1() override;
  void OnDeInit() override;
  void OnActionClear() override { actionIndex = 0; }
  virtual void PreLoad();
  virtual void OnInitOnce() {}
  virtual void OnInit() {}
  virtual void OnElite() {}
  virtual void OnAIDeInit() {}
  virtual void OnDeadBefore() {}
  virtual void OnAttacked(int32_t /*attackId*/) {}

  // Gives the built action the AI's entity. Actions are made every lap, so
  // their memory comes from the engine's block pools.
  template <class T>
  std::shared_ptr<T> Make(const std::string& name = {}) {
    auto a = engine::MakePooledShared<T>();
    a->name = name;
    a->m_Entity = ClockOf();
    return a;
  }
  IEntityClock* ClockOf() const;
  // Notes in the run's content-use log that this entity's AI took a step;
  // an AI whose step replaces the list's calls it itself.
  void MarkActed() const;

 private:
  void Advance(int32_t stepped);
  void AppendReRandom();
};

// The class id in the last four characters of an AI's type name, 0 when they
// are not four digits.
int32_t AIClassIdOf(const std::string& typeName);

// Registers an AI class by name; the made object knows its name.
#define AI_REGISTER(Derived, nameText)                                                      \
  namespace {                                                                               \
  [[maybe_unused]] const bool ENGINE_DETAIL_CONCAT(aiClassRegistered_, __COUNTER__) =       \
      ::AIBase::Registry::Instance().Register(nameText, []() -> std::unique_ptr<::AIBase> { \
        auto made = std::make_unique<Derived>();                                            \
        made->mTypeName = nameText;                                                         \
        return made;                                                                        \
      });                                                                                   \
  }
