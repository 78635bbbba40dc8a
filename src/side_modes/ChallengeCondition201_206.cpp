// The six challenge conditions' effects on the challenge's flags, and the
// hero's hit that fails condition 201.
#include "side_modes/ChallengeCondition201_206.h"

#include <charconv>

#include "battle/ChallengeModeBase.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"

namespace {
EntityBase* ChallengeConditionHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}
}  // namespace

// Subscribes to the current hero's hits. Nothing happens without a hero, when this hero is already
// subscribed to or after a failure; a different hero replaces the earlier subscription.
void ChallengeCondition201::OnStart() {
  // Subscribed once, however often the battle window opens.
  EntityBase* hero = ChallengeConditionHero();
  if (hero == nullptr || subscribedTo_ == hero || result == kFailed) return;
  Unsubscribe();
  hero->OnHitted.Add({this, &ChallengeCondition201::OnHitted});
  subscribedTo_ = hero;
}

void ChallengeCondition201::OnDeInit() { Unsubscribe(); }

void ChallengeCondition201::Unsubscribe() {
  EntityBase* hero = ChallengeConditionHero();
  // The remembered pointer is only compared, never followed: if the hero has been replaced, the
  // old one may already be destroyed, so just the pointer is forgotten.
  if (subscribedTo_ != nullptr && hero == subscribedTo_)
    hero->OnHitted.Remove({this, &ChallengeCondition201::OnHitted});
  subscribedTo_ = nullptr;
}

void ChallengeCondition201::OnHitted(EntityBase* /*source*/, int64_t /*value*/) {
  // The first hit fails the challenge; later hits change nothing.
  if (result == kFailed) return;
  Unsubscribe();
  OnFailure();
}

// This and the next three conditions only set a value on the challenge once, so mChallenge must be
// assigned before OnInit runs.
void ChallengeCondition202::OnInit() { mChallenge->RecoverHP = false; }
void ChallengeCondition203::OnInit() { mChallenge->DropExp = false; }
void ChallengeCondition204::OnInit() { mChallenge->SetMonsterHide(kHideRange); }
void ChallengeCondition205::OnInit() { mChallenge->AttackEnable = false; }

void ChallengeCondition206::OnInit() {
  mChallenge->BombermanEnable = true;
  float value = 0;
  const char* end = mArg.data() + mArg.size();
  // The whole argument must be a number: "0.5" is taken, while "0.5s" leaves at short of end and
  // is reported, as is an empty argument.
  auto [at, ec] = std::from_chars(mArg.data(), end, value);
  if (mArg.empty() || ec != std::errc() || at != end) {
    ChallengeModeBase::Report("ChallengeCondition206",
                              Zek::Util::Utils::FormatString("[{0}] is not a int value.", mArg));
  } else {
    time = value;
  }
  // Written in both cases, so a bad argument still gives the challenge the default of 0.3.
  mChallenge->BombermanTime = time;
}

CHALLENGE_REGISTER(ChallengeConditionBase, ChallengeCondition201)
CHALLENGE_REGISTER(ChallengeConditionBase, ChallengeCondition202)
CHALLENGE_REGISTER(ChallengeConditionBase, ChallengeCondition203)
CHALLENGE_REGISTER(ChallengeConditionBase, ChallengeCondition204)
CHALLENGE_REGISTER(ChallengeConditionBase, ChallengeCondition205)
CHALLENGE_REGISTER(ChallengeConditionBase, ChallengeCondition206)
