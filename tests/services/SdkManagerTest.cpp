// The reporting hub: its exact log texts, its switches and callbacks, and
// the purchase-hour bookkeeping.
#include <string>
#include <utility>
#include <vector>

#include "battle/links/ServiceLink.h"
#include "framework/LogCapture.h"
#include "framework/links/SdkManager.h"
#include "services/ServicesFixture.h"

namespace {

using Scripts = Zek::link::SdkManager;

// Checks what the reporting hub writes to the log, which script callbacks it calls, and how it
// counts hours and logins. Callbacks are set on Scripts, while reports enter through the hub,
// through Scripts or through ServiceLink and end in the same log lines or callbacks. Two stored
// preferences decide where breadcrumbs go. The steps of a test build on each other, because
// switches, callbacks and times persist between calls. The log capture is a fixture member, so its
// line counts cover everything since the fixture was built.
class SdkManagerTest : public ServicesTest {
 protected:
  // The texts of the info lines, the analytics prefix taken off.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    // rfind with position 0 matches only at the very start, so this is a starts-with test. A line
    // without the prefix is kept whole, so an unexpected report still shows up in the comparison.
    const std::string prefix = std::string(SdkManager::kLogTag) + std::string(SdkManager::kAnalyticsPrefix);
    for (const LogCapture::Line& l : log.lines)
      out.push_back(l.text.rfind(prefix, 0) == 0 ? l.text.substr(prefix.size()) : l.text);
    return out;
  }
  LogCapture log;
};

TEST_F(SdkManagerTest, ErrorReportFormsWriteTheirExactLines) {
  SdkManager::Bugly_Report("Table", "row 7 missing", "at A\nat B");
  SdkManager::Bugly_Report("Table", "no trace", "");
  // The bool form works like an assertion: true writes nothing and false writes the line, so four
  // calls leave three lines. An empty stack trace drops the StackTrace part as well.
  SdkManager::Bugly_Report(true, "Assert", "holds");
  SdkManager::Bugly_Report(false, "Assert", "broken");
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].text, "ErrName:Table Msg:row 7 missing StackTrace:at A\nat B");
  EXPECT_EQ(log.lines[1].text, "ErrName:Table Msg:no trace");
  EXPECT_EQ(log.lines[2].text, "ErrName:Assert Msg:broken");
  EXPECT_EQ(log.Count(engine::LogKind::Error), 3);
}

TEST_F(SdkManagerTest, TheBaseReportsReachTheHubOnceInstalled) {
  std::vector<std::pair<std::string, std::string>> errors;
  Scripts::sdkCShapeErrorCB = [&](std::string n, std::string m) { errors.emplace_back(n, m); };
  Scripts::Bugly_Report("Save", "unreadable", "");
  Scripts::ReportBug("Skill", "quiet", false);
  Scripts::ReportBug("RoleAttackBug", "forced", true);
  // Only the Save report is written. The unforced bug report goes nowhere, and the forced one goes
  // to the callback instead of the log.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "ErrName:Save Msg:unreadable");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], std::make_pair(std::string("RoleAttackBug"), std::string("forced")));
}

TEST_F(SdkManagerTest, ForcedOnlyCallbacksIgnoreUnforcedCalls) {
  int errors = 0, jsons = 0, battles = 0;
  Scripts::sdkCShapeErrorCB = [&](std::string, std::string) { ++errors; };
  // The checks in here run only if the callback is called, so the count of 1 below is what proves
  // they ran.
  Scripts::logJsonActionCB = [&](int32_t code, std::string text) {
    ++jsons;
    EXPECT_EQ(code, 8014);
    EXPECT_EQ(text, "{\"step\":1}");
  };
  // Adds the code instead of counting calls, so one call with code 1 gives 1.
  Scripts::enterBattleCB = [&](int32_t code) { battles += code; };
  SdkManager::ReportBug("a", "b", false);
  // Were this unforced message let through, its code 8019 would fail the check inside the
  // callback.
  SdkManager::dotLogJsonMsg(8019, "{}", false);
  SdkManager::dotLogJsonMsg(8014, "{\"step\":1}", true);
  SdkManager::EnterBattleCallBack(1);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(jsons, 1);
  EXPECT_EQ(battles, 1);
  // Nothing registered: every entry point returns quietly.
  SdkManager::Reset();
  // Reset has cleared the callbacks; had the JSON one survived, its text check would fail on the
  // "{}" sent next.
  SdkManager::ReportBug("a", "b", true);
  SdkManager::dotLogJsonMsg(8014, "{}", true);
  SdkManager::EnterBattleCallBack(1);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SdkManagerTest, BreadcrumbSwitchesAndThePathTrim) {
  std::vector<std::pair<int32_t, std::string>> crumbs;
  Scripts::logStrActionCB = [&](int32_t code, std::string text) { crumbs.emplace_back(code, text); };
  const std::string container = "/private/var/containers";
  // The container path is 23 characters, so 78 x's make 101 and 77 y's below make 100, one on each
  // side of the trim limit.
  const std::string longMessage = container + std::string(101 - container.size(), 'x');
  const std::string hundred = container + std::string(100 - container.size(), 'y');
  ASSERT_EQ(longMessage.size(), 101u);

  // Off by default: nothing written, nothing called.
  SdkManager::dotLogStrMsg(8020, "quiet");
  SdkManager::ReportLog("SendPost", "quiet", "trace");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(crumbs.empty());

  PlayerPrefsEncrypt::SetInt("show_log_msg", 1);
  SdkManager::dotLogStrMsg(8023, "run start");
  SdkManager::dotLogStrMsg(8025, longMessage);
  SdkManager::dotLogStrMsg(8025, hundred);
  SdkManager::ReportLog("SendPost", "step 2", "trace");
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0].text, "dotLogStrMsg code:+8023 message:run start");
  // The first 77 characters are cut, which leaves 24 of the 101, here all x's. The message of
  // exactly 100 is written whole.
  EXPECT_EQ(log.lines[1].text, "dotLogStrMsg code:+8025 message:" + longMessage.substr(77));
  EXPECT_EQ(log.lines[2].text, "dotLogStrMsg code:+8025 message:" + hundred);
  // The trace argument is not part of the line.
  EXPECT_EQ(log.lines[3].text, "Name:SendPost Msg:step 2");
  // The callback has been set all along, but the log switch alone does not route anything to it.
  EXPECT_TRUE(crumbs.empty());

  // To the scripts instead of the log.
  PlayerPrefsEncrypt::SetInt("log_str_msg", 1);
  // Both switches are on now, and the script route wins: the callback gets the text and the log
  // stays at four lines.
  SdkManager::dotLogStrMsg(8020, "tear-down");
  ASSERT_EQ(crumbs.size(), 1u);
  EXPECT_EQ(crumbs[0], std::make_pair(8020, std::string("tear-down")));
  // ... and with no callback, nowhere.
  Scripts::logStrActionCB = nullptr;
  // A missing callback does not send the text back to the log.
  SdkManager::dotLogStrMsg(8020, "dropped");
  EXPECT_EQ(log.lines.size(), 4u);
}

TEST_F(SdkManagerTest, TheBattleBreadcrumbsGoThroughTheHub) {
  PlayerPrefsEncrypt::SetInt("show_log_msg", 1);
  ServiceLink::Get().dotLogStrMsg(8020, "room 3");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "dotLogStrMsg code:+8020 message:room 3");
}

TEST_F(SdkManagerTest, AnalyticsTexts) {
  // All eight values differ, so a swapped or shifted slot shows in the text.
  const int32_t eq[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  SdkManager::send_event("app_start");
  SdkManager::send_app_end();
  SdkManager::send_event_game_start(SdkManager::BattleSource::eWorld, 3);
  // Of the numbers, 2, 500, 4, 12 and the 1 after 99 appear in the line; 99, 300 and the closing 2
  // and 7 do not.
  SdkManager::send_event_game_end(2, SdkManager::BattleSource::eChallenge, SdkManager::BattleEndType::EPAUSE, 500, 4,
                                  12, 99, 1, 300, 2, 7);
  // The 3 is a zero-based slot and the 5 its replacement, so equipment4 reads 5 instead of 14. In
  // the next two calls slot 8 lies past the end of the eight values and the replacement is 0, so
  // the array is written unchanged.
  SdkManager::send_event_mysteries("buy", 2, 3, 5, eq, 100, 20, "ok", "none");
  SdkManager::send_event_mysteries("buy", 2, 8, 5, eq, 100, 20, "ok", "none");
  SdkManager::send_event_mysteries("buy", 2, 3, 0, eq, 100, 20, "ok", "none");
  SdkManager::send_event_ad(SdkManager::ADSource::eTurntable, "reward", 0, 5, "success", "");
  SdkManager::send_event_exchange(SdkManager::CoinExchangeSource::EEQUIP_UPGRADE, 2400, 25);
  SdkManager::send_event_iap("open", SdkManager::ShopOpenSource::EACTIVE, "gems_1", "ok", "");
  // This call and the next write no line: twelve calls, ten expected texts.
  SdkManager::send_event_http("failed");
  SdkManager::send_deadlayer(7);
  const std::vector<std::string> expected = {
      "send_event: eventId:app_start",
      "send_app_end: duration:0",
      "send_event_game_start: source:eWorld chapter:3",
      // One record's line, written in pieces.
      // NOLINTBEGIN(bugprone-suspicious-missing-comma)
      "game_end survive_times:2 source:eChallenge end_type:EPAUSE coin:500 equipment_number:4, last_level:12 "
      "newbest:1 duration:0",
      // NOLINTEND(bugprone-suspicious-missing-comma)
      "send_event_mysteries: step:buy shoptype:2 equipment:0 equipment1:11 equipment2:12 equipment3:13 "
      "equipment4:5 equipment5:15 equipment6:16 equipment7:17 equipment8:18 coins:100 gems:20 result:ok "
      "reason:none",
      "send_event_mysteries: step:buy shoptype:2 equipment:0 equipment1:11 equipment2:12 equipment3:13 "
      "equipment4:14 equipment5:15 equipment6:16 equipment7:17 equipment8:18 coins:100 gems:20 result:ok "
      "reason:none",
      "send_event_mysteries: step:buy shoptype:2 equipment:0 equipment1:11 equipment2:12 equipment3:13 "
      "equipment4:14 equipment5:15 equipment6:16 equipment7:17 equipment8:18 coins:100 gems:20 result:ok "
      "reason:none",
      "send_event_ad_key: source:eTurntable step:reward coins:0 gems:5 result:success reason:",
      "send_event_exchange: source:EEQUIP_UPGRADE coins:2400 gems:25",
      "send_event_iap: step:open source:EACTIVE product:gems_1 result:ok reason:",
  };
  EXPECT_EQ(Texts(), expected);
}

TEST_F(SdkManagerTest, PurchaseHoursCountFromTheFirstSetUpAndRestart) {
  // No first set-up time: hours since tick 0.
  EXPECT_EQ(SdkManager::GetBeforePurchaseHour(), 17'750'784);
  // The question above also moved the mark the hours count from. A minute later the shop report
  // therefore says hour:0 and not the huge count since tick 0.
  now += 60LL * Zek::Util::DateTime::kTicksPerSecond;
  SdkManager::send_event_shop("gold_1", 100, 5, 0, 3);
  ASSERT_EQ(Texts().size(), 1u);
  // The last argument, 3, does not appear in the line.
  EXPECT_EQ(Texts()[0], "send_event_shop: purchase:gold_1 hour:0 coins:100 gems:5 equipment:0");
  // One tick short of 26 hours after the shop report, and part hours are dropped, so 25. Counted
  // from the first question, a minute earlier, it would be 26, so the report moved the mark too.
  now += 26LL * 3600 * Zek::Util::DateTime::kTicksPerSecond - 1;
  EXPECT_EQ(SdkManager::GetBeforePurchaseHour(), 25);
}

TEST_F(SdkManagerTest, FirstSetUpTimeIsWrittenOnceAndLoginCountSteps) {
  // Zero stands for a time that has not been set.
  EXPECT_EQ(SdkManager::get_first_setup_time(), 0);
  SdkManager::set_first_setup_time();
  const int64_t first = now;
  now += 1000;
  SdkManager::set_first_setup_time();
  // The second call came 1000 ticks later and left the stored time alone.
  EXPECT_EQ(SdkManager::get_first_setup_time(), first);
  // A stored first set-up: the first shop report counts from it.
  now = first + 5LL * 3600 * Zek::Util::DateTime::kTicksPerSecond;
  // No hours have been asked for yet in this test, so there is no later mark and the stored set-up
  // time is the start.
  EXPECT_EQ(SdkManager::GetBeforePurchaseHour(), 5);

  EXPECT_EQ(SdkManager::GameCenter_get_login_count(), 0);
  SdkManager::GameCenter_add_login_count();
  SdkManager::GameCenter_add_login_count();
  // The count starts at 0 with nothing stored, and each add raises it by one.
  EXPECT_EQ(SdkManager::GameCenter_get_login_count(), 2);
  SdkManager::GameCenter_clear_login_count();
  EXPECT_EQ(SdkManager::GameCenter_get_login_count(), 0);
}

}  // namespace
