// The challenge mode's common part: the arguments, the conditions, the
// countdown timer, the one outcome and the reward.
#include "battle/ChallengeModeBase.h"

#include <charconv>

#include "battle/BattleModuleData.h"
#include "battle/ChallengeConditionBase.h"
#include "battle/GameLogic.h"
#include "battle/links/ScreenLink.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "maps/RunLootSave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "ui/window/WindowUI.h"

ChallengeModeBase::ChallengeModeBase() = default;
ChallengeModeBase::~ChallengeModeBase() {
  countdown_.Clear();
  pool_.Clear();
}

std::optional<int32_t> ChallengeModeBase::ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}

std::vector<std::string> ChallengeModeBase::Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

void ChallengeModeBase::Report(std::string_view name, std::string_view message) {
  engine::Log::Warning(std::string(name) + ": " + std::string(message));
  Zek::link::SdkManager::Bugly_Report(name, message);
}

void ChallengeModeBase::Init(const TableTool::Stage_Level_activity& row) {
  // 1. A row without arguments names no mode: reported, nothing more.
  mActivity = row;
  if (row.Args.empty()) {
    Report("ChallengeMode" + std::to_string(ID),
           Zek::Util::Utils::FormatString("Stage_Level_activity[{0}] args.length == 0", row.ID));
    OnInit();
    return;
  }
  // 2. The mode id and its data.
  const std::vector<std::string> first = Split(row.Args[0], ':');
  ID = ParseInt(first[0]).value_or(0);
  if (first.size() == 2) mData = first[1];
  // 3. The conditions, in argument order; an entry that names no condition
  // class is reported and skipped.
  for (size_t i = 1; i < row.Args.size(); ++i) {
    const std::string& entry = row.Args[i];
    const size_t colon = entry.find(':');
    const std::optional<int32_t> c = ParseInt(std::string_view(entry).substr(0, colon));
    if (!c) {
      Report("ChallengeModeBase", Zek::Util::Utils::FormatString("condition [{0}] is not a int value.", entry));
      continue;
    }
    const std::string name = "ChallengeCondition" + std::to_string(*c);
    if (!ChallengeConditionBase::Registry::Instance().Contains(name)) {
      Report("ChallengeModeBase", Zek::Util::Utils::FormatString("condition [{0}] names no condition.", entry));
      continue;
    }
    std::unique_ptr<ChallengeConditionBase> made = ChallengeConditionBase::Registry::Instance().Create(name);
    if (!made) continue;
    made->ID = *c;
    made->mArg = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    made->mChallenge = this;
    made->OnInit();
    mConditions.push_back(std::move(made));
  }
  // 4. The mode last: the conditions' flags are in place.
  OnInit();
}

void ChallengeModeBase::SetUIParent(engine::Transform* parent) {
  if (parent == mParent.Get()) return;
  mParent = parent;
  if (started_) OnUIParent();
}

void ChallengeModeBase::Start() {
  started_ = true;
  OnStart();
  for (const auto& c : mConditions) c->Start();
}

std::vector<std::string> ChallengeModeBase::GetConditions() const {
  std::vector<std::string> texts;
  for (const auto& c : mConditions) texts.push_back(c->GetConditionString());
  return texts;
}

void ChallengeModeBase::CheckCondition() {
  if (mConditions.empty()) return;
  for (const auto& c : mConditions) {
    if (c->Result() != ChallengeConditionBase::kSatisfied) {
      OnFailure();
      return;
    }
  }
  OnSuccess();
}

void ChallengeModeBase::Decide(bool win) {
  // The first outcome holds: a later one (a kill target met as the time
  // runs out, a second hit) would open the game-over window again.
  if (outcome_ != Outcome::eNone) return;
  outcome_ = win ? Outcome::eSuccess : Outcome::eFailure;
  KillCountdown();
  engine::Log::Info(std::string("challenge ") + std::to_string(mActivity.ID) + (win ? " reached" : " failed"));
  GameLogic::BattleData().bWin = win;
  // The run is over here, as at a game over: its loot is the player's now.
  GameLogic::BattleData().SetRunOver();
  RunLootSave::CommitRun(GameLogic::BattleData());
  WindowUI::ShowWindow(WindowID::WindowID_GameOver);
}

void ChallengeModeBase::InitRewards() {
  const std::vector<int32_t>& r = mActivity.Reward;
  rewardtype = r.size() > 0 ? r[0] : 0;
  rewardid = r.size() > 1 ? r[1] : 0;
  rewardcount = r.size() > 2 ? r[2] : 0;
}

void ChallengeModeBase::GetRewards() {
  InitRewards();
  if (rewardClaimed_) return;
  if (rewardtype == 1 && rewardid == 1) {
    rewardClaimed_ = true;
    if (!LocalSave::HasInstance()) return;
    // The gold flies into the currency bar, which raises the shown gold coin
    // by coin; with no bar up (a run's game over) nothing would raise it, so
    // the shown gold moves with the gold at once.
    const bool flies = ScreenLink::Get().CurrencyBarOpen();
    LocalSave::Instance().Modify_Gold(rewardcount, !flies);
    if (flies) ScreenLink::Get().PlayGoldFly(rewardcount);
  }
}

void ChallengeModeBase::DeInit() {
  for (const auto& c : mConditions) c->DeInit();
  mConditions.clear();
  pool_.Clear();
  OnDeInit();
}

void ChallengeModeBase::StartCountdown(int32_t repeats, bool unscaled, std::function<void()> step) {
  countdown_.Clear();
  if (repeats <= 0) return;
  engine::SequencePtr seq = countdown_.Get();
  seq->AppendInterval(1.0f).AppendCallback(std::move(step));
  seq->SetLoops(repeats);
  seq->SetUpdate(unscaled);
}

engine::Text* ChallengeModeBase::FindText(std::string_view path, std::string_view reportName) const {
  engine::Transform* parent = mParent.Get();
  // No parent yet: the battle HUD gives it when it opens.
  if (parent == nullptr) return nullptr;
  engine::Transform* found = parent != nullptr ? parent->Find(path) : nullptr;
  engine::Text* text = found != nullptr ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (text == nullptr) Report(reportName, std::string(path) + " is not found.");
  return text;
}

namespace {
// The class census counts the challenge rules made by name.
[[maybe_unused]] const bool kChallengeModeClassCensus =
    (ChallengeModeBase::Registry::Instance().CountIn("challenge_mode"), true);
}  // namespace
