// The pets' AIs (AI2001 to AI2036). A pet follows its parent (the hero),
// hunts the nearest enemy, fires a volley of its own weapon, waits its
// attack interval and hops back beside the parent; its whole behaviour is
// one sequence, rebuilt when its pet state changes. Ground pets walk to
// their slot beside the parent; drones fire as their weapon allows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ai/AIBase.h"
#include "platform/core/Ref.h"

class EntityCallBase;
class EntityBabyBase;

class AIBabyBase : public AIBase {
 public:
  std::string AIName = "AI2012";
  float NearRange = 99;
  float waitTime = 500;  // milliseconds
  EntityCallBase* baby = nullptr;
  int32_t AttackID = 0;
  EntityBase* mParent = nullptr;
  float followDis = 8;
  float fardis = 1;

  // The whole behaviour as one action.
  virtual ActionPtr GetAILogic();
  // Adds the attack branch to the first-applicable composite.
  virtual void OnAddAttack(ActionChooseIf& chooser);

  // The nearest enemy within NearRange (preferring one the hero is not on)
  // becomes the pet's target; whether there is one.
  bool FindTarget();
  bool NotFindTarget() { return !FindTarget(); }
  // Whether the pet may fire at its nearest enemy now: false without one,
  // or with a wall between them.
  bool CanAttackTarget();
  bool NotCanAttackTarget() { return !CanAttackTarget(); }

  // The pet's state changed: the behaviour is built again.
  void OnBabyStateChange();
  // A new room: the pet stands 2 to the hero's +x side, its move and attack
  // cancelled.
  void OnGoToNextRoom();

  // The pet's attack interval (ms) and attacks per volley, from its pet row.
  int32_t GetAttackTime() const;
  int32_t GetAttackNum() const;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;
  std::string Label(const std::string& step) const { return AIName + " " + step; }
  bool AttackAllowed() const;
  // The volley: one attack object run once per slot.
  void AddVolley(ActionSequence& seq, const std::function<bool()>& condition);

 private:
  int32_t roomToken_ = 0;
  // The pet entity whose state changes rebuild the behaviour.
  engine::Ref<EntityBabyBase> statePet_;
};

// A pet that walks to its ground slot beside the parent.
class AIBabyGroundBase : public AIBabyBase {
 public:
  int32_t groundIndex = -1;
  ActionPtr GetAILogic() override;
};

// Pets that hop to the enemy first and only then fire.
class AI2001 : public AIBabyBase {
 public:
  ActionPtr GetAILogic() override;
  void OnAddAttack(ActionChooseIf& chooser) override;

 protected:
  void OnInitOnce() override {
    AIName = "AI2001";
    AIBabyBase::OnInitOnce();
  }
};

class AI2005 : public AIBabyBase {
 protected:
  void OnInitOnce() override;
};

class AI2007 : public AIBabyGroundBase {
 protected:
  void OnInitOnce() override {
    groundIndex = 2;
    AIBabyGroundBase::OnInitOnce();
  }
};

class AI2008 : public AIBabyBase {
 protected:
  void OnInitOnce() override;
};

// The drone: its range and interval come from its weapon.
class AI2030 : public AIBabyBase {
 public:
  EntityBase* m_EntityBaby = nullptr;
  // Turns the drone's own facing updates off and on around a slow volley;
  // the drone entity fills it.
  std::function<void(bool)> SetNeedUpdateRotation;
  ActionPtr GetAILogic() override;

 protected:
  void OnInitOnce() override;
};
