// The chapters' ordinary monsters and elites, AI3001 to AI3030: each fills
// its looping list from the builders and composites; a few add hooks (death
// bursts, summons and splits, a fire trail, counted attacks).
#pragma once

#include <map>

#include "ai/AIBase.h"
#include "ai/AIGroundBase.h"
#include "platform/core/MathTypes.h"

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names and constructor values
#define SOLDIER_AI(Name, Base) \
  class Name : public Base {   \
   protected:                  \
    void OnInit() override;    \
  };
// NOLINTEND(bugprone-macro-parentheses)

SOLDIER_AI(AI3001, AIBase)
SOLDIER_AI(AI3002, AIBase)
SOLDIER_AI(AI3003, AIBase)
SOLDIER_AI(AI3004, AIBase)
SOLDIER_AI(AI3005, AIBase)
SOLDIER_AI(AI3006, AIBase)
SOLDIER_AI(AI3007, AIBase)
SOLDIER_AI(AI3008, AIBase)
SOLDIER_AI(AI3009, AIBase)
SOLDIER_AI(AI3010, AIBase)
SOLDIER_AI(AI3014, AIBase)
SOLDIER_AI(AI3016, AIGroundBase)
SOLDIER_AI(AI3019, AIBase)
SOLDIER_AI(AI3020, AIBase)
SOLDIER_AI(AI3022, AIBase)
SOLDIER_AI(AI3024, AIBase)
SOLDIER_AI(AI3029, AIBase)

class AI3011 : public AIBase {
 public:
  int32_t BulletCount = 2;

 protected:
  void OnInit() override;
  void OnAIDeInit() override;
};

class AI3012 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnDeadBefore() override;
};

class AI3013 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

class AI3015 : public AIBase {
 protected:
  // Subclasses reach this behaviour through Leap, so a variant needs only to return another move
  // name, as AI3030 does with AIMove1317.
  void OnInit() override;
  // The leap of this family.
  virtual const char* Leap() const { return "AIMove1019"; }
};

class AI3017 : public AIBase {
 public:
  int32_t index = 1;

 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};

class AI3018 : public AIBase {
 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

// OnInit is not overridden, so the action list is the one AI3001 builds; only the one-time setup,
// death and de-init hooks differ.
class AI3021 : public AI3001 {
 protected:
  void OnInitOnce() override;
  void OnDeadBefore() override;
  void OnAIDeInit() override;
};

// Adds nothing to AI3003 and differs only in its class name.
class AI3023 : public AI3003 {};

class AI3025 : public AIBase {
 public:
  int32_t skillOneId = 5316, skillTwoId = 5317;

 protected:
  void OnInit() override;
};

class AI3026 : public AIBase {
 public:
  // AI3046 redeclares both ids with 5331 and 5332. Data members are not virtual, so code of AI3026
  // that names them still reads 5318 and 5319.
  int32_t skillOneId = 5318, skillTwoId = 5319;
  float distanceA = 8, distanceB = 5;
  std::map<int32_t, int32_t> skilledDict;

  // Takes the ids as parameters so that a subclass can pass its own, as AI3046 does from its
  // OnInit.
  void InitActions(int32_t skillOne, int32_t skillTwo);
  bool ObstacleCondition() const;
  bool SkillCondition(int32_t attackId);

 protected:
  void OnInit() override;
  void OnAttacked(int32_t attackId) override;
};

class AI3027 : public AIBase {
 public:
  // AI3041 declares a member of the same name, which hides this one only in its own code.
  int32_t weaponOneId = 5321;

 protected:
  void OnInit() override;
};

class AI3028 : public AIBase {
 public:
  engine::Vector3 lastPos;
  float judgeFrequence = 0.1f;
  float bulletTimer = 0;
  float bulletDistance = 7;
  // A virtual function rather than a field, so a subclass that returns another id changes what the
  // base code gets.
  virtual int32_t bulletId() const { return 1229; }
  void OnUpdate(float delta) override;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnDeadBefore() override;
};

// Keeps the list and hooks of AI3015 and replaces just the name of the leap.
class AI3030 : public AI3015 {
 protected:
  const char* Leap() const override { return "AIMove1317"; }
};
