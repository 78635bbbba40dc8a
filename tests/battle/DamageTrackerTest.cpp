// The damage statistics: totals per source, the display lines and their
// order, the pets' table apart, and totals beyond 32 bits.
#include <gtest/gtest.h>

#include <ctime>

#include "BattleFixture.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"

namespace {

using battletest::BattleTest;

// Drives the damage tracker with a hand-set clock and a fixed date, so that rates, durations and
// the run id come out exact. A test opens a run with InitTrack, records damage by source name,
// then compares the display lines: total, rate per second, then one line per source. The tracker
// is a shared instance, so tests reopen a run before relying on its totals.
class DamageTrackerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Reads the member at each call, so a test moves time by assigning seconds.
    mgr.clock = [this] { return seconds; };
    mgr.now = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      // Months count from 0, so 11 is December.
      t.tm_mon = 11;
      t.tm_mday = 27;
      t.tm_hour = 9;
      t.tm_min = 5;
      t.tm_sec = 7;
      t.tm_isdst = -1;
      return std::mktime(&t);  // that local time, wherever the tests run
    };
  }
  DamageTrackerMgr& mgr = DamageTrackerMgr::Instance();
  float seconds = 10;
};

TEST_F(DamageTrackerTest, NothingBeforeTheFirstRun) {
  mgr.RecordDamage("Bullet-1001", 50);
  EXPECT_TRUE(mgr.GetDisplayInfo().empty());
  EXPECT_EQ(mgr.GetDotInfo(), "");
}

TEST_F(DamageTrackerTest, LinesShowTotalRateAndSharesLargestFirst) {
  mgr.InitTrack(3);
  EXPECT_EQ(mgr.Current()->id, "2026-12-27 09:05:07 -ch3");
  for (int d : {10, 20, 30}) mgr.RecordDamage("Buff-2001", d);
  mgr.RecordDamage("Bullet-1001", 150);
  mgr.RecordDamage("Skill-", 330);
  mgr.RecordDamage("UnKnown-", 60);  // ties with Buff-2001, which came first
  mgr.RecordPlaneDamage("Bullet-9001", 1000);
  // 60 + 150 + 330 + 60 = 600 over 10 seconds gives 60.00; the plane's 1000 stays out of both.
  EXPECT_EQ(mgr.GetDisplayInfo(), (std::vector<std::string>{"600", "60.00", "Skill-  330(55%)", "Bullet-1001  150(25%)",
                                                            "Buff-2001  60(10%)", "UnKnown-  60(10%)"}));
  EXPECT_EQ(mgr.GetDotInfo(), "600#60.00#Skill-  330(55%)#Bullet-1001  150(25%)#Buff-2001  60(10%)#UnKnown-  60(10%)");
}

TEST_F(DamageTrackerTest, SharesKeepUpToTwoDecimals) {
  mgr.InitTrack(1);
  mgr.RecordDamage("a", 1);
  mgr.RecordDamage("b", 2);
  seconds = 0;  // no clock yet: no rate
  EXPECT_EQ(mgr.GetDisplayInfo(), (std::vector<std::string>{"3", "0.00", "b  2(66.67%)", "a  1(33.33%)"}));
  mgr.RecordDamage("a", 5);
  seconds = 3;
  // 8 over 3 seconds rounds to 2.67, and a's 1 + 5 overtakes b.
  EXPECT_EQ(mgr.GetDisplayInfo(), (std::vector<std::string>{"8", "2.67", "a  6(75%)", "b  2(25%)"}));
}

TEST_F(DamageTrackerTest, TotalsPassTwoToTheThirtyOne) {
  mgr.InitTrack(1);
  const int64_t big = int64_t{3} << 30;  // 3221225472
  mgr.RecordDamage("Bullet-1001", big);
  mgr.RecordDamage("Bullet-1001", big);
  // Matches the two bullet hits together, hence the 50% share.
  mgr.RecordDamage("Skill-", big * 2);
  seconds = 1;
  const auto& lines = mgr.GetDisplayInfo();
  EXPECT_EQ(lines[0], "12884901888");
  EXPECT_EQ(lines[2], "Bullet-1001  6442450944(50%)");
}

TEST_F(DamageTrackerTest, ANewRunForgetsTheLastAndTheSavedRecordHasItsDuration) {
  mgr.InitTrack(1);
  mgr.RecordDamage("a", 5);
  seconds = 42;
  GameLogic::SaveDamageTrack();
  // The duration is the clock's reading at the save, not the 32 seconds since InitTrack.
  EXPECT_FLOAT_EQ(mgr.Current()->duration, 42);
  mgr.InitTrack(2);
  EXPECT_EQ(GameLogic::GetDamageTrackDotInfo(), "0#0.00");
  mgr.SetDamageName("Skill-Fire");
  EXPECT_EQ(mgr.GetDamageName(), "Skill-Fire");
  EXPECT_TRUE(mgr.GetIsEnable());
}

}  // namespace
