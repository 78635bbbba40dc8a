#include "screens/hub/HubRunReward.h"

#include <optional>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "platform/core/ResetRegistry.h"
#include "stage_tables/StageTables.h"

namespace {
struct State {
  std::optional<HubRunReward::Note> pending;
  HubRunReward::Note last;
};
State& S() {
  static State s;
  return s;
}
const engine::ResetRegistry::Entry kReset("screens.HubRunReward", &HubRunReward::Reset);
}  // namespace

void HubRunReward::NoteRunEnd(int64_t gold, int64_t exp) {
  State& s = S();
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

void HubRunReward::Reset() { S() = State{}; }
