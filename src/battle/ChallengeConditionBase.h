// An extra condition of a challenge, made by class name ("ChallengeCondition"
// + id) from the further arguments of the challenge's activity row and owned
// by its challenge mode. A condition switches a battle feature off for the
// whole challenge, changes how the battle plays, or watches the run and fails
// the challenge. Its result is 1 (satisfied) until it fails (2).
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/ClassRegistry.h"

class ChallengeModeBase;

class ChallengeConditionBase {
 public:
  using Registry = engine::ClassRegistry<ChallengeConditionBase>;
  static constexpr int32_t kSatisfied = 1;
  static constexpr int32_t kFailed = 2;

  virtual ~ChallengeConditionBase() = default;

  // Sets the id, the argument and the owning mode, then OnInit.
  void Init(int32_t id, std::string arg, ChallengeModeBase* mode);
  void Start() { OnStart(); }
  void DeInit() { OnDeInit(); }
  void OnSuccess();
  void OnFailure();
  int32_t Result() const { return result; }
  int32_t GetID() const { return ID; }
  // The current language's text of "Challenge_Condition" + id.
  std::string GetConditionString() const;

  int32_t ID = 0;
  int32_t result = kSatisfied;
  std::string mArg;
  ChallengeModeBase* mChallenge = nullptr;

 protected:
  friend class ChallengeModeBase;
  virtual void OnInit() = 0;
  virtual void OnStart() {}
  virtual void OnDeInit() = 0;
};
