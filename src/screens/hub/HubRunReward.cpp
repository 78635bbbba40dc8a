/*
 * Holds the note of one ended run until the hub takes it, and the highest chapter the hub has
 * seen, in one static state that Reset replaces whole.
 */
#include "screens/hub/HubRunReward.h"

#include <algorithm>
#include <optional>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"

namespace {
struct State {
  std::optional<HubRunReward::Note> pending;
  HubRunReward::Note last;
  // The reached chapter the hub last saw; 0 before it first asked.
  int32_t seenChapter = 0;
};
State& S() {
  static State s;
  return s;
}
const engine::ResetRegistry::Entry kHubRunRewardReset("screens.HubRunReward", &HubRunReward::Reset);
}  // namespace

void HubRunReward::NoteRunEnd(int64_t gold, int64_t exp) {
  State& s = S();
  // The first note stands until Take empties it, so a repeated call stops before Gain and the
  // experience is not granted twice.
  if (s.pending) return;
  Note note;
  note.gold = gold;
  note.exp = exp;
  float total = 0;
  if (exp > 0) note.steps = MainUIBattleLevelCtrl::Gain(exp, 1, &total, &note.startLevel);
  s.pending = std::move(note);
}

void HubRunReward::NoteCurrentRun() {
  NoteRunEnd(GameLogic::BattleData().GetGold(), TableTool::StageTables::Instance().Chapters().GetExp());
}

bool HubRunReward::Take(Note& out) {
  State& s = S();
  if (!s.pending) return false;
  out = std::move(*s.pending);
  s.pending.reset();
  s.last = out;
  return true;
}

const HubRunReward::Note& HubRunReward::Last() { return S().last; }

int32_t HubRunReward::TakeUnlockedChapter() {
  if (!LocalSave::HasInstance()) return 0;
  State& s = S();
  const int32_t reached = LocalSave::Instance().Stage_GetStage();
  // With 0 seen and chapter 3 reached, the answer is 0 and 3 becomes the mark. Reaching 4 then
  // answers 4 once, and 0 after that.
  const bool fresh = s.seenChapter != 0 && reached > s.seenChapter;
  s.seenChapter = std::max(s.seenChapter, reached);
  return fresh ? reached : 0;
}

void HubRunReward::NoteChapterOpened(int32_t chapter) {
  State& s = S();
  // A mark of 0 is left alone, because the first question sets it from the save anyway.
  if (s.seenChapter != 0) s.seenChapter = std::max(s.seenChapter, chapter);
}

void HubRunReward::Reset() { S() = State{}; }
