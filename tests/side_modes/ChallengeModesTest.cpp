// The challenge modes and conditions on the real engine's clock: the
// arguments of an activity row and what they make (goal texts, data,
// conditions, the reports of bad ones), the countdowns of the timed modes
// and their outcome, the kill target, the bombs' safe cell and capped
// draws, the match-defence events and ending, the conditions' flags seen
// through the run record, the score bar's split, the revive countdown and
// the match-making panel.
#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <set>

#include "../ui/UiFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/ChallengeConditionBase.h"
#include "battle/GameLogic.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/util/XRandom.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "side_modes/BattleMatchDefenceTime_ConditionCtrl.h"
#include "side_modes/ChallengeMode101_106.h"
#include "side_modes/MatchDefenceTimeUICtrl.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {

using Outcome = ChallengeModeBase::Outcome;
using Strings = std::vector<std::string>;

// Runs one challenge at a time on a real scene. Make builds it from an activity row, Start hooks
// it to the texts below, and Seconds moves the clock. A test that loops over cases calls DeInit
// and resets the mode before it makes the next.
class ChallengeModesTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Reports are kept as "tag: message" so that tests can look for both parts in one string.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MakeScene();
    // The challenge's texts, found under its UI parent.
    parent = engine::GameObject::Create("challenge_parent");
    // Builds Text_Value directly under the parent, and Condition1/Text_Value and
    // Condition2/Text_Value one level deeper. These are the paths that Text and the modes look up.
    for (const char* path : {"Text_Value", "Condition1", "Condition2"}) {
      engine::Ref<engine::GameObject> o = engine::GameObject::Create(path, parent->transform());
      if (std::string(path) != "Text_Value") o = engine::GameObject::Create("Text_Value", o->transform());
      o->AddComponent<engine::Text>();
    }
  }
  // The mode is shut down while the scene still exists. Pauses nest, so a loop gives back as many
  // as a test that stopped early may have left; otherwise the next test would start paused.
  void TearDown() override {
    if (mode) mode->DeInit();
    mode.reset();
    while (GameLogic::Paused()) GameLogic::SetPause(false);
    UiTest::TearDown();
  }
  // A challenge made from a row with these arguments, as the run record makes it.
  ChallengeModeBase* Make(const Strings& args, int32_t id = 2199) {
    // The row's own id does not become the mode's ID: tests read 103 from a mode made with
    // "103:60,20" while the row says 2199.
    TableTool::Stage_Level_activity row;
    row.ID = id;
    row.Args = args;
    row.Reward = {1, 1, 500};
    if (args.empty()) {
      // A row without arguments falls back to ChallengeMode104.
      mode = ChallengeModeBase::Registry::Instance().Create("ChallengeMode104");
    } else {
      // The part before the first colon names the class: "103:60,20" gives ChallengeMode103.
      // Without a colon the search returns npos and the whole text is taken, so "104" works as
      // well.
      const std::string first = args[0].substr(0, args[0].find(':'));
      mode = ChallengeModeBase::Registry::Instance().Create("ChallengeMode" + first);
    }
    // A name that is not registered gives null, which is returned without an Init. The pointer is
    // only borrowed; it dies with the next Make or with mode.reset().
    if (mode) mode->Init(row);
    return mode.get();
  }
  void Start() {
    // The parent has to be set before Start, because the mode writes its first texts at once and
    // the tests read them at zero seconds.
    mode->SetUIParent(parent->transform());
    mode->Start();
  }
  std::string Text(const char* path) const {
    return parent->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
  }
  // At 60 steps a second. Rounding matters because a float product such as 9.9 * 60 may fall just
  // under 594, and a plain cast would then lose a step.
  static void Seconds(float s) { Steps(static_cast<int>(std::lround(s * 60))); }
  bool Reported(std::string_view part) const {
    for (const std::string& r : reports)
      if (r.find(part) != std::string::npos) return true;
    return false;
  }

  // The only owner of the challenge; pointers returned by Make refer to this object.
  std::unique_ptr<ChallengeModeBase> mode;
  engine::Ref<engine::GameObject> parent;
  Strings reports;
};

TEST_F(ChallengeModesTest, ArgumentsGiveTheModeItsDataGoalAndConditions) {
  struct Case {
    Strings args;
    int32_t id;
    // No value means that there was no usable data, which differs from an empty text: "103" style
    // arguments without a colon give none, "103:" gives "".
    std::optional<std::string> data;
    std::string goal;
    std::vector<int32_t> conditions;
    std::string report;  // a report that must be made; empty: none
  };
  // Goal texts are built even from bad data, with 0 for each number that cannot be read: "103:x,5"
  // asks for 5 kills in 0 seconds. Minutes are cut to whole ones, so 90 seconds read as 1 minute.
  const Case cases[] = {
      {{"103:60,20"}, 103, "60,20", "60秒内击杀20只怪物", {}, ""},
      {{"101:90"}, 101, "90", "1分钟内通关", {}, ""},
      {{"102:45"}, 102, "45", "生存45秒", {}, ""},
      {{"104"}, 104, std::nullopt, "通关", {}, ""},
      {{"106:120"}, 106, "120", "防守120秒", {}, ""},
      // No data: the bad number is reported, the time is 0.
      {{"102"}, 102, std::nullopt, "生存0秒", {}, "ChallengeCondition103: [] is not a int value."},
      // Two colons: no data at all.
      {{"101:60:1"}, 101, std::nullopt, "0分钟内通关", {}, "ChallengeCondition101: [] is not a int value."},
      {{"103:"}, 103, "", "0秒内击杀0只怪物", {}, "ChallengeCondition106: [] length < 2."},
      {{"103:x,5"}, 103, "x,5", "0秒内击杀5只怪物", {}, "strs[0]:[x] is not a int value."},
      // Conditions in order; one that is no number or names no class is skipped.
      {{"104", "201", "abc:5", "204"}, 104, std::nullopt, "通关", {201, 204}, "condition [abc:5] is not a int value."},
      {{"104", "299", "abc:1", "202"}, 104, std::nullopt, "通关", {202}, "condition [299] names no condition."},
  };
  for (const Case& c : cases) {
    // Cleared for each case, because a good row has to leave the list empty.
    reports.clear();
    ChallengeModeBase* m = Make(c.args);
    ASSERT_NE(m, nullptr) << c.args[0];
    EXPECT_EQ(m->ID, c.id) << c.args[0];
    EXPECT_EQ(m->mData, c.data) << c.args[0];
    EXPECT_EQ(m->GetSuccessString(), c.goal) << c.args[0];
    std::vector<int32_t> ids;
    // Collected in the order of the arguments, with the skipped conditions leaving no gap.
    for (const auto& cond : m->Conditions()) ids.push_back(cond->GetID());
    EXPECT_EQ(ids, c.conditions) << c.args[0];
    if (c.report.empty()) {
      EXPECT_TRUE(reports.empty()) << c.args[0] << ": " << (reports.empty() ? "" : reports[0]);
    } else {
      EXPECT_TRUE(Reported(c.report)) << c.args[0] << " should report " << c.report;
    }
    m->DeInit();
    mode.reset();
  }
}

// Start is never called here, so the flags have to be right as soon as Init has read the row.
TEST_F(ChallengeModesTest, ConditionsSetTheFlagsBeforeTheModeStarts) {
  struct Case {
    Strings args;
    bool recover, dropExp, attack, bomberman, hide;
    float bombTime, hideRange;
    bool reportsBadNumber;
  };
  // Conditions 202, 203 and 205 switch rules off, 204 hides monsters with a range of 8, and 206
  // switches the bombs on with its own time. A missing or unreadable time for 206 is reported and
  // becomes 0.3, not the 0.5 that holds without the condition. The hide range stays at FLT_MAX
  // unless monsters are hidden.
  const Case cases[] = {
      {{"104", "202", "205"}, false, true, false, false, false, 0.5f, FLT_MAX, false},
      {{"104", "203"}, true, false, true, false, false, 0.5f, FLT_MAX, false},
      {{"104", "204"}, true, true, true, false, true, 0.5f, 8.f, false},
      {{"104", "206:1.5"}, true, true, true, true, false, 1.5f, FLT_MAX, false},
      {{"104", "206"}, true, true, true, true, false, 0.3f, FLT_MAX, true},
      {{"104", "206:fast"}, true, true, true, true, false, 0.3f, FLT_MAX, true},
      {{"104"}, true, true, true, false, false, 0.5f, FLT_MAX, false},
  };
  for (const Case& c : cases) {
    reports.clear();
    ChallengeModeBase* m = Make(c.args);
    ASSERT_NE(m, nullptr);
    const std::string what = c.args.size() > 1 ? c.args[1] : "none";
    EXPECT_EQ(m->RecoverHP, c.recover) << what;
    EXPECT_EQ(m->DropExp, c.dropExp) << what;
    EXPECT_EQ(m->AttackEnable, c.attack) << what;
    EXPECT_EQ(m->BombermanEnable, c.bomberman) << what;
    EXPECT_EQ(m->GetMonsterHide(), c.hide) << what;
    EXPECT_FLOAT_EQ(m->BombermanTime, c.bombTime) << what;
    EXPECT_FLOAT_EQ(m->GetMonsterHideRange(), c.hideRange) << what;
    EXPECT_EQ(Reported("ChallengeCondition206"), c.reportsBadNumber) << what;
    m->DeInit();
    mode.reset();
  }
  // Without a challenge the run record answers the plain rules.
  BattleModuleData& run = GameLogic::BattleData();
  // With no challenge held, the run record has to give its own answers, and they match those of a
  // mode without conditions.
  run.Challenge_DeInit();
  EXPECT_FLOAT_EQ(run.Challenge_BombermanTime(), 0.5f);
  EXPECT_TRUE(run.Challenge_RecoverHP());
  EXPECT_FALSE(run.Challenge_MonsterHide());
}

TEST_F(ChallengeModesTest, AChallengeWithoutConditionsNeverChangesItsOutcomeThroughThem) {
  ChallengeModeBase* m = Make({"104"});
  Start();
  // Checking an empty list of conditions must count neither as all of them met nor as one of them
  // failed.
  m->CheckCondition();
  EXPECT_EQ(m->Decided(), Outcome::eNone);
  EXPECT_TRUE(m->GetConditions().empty());
}

// Each mode is watched just before its end, through a pause and just after its end. For "102:5"
// that means 4.9 s, then 3 s paused, then 5.1 s.
TEST_F(ChallengeModesTest, TimedModesCountOnTheScaledClockAndDecideOnce) {
  struct Case {
    Strings args;
    const char* path;
    std::vector<std::pair<float, std::string>> texts;  // seconds after the start -> text
    float endsAt;
    Outcome outcome;
  };
  // Running out of time means failure for 101 and for an unmet kill target in 103, but success for
  // 102, where surviving is the goal. Only 101 shows minutes and seconds; the other two show plain
  // seconds.
  const Case cases[] = {
      {{"101:90"}, "Text_Value", {{0, "01:30"}, {1, "01:29"}, {61, "00:29"}}, 90, Outcome::eFailure},
      {{"102:5"}, "Text_Value", {{0, "5"}, {1, "4"}, {4, "1"}}, 5, Outcome::eSuccess},
      {{"103:3,2"}, "Condition1/Text_Value", {{0, "3"}, {2, "1"}}, 3, Outcome::eFailure},
  };
  for (const Case& c : cases) {
    Make(c.args);
    Start();
    float at = 0;
    for (const auto& [when, text] : c.texts) {
      // The table holds times since the start, so only the difference from the previous entry is
      // run.
      Seconds(when - at);
      at = when;
      EXPECT_EQ(Text(c.path), text) << c.args[0] << " at " << when;
    }
    Seconds(c.endsAt - 0.1f - at);
    EXPECT_EQ(mode->Decided(), Outcome::eNone) << c.args[0];
    // A pause window stops the countdown.
    GameLogic::SetPause(true);
    // Far longer than the tenth of a second that is left, so a countdown that ignored the pause
    // would be decided here.
    Seconds(3);
    EXPECT_EQ(mode->Decided(), Outcome::eNone) << c.args[0];
    GameLogic::SetPause(false);
    Seconds(0.2f);
    EXPECT_EQ(mode->Decided(), c.outcome) << c.args[0];
    // The run record's win flag has to agree with the mode's outcome.
    EXPECT_EQ(GameLogic::BattleData().bWin, c.outcome == Outcome::eSuccess) << c.args[0];
    mode->DeInit();
    mode.reset();
  }
}

TEST_F(ChallengeModesTest, TheKillTargetSucceedsHalfASecondAfterTheLastKill) {
  struct Case {
    int32_t kills;
    float killAt;
    Outcome outcome;
    float decidedAt;
  };
  // 60 s for 20 kills: the 20th kill at 10 s succeeds at 10.5 s; 19 kills
  // fail when the time runs out; a target of 0 succeeds 0.5 s after the start.
  for (const Case& c : {Case{20, 10, Outcome::eSuccess, 10.5f}, Case{19, 10, Outcome::eFailure, 60},
                        Case{0, 0, Outcome::eSuccess, 0.5f}}) {
    // The target is 20 in the first two cases. The last one asks for 0 kills, which is met without
    // a single one.
    Make({c.kills == 0 ? "103:60,0" : "103:60,20"});
    Start();
    Seconds(c.killAt);
    // The kills all land between two steps, so the half second is measured from one known moment.
    for (int32_t i = 0; i < c.kills; ++i) mode->MonsterDead();
    // Skipped for the target of 0, where no kill is made and the text would not end in "/20".
    if (c.kills > 0) {
      EXPECT_EQ(Text("Condition2/Text_Value"), std::to_string(c.kills) + "/20");
    }
    // Checked 0.05 s on either side of the expected moment. For 20 kills that is 10.45 s, still
    // open, and 10.55 s, decided.
    Seconds(c.decidedAt - c.killAt - 0.05f);
    EXPECT_EQ(mode->Decided(), Outcome::eNone) << c.kills;
    Seconds(0.1f);
    EXPECT_EQ(mode->Decided(), c.outcome) << c.kills;
    // More kills and the running time change nothing now.
    mode->MonsterDead();
    // Runs past the 60 s limit, so a success that the timeout could still turn into a failure
    // would show.
    Seconds(61);
    EXPECT_EQ(mode->Decided(), c.outcome) << c.kills;
    mode->DeInit();
    mode.reset();
  }
}

TEST_F(ChallengeModesTest, BombDropsGrowWithTimeAndAlwaysLeaveASafeCell) {
  // The count of a drop: the whole part of a draw between 5f and 8f.
  auto low = [](float lo, float) { return lo; };
  auto high = [](float, float hi) { return hi - 0.001f; };
  // The two fixed draws stand for the ends of the range: 6 to 10 bombs a tenth of the way through,
  // 18 to 29 at nine tenths.
  EXPECT_EQ(ChallengeMode105::BombCount(0.1f, low), 6);
  EXPECT_EQ(ChallengeMode105::BombCount(0.1f, high), 10);
  EXPECT_EQ(ChallengeMode105::BombCount(0.9f, low), 18);
  EXPECT_EQ(ChallengeMode105::BombCount(0.9f, high), 29);

  // A room of 9 x 7 with a wall block in its middle: however the cells are
  // drawn, some cell stays out of every bomb's cross.
  for (int64_t seed = 1; seed <= 40; ++seed) {
    // Cells are addressed as grid[x][y], with 9 columns of 7. A 0 is open floor, and a value of 2
    // or more stops a bomb's cross.
    ChallengeMode105::Grid grid(9, std::vector<int32_t>(7, 0));
    grid[4][3] = 2;
    XRandom random(seed);
    // Asks for 29 bombs, the largest count checked above, so the choice has to stop early rather
    // than cover the last open cell. Seeded draws let a failing room be built again.
    const auto cells =
        ChallengeMode105::ChooseCells(grid, 29, [&](int32_t lo, int32_t hi) { return random.nextInt(lo, hi); });
    EXPECT_FALSE(cells.empty());
    // A copy in which covered cells become 1. The wall keeps its 2, so a 0 left at the end is an
    // open cell that no bomb reaches.
    ChallengeMode105::Grid reach = grid;
    for (const auto& c : cells) {
      // Walks from the bomb's own cell in each of the four directions until a wall or the room's
      // edge. The walks test the untouched grid, so marks made for one bomb never affect another.
      for (int32_t x = c.x; x >= 0 && grid[x][c.y] < 2; --x) reach[x][c.y] = 1;
      for (int32_t x = c.x; x < 9 && grid[x][c.y] < 2; ++x) reach[x][c.y] = 1;
      for (int32_t y = c.y; y >= 0 && grid[c.x][y] < 2; --y) reach[c.x][y] = 1;
      for (int32_t y = c.y; y < 7 && grid[c.x][y] < 2; ++y) reach[c.x][y] = 1;
    }
    bool safe = false;
    for (const auto& col : reach)
      for (int32_t v : col) safe = safe || v == 0;
    EXPECT_TRUE(safe) << "seed " << seed;
  }
  // Open rooms: one bomb covers a 1-wide room, so none is placed; a
  // 2 x 2 room takes only the one bomb that leaves the opposite corner; the
  // draws end either way.
  struct Room {
    int32_t w, h;
    size_t bombs;
  };
  // In the 2 x 2 room a bomb at (0,0) covers (1,0) and (0,1) and leaves (1,1). A second bomb in
  // any cell left would cover that corner too, so one is the limit.
  for (const Room& r : {Room{1, 5, 0}, Room{2, 2, 1}, Room{1, 1, 0}}) {
    ChallengeMode105::Grid grid(r.w, std::vector<int32_t>(r.h, 0));
    XRandom random(7);
    const auto cells =
        ChallengeMode105::ChooseCells(grid, 10, [&](int32_t lo, int32_t hi) { return random.nextInt(lo, hi); });
    EXPECT_EQ(cells.size(), r.bombs) << r.w << "x" << r.h;
  }
}

TEST_F(ChallengeModesTest, BombRainDropsEveryFourSecondsAndSurvivesItsTime) {
  // The cast is needed to reach percents, which records how far through the challenge each drop
  // came.
  auto* m = dynamic_cast<ChallengeMode105*>(Make({"105:40"}));
  ASSERT_NE(m, nullptr);
  Start();
  // Just past the first drop. 4 s of 40 is 0.1, the value recorded for it.
  Seconds(4.05f);
  ASSERT_EQ(m->percents.size(), 1u);
  EXPECT_FLOAT_EQ(m->percents[0], 0.1f);
  // 40.05 s in all. The last drop was at 36 s, and 36 of 40 is the 0.9 checked below.
  Seconds(36);
  // Drops at 4, 8, ..., 36 s; none at 40 s, which ends the challenge.
  ASSERT_EQ(m->percents.size(), 9u);
  EXPECT_FLOAT_EQ(m->percents.back(), 0.9f);
  EXPECT_EQ(m->Decided(), Outcome::eSuccess);
}

// Winning takes strictly more points than the other side, so 100 to 100 is a failure. Unlike the
// modes with a plain countdown, this one keeps running while the game is paused.
TEST_F(ChallengeModesTest, MatchDefenceEndsOnTheScoresAndCountsThroughPauses) {
  struct Case {
    bool panel;
    int32_t me, other;
    Outcome outcome;
  };
  for (const Case& c : {Case{true, 100, 100, Outcome::eFailure}, Case{true, 101, 100, Outcome::eSuccess},
                        Case{false, 500, 0, Outcome::eFailure}}) {
    engine::Ref<engine::GameObject> score = engine::GameObject::Create("score");
    // The third case leaves the panel out. Its 500 to 0 still ends in failure, so the outcome
    // depends on the panel being there.
    if (c.panel) score->AddComponent<BattleMatchDefenceTime_ConditionCtrl>();
    Make({"106:10"});
    mode->SetUIParent(score->transform());
    mode->Start();
    // Scores arrive as events whose body is an int32_t inside a std::any.
    mode->SendEvent("MatchDefenceTime_me_updatescore", std::any(c.me));
    mode->SendEvent("MatchDefenceTime_other_updatescore", std::any(c.other));
    // A wrong body is ignored.
    mode->SendEvent("MatchDefenceTime_other_updatescore", std::any(std::string("lots")));
    GameLogic::SetPause(true);
    // All of this passes under the pause, and only 0.1 s is left of the 10. The next 0.2 s decide
    // the match while the pause still holds.
    Seconds(9.9f);
    EXPECT_EQ(mode->Decided(), Outcome::eNone);
    Seconds(0.2f);
    EXPECT_EQ(mode->Decided(), c.outcome) << c.me << ":" << c.other << (c.panel ? "" : " without a panel");
    // The pause is given back inside the loop, so the next case does not start with one.
    GameLogic::SetPause(false);
    mode->DeInit();
    mode.reset();
  }
}

TEST_F(ChallengeModesTest, TheMatchSeedGivesTheSameRandomSequence) {
  // Makes a fresh mode for each seed, so nothing carries over from one sequence to the next.
  auto sequence = [this](int64_t seed) {
    Make({"106:60"});
    // Cleared after Make, so the report found below can only come from asking for a number before
    // a seed is set.
    reports.clear();
    EXPECT_FALSE(mode->GetEvent("MatchDefenceTime_get_random_int").has_value());
    EXPECT_TRUE(Reported("OnGetEvent get_random_int mRandom is null."));
    mode->SendEvent("MatchDefenceTime_set_random_seed", std::any(seed));
    std::vector<int32_t> draws;
    for (int i = 0; i < 5; ++i)
      draws.push_back(std::any_cast<int32_t>(mode->GetEvent("MatchDefenceTime_get_random_int")));
    // The cast throws if the event answers with any type but int32_t, so the type is checked along
    // with the value.
    EXPECT_EQ(std::any_cast<int32_t>(mode->GetEvent("MatchDefenceTime_get_random_roomid_row")), 0);
    EXPECT_TRUE(mode->GetEvent("MatchDefenceTime_get_xrandom").has_value());
    mode->DeInit();
    mode.reset();
    return draws;
  };
  EXPECT_EQ(sequence(42), sequence(42));
  EXPECT_NE(sequence(42), sequence(43));
  // The same as the generator's own after the one discarded draw.
  XRandom expected(42);
  // Setting the seed uses up one draw between 0 and 3 before the first number is handed out.
  // Leaving this out would compare the first number with the wrong draw.
  expected.nextInt(0, 3);
  EXPECT_EQ(sequence(42)[0], expected.nextInt());
}

// Builds the score panel by hand from the names that its controller looks up, with a bar 400 units
// wide so that the expected widths are easy to work out.
class MatchDefencePanelTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    panel = engine::GameObject::Create("score");
    auto child = [&](const char* name, engine::Transform* under) {
      engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, under);
      o->AddComponent<engine::RectTransform>();
      return o;
    };
    for (const char* name : {"Text_Me_Name", "Text_Other_Name", "Text_Me_Score", "Text_Other_Score", "Text_Time"})
      child(name, panel->transform())->AddComponent<engine::Text>();
    engine::Ref<engine::GameObject> bg = child("Progress_BG", panel->transform());
    bg->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 20});
    for (const char* name : {"Progress_Me", "Progress_Other", "Progress_Light"}) {
      child(name, bg->transform())->GetComponent<engine::RectTransform>()->SetSizeDelta({10, 20});
    }
    // Added last, when all the named children are there to be found.
    ctrl = panel->AddComponent<BattleMatchDefenceTime_ConditionCtrl>();
  }
  float Width(const char* name) const {
    return panel->transform()
        ->Find(std::string("Progress_BG/") + name)
        ->gameObject()
        ->GetComponent<engine::RectTransform>()
        ->sizeDelta()
        .x;
  }
  // The light's position relative to the middle of the bar: 0 on a tie, positive when the player
  // leads.
  float Marker() const {
    return panel->transform()
        ->Find("Progress_BG/Progress_Light")
        ->gameObject()
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition()
        .x;
  }
  // The name that pulses at the moment. The controller can still point at the last leader after
  // the pulse has stopped, so the pointer alone does not answer this.
  std::string Leader() const {
    if (ctrl->t_name == nullptr || !ctrl->Pulsing()) return "none";
    return ctrl->t_name->gameObject()->name();
  }
  engine::Ref<engine::GameObject> panel;
  BattleMatchDefenceTime_ConditionCtrl* ctrl = nullptr;
};

// The player's part is 400 * me / (me + other): 30 to 10 gives 300. The marker sits at that width
// less half the bar, here 100. With no points on either side the bar is split in the middle.
TEST_F(MatchDefencePanelTest, TheBarSplitsByTheScoresAndTheLeaderPulses) {
  struct Case {
    int32_t me, other;
    float meWidth, marker;
    std::string leader;
  };
  // In order: the pulse stops on a tie and does not start again for the
  // same leader.
  const Case cases[] = {
      {0, 0, 200, 0, "none"},
      {5, 0, 400, 200, "none"},
      {30, 10, 300, 100, "Text_Me_Name"},
      {10, 30, 100, -100, "Text_Other_Name"},
      {30, 30, 200, 0, "none"},
      {10, 30, 100, -100, "none"},
  };
  for (const Case& c : cases) {
    // The scores go in one at a time, so the panel passes through a state between two cases: from
    // 30 to 10, it sees 10 to 10 before 10 to 30.
    ctrl->SetMeScore(c.me);
    ctrl->SetOtherScore(c.other);
    EXPECT_FLOAT_EQ(Width("Progress_Me"), c.meWidth) << c.me << ":" << c.other;
    // The two parts have to fill the bar exactly, without a gap or an overlap.
    EXPECT_FLOAT_EQ(Width("Progress_Me") + Width("Progress_Other"), 400) << c.me << ":" << c.other;
    EXPECT_FLOAT_EQ(Marker(), c.marker) << c.me << ":" << c.other;
    EXPECT_EQ(Leader(), c.leader) << c.me << ":" << c.other;
    Steps(3);
  }
  ctrl->SetTime(75);
  EXPECT_EQ(panel->transform()->Find("Text_Time")->gameObject()->GetComponent<engine::Text>()->text(), "01:15");
}

TEST_F(MatchDefencePanelTest, TheReviveCountdownRunsThroughThePauseAndThenRevives) {
  // The countdown sits on the outer object and its texts are under the child, so hiding the child
  // at the end leaves the object with the countdown active.
  engine::Ref<engine::GameObject> dead = engine::GameObject::Create("dead");
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("child", dead->transform());
  engine::GameObject::Create("Text_DeadTime", child->transform())->AddComponent<engine::Text>();
  engine::GameObject::Create("Text_DeadContent", child->transform())->AddComponent<engine::Text>();
  auto* countdown = dead->AddComponent<BattleMatchDefenceTime_DeadCtrl>();
  auto shown = [&] {
    return child->transform()->Find("Text_DeadTime")->gameObject()->GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(child->transform()->Find("Text_DeadContent")->gameObject()->GetComponent<engine::Text>()->text(),
            "复活倒计时");
  // Taken before the countdown starts and given back only by its callback, so the whole ten
  // seconds run while the game is paused.
  GameLogic::SetPause(true);
  countdown->Show(true);
  int revived = 0;
  countdown->SetTime(10, [&] {
    ++revived;
    GameLogic::SetPause(false);
  });
  // The text at the start and then once after each second, eleven entries in all. The last second
  // ends with the child hidden and its text still "1", so 0 is never written.
  Strings seen{shown()};
  for (int s = 0; s < 10; ++s) {
    Steps(60);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (Strings{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "1"}));
  // Exactly one call, made by the time the tenth second is over.
  EXPECT_EQ(revived, 1);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(MatchDefencePanelTest, TheMatchMakingPanelLiftsItsButtonAndSwitchesItsCaption) {
  FromGameContent("UIPanel/MatchDefenceTimeUIPanel");
  auto source = engine::Resources::Load<engine::ObjectTemplate>("UIPanel/MatchDefenceTimeUIPanel");
  ASSERT_TRUE(source);
  engine::Ref<engine::GameObject> made = engine::Instantiate(source);
  // Passing true searches inactive children too, so the controller is found even if the panel
  // starts hidden. The name covers the fixture's own ctrl, which plays no part in this test.
  auto* ctrl = made->GetComponentInChildren<MatchDefenceTimeUICtrl>(true);
  ASSERT_NE(ctrl, nullptr);
  // Called by hand, and before Open; the button's handler and its holder's place are checked
  // straight after it.
  ctrl->Init();
  ASSERT_NE(ctrl->Button_Match, nullptr);
  ASSERT_NE(ctrl->match_obj, nullptr);
  auto* holder = ctrl->Button_Match->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
  // It is the button's parent that is moved, to 0.23 of the screen height: 230 units for a height
  // of 1000.
  EXPECT_FLOAT_EQ(holder->anchoredPosition().y, 0.23f * static_cast<float>(Zek::link::GameLogic::Height()));
  EXPECT_TRUE(static_cast<bool>(ctrl->Button_Match->onClick));
  ctrl->Open();
  EXPECT_EQ(ctrl->Text_Match->text(), "匹配");
  EXPECT_FALSE(ctrl->match_obj->activeSelf());
  // Called directly instead of through the button, so the caption and the searching display are
  // checked apart from the click.
  ctrl->StartMatch();
  EXPECT_EQ(ctrl->Text_Match->text(), "取消匹配");
  EXPECT_TRUE(ctrl->match_obj->activeSelf());
}

}  // namespace
