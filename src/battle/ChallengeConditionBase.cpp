// The challenge condition's common part: its fields, its result and its text.
#include "battle/ChallengeConditionBase.h"

#include "battle/ChallengeModeBase.h"
#include "framework/data/LanguageManager.h"

void ChallengeConditionBase::Init(int32_t id, std::string arg, ChallengeModeBase* mode) {
  ID = id;
  mArg = std::move(arg);
  mChallenge = mode;
  OnInit();
}

void ChallengeConditionBase::OnSuccess() {
  result = kSatisfied;
  if (mChallenge != nullptr) mChallenge->CheckCondition();
}

void ChallengeConditionBase::OnFailure() {
  result = kFailed;
  if (mChallenge != nullptr) mChallenge->CheckCondition();
}

std::string ChallengeConditionBase::GetConditionString() const {
  return LanguageManager::Instance().GetLanguageByTID("Challenge_Condition" + std::to_string(ID));
}

namespace {
// The class census counts the challenge conditions made by name.
[[maybe_unused]] const bool kChallengeConditionClassCensus =
    (ChallengeConditionBase::Registry::Instance().CountIn("challenge_condition"), true);
}  // namespace
