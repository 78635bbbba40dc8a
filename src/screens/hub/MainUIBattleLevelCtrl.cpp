/*
 * Keeps the saved level and experience apart from what the bar shows. Gain works out the whole
 * result of a gain first, writes it to the save and returns a list of stretches; PlaySteps then
 * walks that list and changes no save data. PlayStep and AfterStep call each other through tween
 * and window callbacks until the list ends. play_ is the number of the current play: each of those
 * callbacks carries the number it was made under and stops if it no longer matches.
 */
#include "screens/hub/MainUIBattleLevelCtrl.h"

#include <algorithm>
#include <memory>

#include "battle/GameLogic.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/hub/LevelUpUICtrl.h"
#include "tables/generated/Character_LevelModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/CurveQueries.h"
#include "tables/queries/DropText.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

void MainUIBattleLevelCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("Badge/Text_Level"))
    Text_Level = t->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* t = transform()->Find("Progress/Fill"))
    mProgress = t->gameObject()->GetComponent<engine::Image>();
}

// Moves the play number on, so callbacks still waiting on a tween, a gap or the level-up window
// drop out.
void MainUIBattleLevelCtrl::OnDestroy() { ++play_; }

// Jumps straight to the saved state. It doesn't stop a running play, so a caller should look at
// Playing() first.
void MainUIBattleLevelCtrl::UpdateLevel() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  SetLevel(save.GetLevel());
  SetExp(save.GetExp(), TableTool::CurveQueries::GetExp(save.GetLevel()));
}

void MainUIBattleLevelCtrl::SetLevel(int32_t level) {
  if (Text_Level != nullptr) Text_Level->SetText(std::to_string(level));
}

// Both numbers are turned to float before the division, so 30 of 120 gives 0.25 and not 0. A need
// of zero or less shows an empty bar.
void MainUIBattleLevelCtrl::SetExp(int64_t current, int64_t needed) {
  SetValue(needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 0.0f);
}

void MainUIBattleLevelCtrl::SetValue(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  if (mProgress != nullptr) mProgress->SetFillAmount(value_);
}

// Answers just the currency rewards with the amounts drawn; other lines reach the save but not the
// list. The result is empty when the level has no row or there is no save. Each call grants again,
// so call it once per level passed.
std::vector<LevelReward> MainUIBattleLevelCtrl::GrantLevelRewards(int32_t level) {
  std::vector<LevelReward> granted;
  const TableTool::Character_Level* row =
      TableTool::LocalModelManager::Instance().Character_Level()->GetBeanById(level);
  if (row == nullptr || !LocalSave::HasInstance()) return granted;
  LocalSave& save = LocalSave::Instance();
  for (const std::string& line : row->Rewards) {
    const auto drop = TableTool::DropText::GetDropOne(line);
    if (!drop.wellFormed || drop.type != TableTool::PropType::eCurrency) {
      // What is not a currency goes through the save's own reward entry.
      save.Modify_drop(line);
      continue;
    }
    // Drawn once: what the window shows is what the save got.
    const int32_t count = drop.min == drop.max ? drop.min : GameLogic::Random(drop.min, drop.max + 1);
    switch (drop.id) {
      case 1:
        save.Modify_Gold(count, true);
        break;
      case 2:
        save.Modify_Diamond(count, true);
        break;
      case 3:
        save.Modify_Key(count, true);
        break;
      case 4:
        save.Modify_RebornCount(count);
        break;
      default:
        save.Modify_drop(line);
        // This continues the for loop, not the switch, so the push_back below is skipped: the save
        // handles the raw line itself, and the count drawn here isn't what it was given.
        continue;
    }
    granted.push_back({static_cast<int32_t>(drop.type), drop.id, count});
  }
  return granted;
}

// progresstime is the time of a full bar. Example with 1 s: level 3 at 50 of 100 gains 120, and
// level 4 needs 200. The first stretch runs from 0.5 to 1 in 0.5 s and leads to level 4 with 120 +
// 50 - 100 = 70 left; the second runs from 0 to 0.35 in 0.35 s. The save gets level 4 and
// experience 70, and total is 0.85.
std::vector<MainUIBattleLevelCtrl::Step> MainUIBattleLevelCtrl::Gain(int64_t g, float progresstime, float* total,
                                                                     int32_t* startLevel) {
  std::vector<Step> steps;
  float seconds = 0;
  if (total != nullptr) *total = 0;
  if (!LocalSave::HasInstance()) return steps;
  LocalSave& save = LocalSave::Instance();
  int32_t L = std::max(1, save.GetLevel());
  if (startLevel != nullptr) *startLevel = L;
  const int32_t M = TableTool::CurveQueries::GetMaxLevel();
  // At the top level the save is left as it is and the gain is not added; startLevel has been
  // written by now and total is 0.
  if (L >= M) return steps;
  int64_t e = save.GetExp();
  int64_t n = TableTool::CurveQueries::GetExp(L);
  float shown = static_cast<float>(e) / static_cast<float>(n);
  std::vector<int32_t> passed;
  // Landing exactly on the need also passes the level and leaves 0 experience in the next one.
  while (e + g >= n) {
    const float d = (1 - static_cast<float>(e) / static_cast<float>(n)) * progresstime;
    seconds += d;
    steps.push_back({shown, 1, d, L + 1, {}});
    shown = 0;
    g = g + e - n;
    e = 0;
    L = L + 1;
    passed.push_back(L);
    // Leaves before the top level's need is read. No closing stretch is added then, so the list
    // ends on a full bar.
    if (L >= M) break;
    n = TableTool::CurveQueries::GetExp(L);
  }
  if (L < M) {
    const float f = static_cast<float>(g + e) / static_cast<float>(n);
    const float d = (f - static_cast<float>(e) / static_cast<float>(n)) * progresstime;
    seconds += d;
    steps.push_back({shown, f, d, 0, {}});
  }
  // After a passed level e is 0 and g holds the surplus; with no level passed, g + e is the old
  // experience plus the gain.
  save.SetLevel(L);
  save.SetExp(g + e);
  // Each passed level's rewards go into the save with the level, so that
  // neither a gain without animation nor a quit during it loses them.
  size_t k = 0;
  // Stretches with a levelTo and the entries of passed were added in pairs, so k walks both in the
  // same order. Going from level 3 to 5 grants the rewards of 4 and 5, not of 3.
  for (Step& step : steps)
    if (step.levelTo != 0 && k < passed.size()) step.rewards = GrantLevelRewards(passed[k++]);
  if (total != nullptr) *total = seconds;
  return steps;
}

// Without animation the stretches are just kept for LastSteps and the bar isn't redrawn;
// UpdateLevel does that. An empty list returns 0 and leaves the earlier stretches in place.
float MainUIBattleLevelCtrl::AddExpAnimation(int64_t g, bool animate) {
  float total = 0;
  int32_t start = 1;
  std::vector<Step> steps = Gain(g, progresstime, &total, &start);
  if (steps.empty()) return 0;
  if (animate)
    PlaySteps(start, std::move(steps));
  else
    steps_ = std::move(steps);
  return total;
}

void MainUIBattleLevelCtrl::PlaySteps(int32_t startLevel, std::vector<Step> steps) {
  steps_ = std::move(steps);
  // Must come before PlayStep, which copies play_ into its callback. The old callbacks hold
  // indexes into the list just replaced.
  ++play_;
  playing_ = !steps_.empty();
  SetLevel(startLevel);
  PlayStep(0);
}

void MainUIBattleLevelCtrl::PlayStep(size_t index) {
  // Reached when the last stretch ended on a level, as at the top level; a list closing with a
  // plain stretch ends in AfterStep instead.
  if (index >= steps_.size()) {
    playing_ = false;
    return;
  }
  const Step step = steps_[index];
  const int play = play_;
  engine::Ref<MainUIBattleLevelCtrl> self(this);
  // The fill is read from and written to value_, so the play runs even without a bar image. A
  // negative gain gives a stretch with negative seconds, which the max turns into 0.
  auto tween = engine::Tweens::To([self] { return self ? self->value_ : 0.0f; },
                                  [self](const float& v) {
                                    if (MainUIBattleLevelCtrl* c = self.Get()) c->SetValue(v);
                                  },
                                  step.to, std::max(step.seconds, 0.0f));
  tween->SetUpdate(true);
  tween->OnComplete([self, index, play] {
    MainUIBattleLevelCtrl* c = self.Get();
    if (c == nullptr || c->play_ != play) return;
    c->AfterStep(index);
  });
  SetValue(step.from);
}

// A stretch without a level ends the play. Otherwise next waits for the level-up window, and
// playing_ stays true meanwhile. After one gap the new number appears and the bar empties, after a
// second the next stretch starts. The play number is checked again at each stage, since a new play
// may begin during any wait.
void MainUIBattleLevelCtrl::AfterStep(size_t index) {
  const Step& step = steps_[index];
  const int play = play_;
  engine::Ref<MainUIBattleLevelCtrl> self(this);
  auto next = [self, index, play] {
    MainUIBattleLevelCtrl* c = self.Get();
    if (c == nullptr || c->play_ != play) return;
    const Step& done = c->steps_[index];
    auto seq = engine::Tweens::NewSequence();
    seq->SetUpdate(true);
    seq->AppendInterval(kGap);
    seq->AppendCallback([self, index, play, level = done.levelTo] {
      MainUIBattleLevelCtrl* d = self.Get();
      if (d == nullptr || d->play_ != play) return;
      d->SetLevel(level);
      // The top level keeps a full bar.
      if (index + 1 < d->steps_.size()) d->SetValue(0);
    });
    seq->AppendInterval(kGap);
    seq->AppendCallback([self, index, play] {
      MainUIBattleLevelCtrl* d = self.Get();
      if (d != nullptr && d->play_ == play) d->PlayStep(index + 1);
    });
  };
  if (step.levelTo == 0) {
    playing_ = false;
    return;
  }
  // When the window can't be shown, next is called directly; without that the play would stop here
  // with playing_ still true.
  if (!LevelUpUICtrl::Show(step.levelTo, step.rewards, next)) next();
}

namespace {
const bool kMainUIBattleLevelCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainUIBattleLevelCtrl>("MainUIBattleLevelCtrl")
      .Field("progresstime", &MainUIBattleLevelCtrl::progresstime);
  return true;
}();
}  // namespace
