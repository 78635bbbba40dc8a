// The six challenge conditions: 201 fails the challenge at the hero's first
// hit; 202 takes HP recovery away, 203 experience drops, 205 attacking; 204
// hides what stands more than 8 units from the hero; 206 has the hero lay
// bombs by standing still.
#pragma once

#include <cstdint>

#include "battle/ChallengeConditionBase.h"

class EntityBase;

class ChallengeCondition201 : public ChallengeConditionBase {
 public:
  void OnHitted(EntityBase* source, int64_t value);

 protected:
  void OnInit() override {}
  void OnStart() override;
  void OnDeInit() override;

 private:
  void Unsubscribe();
  EntityBase* subscribedTo_ = nullptr;
};

class ChallengeCondition202 : public ChallengeConditionBase {
 protected:
  void OnInit() override;
  void OnDeInit() override {}
};

class ChallengeCondition203 : public ChallengeConditionBase {
 protected:
  void OnInit() override;
  void OnDeInit() override {}
};

class ChallengeCondition204 : public ChallengeConditionBase {
 public:
  static constexpr float kHideRange = 8;

 protected:
  void OnInit() override;
  void OnDeInit() override {}
};

class ChallengeCondition205 : public ChallengeConditionBase {
 protected:
  void OnInit() override;
  void OnDeInit() override {}
};

class ChallengeCondition206 : public ChallengeConditionBase {
 public:
  float time = 0.3f;

 protected:
  void OnInit() override;
  void OnDeInit() override {}
};
