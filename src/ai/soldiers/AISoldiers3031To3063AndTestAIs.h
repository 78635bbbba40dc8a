// The chapters' monsters AI3031 to AI3063 and the two test AIs AI1234 and
// AI3999. Several read their attack ids and times from the tuning component
// on the entity's model.
#pragma once

#include <memory>

#include "ai/AIBase.h"
#include "ai/AIGroundBase.h"
#include "ai/AIProperties.h"
#include "ai/soldiers/AISoldiers3001To3030.h"

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names and constructor values
#define SOLDIER_AI_ONCE(Name, Base) \
  class Name : public Base {        \
   protected:                       \
    void OnInitOnce() override;     \
    void OnInit() override;         \
  };
// NOLINTEND(bugprone-macro-parentheses)

SOLDIER_AI(AI3031, AIGroundBase)
SOLDIER_AI_ONCE(AI3032, AIBase)
SOLDIER_AI_ONCE(AI3038, AIBase)
SOLDIER_AI_ONCE(AI3039, AIBase)
SOLDIER_AI(AI3035, AIBase)
SOLDIER_AI(AI3043, AIBase)
SOLDIER_AI(AI3044, AIGroundBase)
SOLDIER_AI(AI3045, AIBase)
SOLDIER_AI(AI3047, AIBase)
SOLDIER_AI(AI3050, AIBase)
SOLDIER_AI(AI3051, AIBase)
SOLDIER_AI(AI3053, AIBase)
SOLDIER_AI(AI3055, AIGroundBase)
SOLDIER_AI(AI3060, AIBase)
SOLDIER_AI(AI1234, AIBase)

class AI3033 : public AI3032 {
 protected:
  // Only the list is replaced; the one-time setup comes from AI3032.
  void OnInit() override;
};

class AI3034 : public AIBase {
 public:
  // 0 until the half-health ring has been fired, then 1.
  int32_t index = 0;
  virtual void CreateBulles();

 protected:
  void OnInit() override;
  void OnDeadBefore() override;
  void OnAIDeInit() override;

 private:
  void OnHit();
  // True while OnHit is registered on the entity's hit event; it prevents both a double add and a
  // needless removal.
  bool subscribed_ = false;
};

class AI3036 : public AIBase {
 public:
  int32_t skillId = 5312;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3037 : public AIBase {
 public:
  int32_t skillId = 5313;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3040 : public AIBase {
 public:
  // skillOne is the attack for a clear line to the target, skillTwo the one for a line blocked by
  // an obstacle; the two times below are split the same way.
  int32_t skillOne = 5327, skillTwo = 5328;
  float randomMoveTimeWall = 2, randomMoveTimeNoWall = 2;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3041 : public AI3027 {
 public:
  // Hides the member of the same name in AI3027; OnInit of this class reads 5493.
  int32_t weaponOneId = 5493;

 protected:
  void OnInit() override;
};

class AI3042 : public AI3040 {
 public:
  // Set once, at the first hit that leaves less than half the health, and not cleared by this
  // class.
  bool isUnequipShield = false;
  void SetArmorVisiable(bool visible);

 protected:
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  void OnHit();
  bool subscribed_ = false;
};

class AI3046 : public AI3026 {
 public:
  int32_t skillOneId = 5331, skillTwoId = 5332;

 protected:
  // The ids go in as arguments because the base class cannot see the members that hide its own.
  void OnInit() override { InitActions(skillOneId, skillTwoId); }
};

class AI3048 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnDeadBefore() override;
};

class AI3049 : public AIBase {
 public:
  // Computed in OnInitOnce from fireDuration and subtracted from, then added back to, the attack
  // speed in OnInit.
  float animationTimeChange = 0;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3052 : public AIBase {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
  bool AttackTest() const;
};

class AI3054 : public AIBase {
 public:
  // Filled by OnInitOnce with 1096 for elites or the entity's weapon for others.
  int32_t bulletid = 0;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3056 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
  // May return null when the entity has no such component; OnInit then works with default values.
  virtual AIProperties::Comps::AIProperty3056* Tuning();

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty3056> cache_;
};

class AI3057 : public AI3056 {
 protected:
  // Returns an AIProperty3057 through a pointer to AIProperty3056, so the inherited OnInit needs
  // no change.
  AIProperties::Comps::AIProperty3056* Tuning() override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty3057> cache57_;
};

class AI3058 : public AIBase {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};

class AI3059 : public AI3060 {
 protected:
  void OnDeadBefore() override;
};

class AI3061 : public AIBase {
 public:
  // Counts the runs of OnInit, so that the first can be told from the later ones.
  int32_t randomcount = 0;

 protected:
  void OnInit() override;
  void OnDeadBefore() override;
  virtual int32_t Special() const { return 5038; }
};

class AI3062 : public AI3061 {
 protected:
  // Deliberately empty: the inherited hook would divide into 3062 again at each death, without
  // end.
  void OnDeadBefore() override {}
  int32_t Special() const override { return 1040; }
};

class AI3063 : public AIBase {
 public:
  // A queue apart from the main list, so the timed shots do not wait for the moves.
  ActionBasic action;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  // The queued steps hold a pointer to this object, so the queue has to be shut down together with
  // the AI.
  void OnAIDeInit() override { action.DeInit(); }
  void Shoot();
};

// Adds no actions or hooks to AIBase.
class AI3999 : public AIBase {};
