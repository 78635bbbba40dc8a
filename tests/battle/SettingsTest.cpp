// The service point's settings and per-day counters, and the scripts'
// services with rules of their own.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace {

using battletest::BattleTest;

class SettingsTest : public BattleTest {};

// Besides the values, this fixes where they are stored: the quality is read back from the
// encrypted prefs under "SettingQuality", the adventure mode from the plain prefs under its own
// key. Changing a key or a store would lose what players have saved.
TEST_F(SettingsTest, DefaultsOfTheSettings) {
  EXPECT_EQ(GameLogic::AdventureMode(), 1000);
  EXPECT_EQ(GameLogic::Main_Stage(), 0);
  EXPECT_EQ(GameLogic::QualityID(), 6);
  EXPECT_TRUE(GameLogic::GetShake());
  GameLogic::SetQualityID(3);
  GameLogic::SetShake(false);
  GameLogic::SetAdventureMode(1002);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("SettingQuality", 0), 3);
  EXPECT_FALSE(GameLogic::GetShake());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GameLogic.AdventureMode"), 1002);
}

TEST_F(SettingsTest, DayOfTheYear) {
  struct Case {
    // Seconds since 1970-01-01, with days cut in UTC: stamp 0 must be day 1 whatever the machine's
    // time zone.
    int64_t stamp;
    // Counted from 1. For 2000-02-29 that is 31 days of January plus 29, so 60, and the leap year
    // ends on 366.
    int32_t day;
  } cases[] = {
      {0, 1},                 // 1970-01-01
      {86399, 1},             // its last second
      {31 * 86400, 32},       // 1970-02-01
      {951782400, 60},        // 2000-02-29 of a leap year
      {951868800, 61},        // 2000-03-01
      {978220800, 366},       // 2000-12-31
      {1704067200 - 1, 365},  // 2023-12-31 23:59:59
  };
  for (const Case& c : cases) EXPECT_EQ(GameLogic::GetDayInYearFromTimeStamp(c.stamp), c.day) << c.stamp;
}

TEST_F(SettingsTest, ANewDayResetsTheDifficultyCounters) {
  // An impossible day forces the new-day branch on whatever date the test runs.
  PlayerPrefsEncrypt::SetInt("Diffcult_DayOfYear", 400);  // no day has that number
  PlayerPrefsEncrypt::SetInt("Diffcult_Today_IsPay", 1);
  PlayerPrefsEncrypt::SetInt("Diffcult_Today_Stage_Pass", 1);
  GameLogic::UpdateDiffcultValue("Diffcult_Today_PlayCount", 9);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("Diffcult_Today_PlayCount", 0), 2);  // whatever was given
  // The default passed is 1 while 0 is expected, so a key that was deleted instead of set to 0
  // would fail.
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("Diffcult_Today_IsPay", 1), 0);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("Diffcult_Today_Stage_Pass", 1), 0);
  EXPECT_NE(PlayerPrefsEncrypt::GetInt("Diffcult_DayOfYear", 400), 400);

  // The same day: a seventh play clears the pass and the payment.
  PlayerPrefsEncrypt::SetInt("Diffcult_Today_IsPay", 1);
  PlayerPrefsEncrypt::SetInt("Diffcult_Today_Stage_Pass", 1);
  // The stored day is now today's, so the given count is kept as it is: 7 stays 7, where the
  // new-day branch turned 9 into 2.
  GameLogic::UpdateDiffcultValue("Diffcult_Today_PlayCount", 7);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("Diffcult_Today_PlayCount", 0), 7);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("Diffcult_Today_IsPay", 1), 0);

  // A key outside the difficulty counters is not written.
  GameLogic::UpdateDiffcultValue("heroId", 5);
  EXPECT_FALSE(PlayerPrefsEncrypt::HasKey("heroId"));
}

// The limit and the cut length differ: 1023 characters pass whole, while 1024 become 1000, not
// 1023.
TEST_F(SettingsTest, CrashReportValuesOfAThousandAndTwentyFourAreCut) {
  std::vector<size_t> sizes;
  ServiceLink::Get().SetCrashReportMeta = [&](const std::string&, const std::string& v) { sizes.push_back(v.size()); };
  GameLogic::SetCrashReportMeta("k", std::string(1023, 'x'));
  GameLogic::SetCrashReportMeta("k", std::string(1024, 'x'));
  EXPECT_EQ(sizes, (std::vector<size_t>{1023, 1000}));
}

TEST_F(SettingsTest, ScriptSwitches) {
  GameLogic::showFPS(1);
  EXPECT_TRUE(GameLogic::ShowFPS);
  GameLogic::showFPS(2);
  EXPECT_FALSE(GameLogic::ShowFPS);
  GameLogic::HeroStealth();
  EXPECT_TRUE(GameLogic::Stealth);
  // The id is returned before it is raised, so the first call gives 0 and the second 1.
  EXPECT_EQ(GameLogic::GetBulletID(), 0);
  EXPECT_EQ(GameLogic::GetBulletID(), 1);

  auto* rect = engine::GameObject::Create("panel").Get()->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({40, 30});
  rect->transform()->SetLocalScale({2, 2, 2});
  GameLogic::ResetRectTransform(rect);
  EXPECT_EQ(rect->sizeDelta().x, 0);
  EXPECT_EQ(rect->transform()->localScale().x, 1);
}

TEST_F(SettingsTest, LevelFilesAreListedByFolder) {
  const auto root = dir_ / "app";
  GameLogic::streamingAssetsPath = (root / "streamingAssets").string();
  // The levels lie beside the streamingAssets folder, not in it, so the listing has to start from
  // that path's parent.
  const auto levels = root / "GameData/game/map/tiled/elevel";
  for (const char* f : {"ch1/L101.xml", "ch1/L102.xml", "ch1/X103.xml", "ch1/L104.meta_a", "ch2/L201.xml"}) {
    std::filesystem::create_directories((levels / f).parent_path());
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // listing. Its content is not valid XML: only names count.
    std::ofstream(levels / f) << "x";
  }
  const auto list = GameLogic::HandleStageNameList();
  // The path is static and is cleared before the checks, because a failing ASSERT_EQ leaves the
  // test at once and would keep the path set for later tests.
  GameLogic::streamingAssetsPath.clear();
  ASSERT_EQ(list.size(), 2u);
  // X103 is left out for its first letter and L104 for its extension; the names kept lose their
  // ".xml".
  EXPECT_EQ(list.at("ch1"), (std::vector<std::string>{"L101", "L102"}));
  EXPECT_EQ(list.at("ch2"), (std::vector<std::string>{"L201"}));
}

}  // namespace
