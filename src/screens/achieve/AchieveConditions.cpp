/*
 * Measures achievements against the current run's battle data. Each condition reads its numeric
 * arguments in OnInit, adds progress in OnExcute and builds its description from the same stored
 * values, so OnInit has to come first. The first two conditions add a single step when a limit is
 * kept, while the other four add kill counts from the run.
 */
#include "screens/achieve/AchieveConditions.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "framework/util/Utils.h"

ENGINE_REGISTER_CLASS(AchieveConditionBase, AchieveCondition1001);
ENGINE_REGISTER_CLASS(AchieveConditionBase, AchieveCondition1002);
ENGINE_REGISTER_CLASS(AchieveConditionBase, AchieveCondition1003);
ENGINE_REGISTER_CLASS(AchieveConditionBase, AchieveCondition1004);
ENGINE_REGISTER_CLASS(AchieveConditionBase, AchieveCondition1005);
ENGINE_REGISTER_CLASS(AchieveConditionBase, AchieveCondition1006);

namespace {
BattleModuleData& Run() { return GameLogic::BattleData(); }
int32_t CurrentRoom() {
  RoomGenerateBase* rooms = GameLogic::RoomSequencer();
  // Without a room sequencer the room is 0, so a condition that asks for a positive room number is
  // not met.
  return rooms != nullptr ? rooms->GetCurrentRoomID() : 0;
}
}  // namespace

// ---- 1001: reach a room with few hits ------------------------------------------------------

void AchieveCondition1001::OnInit() {
  CheckCount(3);
  maxlevel = ArgInt(1);
  hittedcount = ArgInt(2);
}

std::string AchieveCondition1001::OnGetBattleMaxString() { return std::to_string(hittedcount); }

void AchieveCondition1001::OnExcute() {
  // With maxlevel 10 and hittedcount 2, being in room 12 adds one step if the hit count taken for
  // room 10 is 2, and none if it is 3. Both limits are inclusive.
  if (CurrentRoom() >= maxlevel && Run().GetHittedCount(maxlevel) <= hittedcount) AddProgress(1);
}

// Tests only the hit limit, using the count without a room argument; whether the room was reached
// is left to OnExcute.
bool AchieveCondition1001::OnIsFinish() { return Run().GetHittedCount() <= hittedcount; }

std::string AchieveCondition1001::OnGetConditionString() {
  return Text(ConditionKey(), {std::to_string(maxlevel), std::to_string(hittedcount)});
}

// ---- 1002: win within a time ------------------------------------------------------------------

void AchieveCondition1002::OnInit() {
  CheckCount(2);
  alltime = ArgInt(1);
}

std::string AchieveCondition1002::OnGetBattleMaxString() { return Zek::Util::Utils::GetSecond2String(alltime); }

void AchieveCondition1002::OnExcute() {
  // The time limit is inclusive and counts only for a won run, whereas OnIsFinish looks at the
  // time alone.
  if (Run().Win() && Run().GetGameTime() <= alltime) AddProgress(1);
}

bool AchieveCondition1002::OnIsFinish() { return Run().GetGameTime() <= alltime; }

std::string AchieveCondition1002::TimeText() const {
  // 150 seconds give 2 and 30 and use the text with seconds; 120 give 2 and 0 and use the
  // minutes-only text. Below a minute the minutes show as 0.
  const int32_t m = alltime / 60;
  const int32_t s = alltime % 60;
  if (s != 0) return Text("成就_时间分秒", {std::to_string(m), std::to_string(s)});
  return Text("成就_时间分", {std::to_string(m)});
}

std::string AchieveCondition1002::OnGetConditionString() { return Text(ConditionKey(), {TimeText()}); }

// ---- 1003 and 1004: kill counts -------------------------------------------------------------
// Argument 0 is the target, which the record reads and reports.

void AchieveCondition1003::OnInit() { count = ArgInt(0, false); }
// Adds the run's kill count as it stands, without subtracting what an earlier call added, so
// calling it again within a run adds those kills again.
void AchieveCondition1003::OnExcute() { AddProgress(Run().GetKillMonsters()); }
std::string AchieveCondition1003::OnGetConditionString() { return Text(ConditionKey(), {std::to_string(count)}); }

void AchieveCondition1004::OnInit() { count = ArgInt(0, false); }
void AchieveCondition1004::OnExcute() { AddProgress(Run().GetKillBoss()); }
std::string AchieveCondition1004::OnGetConditionString() { return Text(ConditionKey(), {std::to_string(count)}); }

// ---- 1005 and 1006: kills of one boss or monster --------------------------------------------------

void AchieveCondition1005::OnInit() {
  CheckCount(2);
  // Only the boss id is kept here, since the description names the boss without a number; 1006
  // also stores its target because its text shows both.
  entityid = ArgInt(1);
}
void AchieveCondition1005::OnExcute() { AddProgress(Run().GetKillBoss(entityid)); }
std::string AchieveCondition1005::OnGetConditionString() { return Text(ConditionKey(), {MonsterName(entityid)}); }

void AchieveCondition1006::OnInit() {
  CheckCount(2);
  count = ArgInt(0, false);  // the target, which the record reports
  entityid = ArgInt(1);
}
// Passing the id narrows the count to that one monster, where 1003 uses the count without an id.
void AchieveCondition1006::OnExcute() { AddProgress(Run().GetKillMonsters(entityid)); }
std::string AchieveCondition1006::OnGetConditionString() {
  return Text(ConditionKey(), {MonsterName(entityid), std::to_string(count)});
}
