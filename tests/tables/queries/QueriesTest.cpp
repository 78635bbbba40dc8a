// The queries over the design tables: attribute strings and their cache,
// drop rolls on a seeded generator, level-ups, beat rates, curves, and the
// language choice with its fallbacks.
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <map>
#include <string>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "framework/events/SaveNotifications.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/CurveQueries.h"
#include "tables/queries/DropRolls.h"
#include "tables/queries/GoodsData.h"

namespace {

using TableTool::GoodsData;

// Holds small versions of five design tables and runs the queries over them: attribute parsing,
// drops, levels, beat rates, curves and language texts. The tables are compiled once for the suite
// and reach the queries through the table registry. Several queries keep results between calls,
// and the tests check this by comparing cache sizes or addresses. Before each test the
// preferences, the language manager and the random seed are reset, because a stored language or an
// advanced generator would change what the next test sees.
const std::map<std::string, std::string>& QueriesTestSources() {
  static const std::map<std::string, std::string> sources = {
      {"Drop_Drop",
       "DropID,Notes,DropType,Prob,Rand1,Rand2,Rand3,Rand4,Rand5,Fixed\n"
       // Row 1: a sure group (weights 3 and 7), a group of chance 0, and one
       // of "1000%", read as 1000 out of 10000.
       "1,groups,1,10000;0;1000%,\"1,1,10,10,3;1,2,1,1,7\",\"1,3,1,1,5\",\"1,4,1,1,5\",,,\n"
       "2,fixed,2,,,,,,,\"1,1,2,5,0;1,2,7\"\n"
       "3,all weights zero,1,10000,\"1,1,5;1,2,5\",,,,,\n"
       "4,bad type,7,,,,,,,\n"
       "5,six chances,1,0;0;0;0;0;10000,,,,,,\"1,1,5\"\n"},
      {"Character_Level", "ID,Exp,Rewards\n3,100,\n4,200,\n5,400,\n6,0,\n"},
      {"Beat_beat", "ID,Score,Rate\n0,0,0\n1,100,0.5\n2,200,0.75\n"},
      {"Curve_curve", "ID,Notes,Values\n7,ramp,\"0,0,0,0;1,1,2,2\"\n"},
      {"Language_lauguage",
       "TID,CN_s,CN_t,EN,FR,DE,ID,JP,KR,PT_BR,RU,ES_ES\n"
       "hello,你好,你好,Hello\\nworld,Bonjour,Hallo,Halo,こんにちは,안녕,Olá,Привет,Hola\n"
       "count,,,%s1 of %s2,,,,,,,,\n"
       "empty,,,English only,,,,,,,,\n"},
  };
  return sources;
}

class QueriesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { roomfall::test::ServeCompiledTables(QueriesTestSources()); }
  void SetUp() override {
    engine::PlayerPrefs::SetFile({});
    LanguageManager::ResetInstance();
    Zek::link::GameLogic::SetRandomSeed(7);
  }
};

TEST_F(QueriesTest, AttributeStringsParse) {
  struct Case {
    const char* text;
    const char* name;
    int64_t value;
    bool percent;
  };
  // A name ending in a percent sign has its number stored times 100, so 0.5 becomes 50 and 2.25
  // becomes 225, which keeps two decimals in a whole number. Other numbers are cut toward zero:
  // -12.9 becomes -12.
  const Case cases[] = {
      {"MoveSpeed% + 100", "MoveSpeed%", 10000, true},
      {"HPRecover + 170", "HPRecover", 170, false},
      {"Attack - 12.9", "Attack", -12, false},
      {"Crit% + 0.5", "Crit%", 50, true},
      {"Dodge% - 2.25", "Dodge%", -225, true},
      {"Attack * 5", "Attack", 0, false},                  // unknown sign
      {"Baby:Attack + 1 extra", "Baby:Attack", 1, false},  // four parts: the first three
      {"Attack + x", "Attack", 0, false},                  // not a number: 0
      {"", "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const GoodsData::GoodData data = GoodsData::GetGoodData(c.text);
    EXPECT_EQ(data.goodType, c.name);
    EXPECT_EQ(data.value, c.value);
    EXPECT_EQ(data.percent, c.percent);
  }
  EXPECT_EQ(GoodsData::GetSymbol("+"), 1);
  EXPECT_EQ(GoodsData::GetSymbol("-"), -1);
  // Text that is no sign gives 0, in line with the value 0 of "Attack * 5" above.
  EXPECT_EQ(GoodsData::GetSymbol(""), 0);
}

TEST_F(QueriesTest, CallersCopyCannotChangeTheCache) {
  GoodsData::GoodData first = GoodsData::GetGoodData("HPRecover + 170");
  first.value = 1;
  first.goodType = "changed";
  // The size is taken after the first lookup, so the second one can raise it only by missing the
  // cache.
  const size_t cached = GoodsData::CacheSize();
  const GoodsData::GoodData again = GoodsData::GetGoodData("HPRecover + 170");
  EXPECT_EQ(again.value, 170);
  EXPECT_EQ(again.goodType, "HPRecover");
  EXPECT_EQ(GoodsData::CacheSize(), cached);  // served from the cache
  GoodsData::GetGoodData("");
  EXPECT_EQ(GoodsData::CacheSize(), cached);  // the empty text is never cached

  const auto show = GoodsData::GetGoodShowData("MoveSpeed% + 100");
  EXPECT_EQ(show.symbol, "+");
  // Showing a percent value undoes the scaling by 100: 10000 becomes "100%", and 250 further down
  // becomes "2.5%".
  EXPECT_EQ(show.value, "100%");
  EXPECT_EQ(show.iconname, "Attr_MoveSpeed%");
  EXPECT_EQ(show.goodType, "Attr_MoveSpeed%");  // no text row: the id itself
  const auto zero = GoodsData::GetGoodShowData(GoodsData::GoodData{"Attack", 0, false});
  // A value of 0 is shown with a minus, so plus is not the default sign.
  EXPECT_EQ(zero.symbol, "-");
  EXPECT_EQ(zero.value, "0");
  EXPECT_EQ(GoodsData::GetGoodShowData(GoodsData::GoodData{"Crit%", 250, true}).value, "2.5%");
}

TEST_F(QueriesTest, DropRollsOnASeededGenerator) {
  TableTool::DropRolls rolls(TableTool::LocalModelManager::Instance().Drop_Drop());
  // Same seed, same rolls.
  Zek::link::GameLogic::SetRandomSeed(42);
  const auto a = rolls.GetDropList(1);
  // The seed must be set directly before the second list, since any draw in between would shift
  // the sequence.
  Zek::link::GameLogic::SetRandomSeed(42);
  const auto b = rolls.GetDropList(1);
  // The loop below indexes both lists by the size of the first, so unequal lengths have to stop
  // the test here.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].id, b[i].id);
  EXPECT_EQ(rolls.ParsedRows(), 1u);  // parsed once

  std::map<int, int> seen;
  int tenPercentGroup = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto lines = rolls.GetDropList(1);
    // The first group's chance is 10000 out of 10000, so a roll of this row is never empty.
    ASSERT_GE(lines.size(), 1u);
    EXPECT_TRUE(lines[0].id == 1 || lines[0].id == 2);  // the sure group
    ++seen[lines[0].id];
    for (const auto& line : lines) {
      EXPECT_NE(line.id, 3);  // the group of chance 0 never drops
      if (line.id == 4) ++tenPercentGroup;
    }
  }
  EXPECT_GT(seen[2], seen[1]);      // weights 7 against 3
  // The spread around 200 is about 13, the root of 2000 × 0.1 × 0.9, so the bounds of 100 and 300
  // are more than seven spreads away and do not depend on a lucky seed.
  EXPECT_GT(tenPercentGroup, 100);  // about 200 of 2000 for 10 percent
  EXPECT_LT(tenPercentGroup, 300);

  for (int i = 0; i < 200; ++i) {
    // The five-number line "1,1,2,5,0" gives a count from 2 to 5, and its weight of 0 does not
    // matter in a fixed drop. The three-number line "1,2,7" has the plain count 7.
    const auto fixed = rolls.GetDropList(2);
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_GE(fixed[0].count, 2);
    EXPECT_LE(fixed[0].count, 5);
    EXPECT_EQ(fixed[1].count, 7);
    // Row 3 uses three-number lines in a random group. They carry no weight, so there is nothing
    // to draw even though the group's chance is full.
    EXPECT_TRUE(rolls.GetDropList(3).empty());  // all weights 0
  }
  EXPECT_TRUE(rolls.GetDropList(4).empty());    // other drop type: reported
  // The sixth chance is the full 10000, but there are five random groups, and the line in the
  // Fixed column is not taken for a sixth.
  EXPECT_TRUE(rolls.GetDropList(5).empty());    // only the first five chances count
  EXPECT_TRUE(rolls.GetDropList(999).empty());  // not in the table: reported, no crash

  const std::vector<TableTool::DropRolls::DropData> lines =
      TableTool::DropRolls::GetDropDatas({"1,1,50", "1,2,5", "1,1,25"});
  // Only currency 1 is gold, so the sum is 50 + 25 and the 5 of currency 2 is left out.
  EXPECT_EQ(TableTool::DropRolls::GetDropGold(&lines), 75);
  EXPECT_EQ(TableTool::DropRolls::GetDropGold(nullptr), 0);
  std::vector<TableTool::DropRolls::DropData> box = TableTool::DropRolls::GetDropDatas({"1,1,10"});
  // Lines for something the box already holds raise its count, here 10 + 5, and the rest are
  // appended.
  TableTool::DropRolls::GetDiamondBox_ExcuteHave(box, TableTool::DropRolls::GetDropDatas({"1,1,5", "3,1001,1"}));
  ASSERT_EQ(box.size(), 2u);
  EXPECT_EQ(box[0].count, 15);
  EXPECT_EQ(box[1].id, 1001);
}

TEST_F(QueriesTest, LevelsBeatsAndCurves) {
  using TableTool::CurveQueries;
  // The 50 held and the 300 gained make 350. Level 3 takes 100 and level 4 takes 200, and the
  // remaining 50 is short of the 400 for level 5, so two levels are gained.
  EXPECT_EQ(CurveQueries::GetLevelUpCount(3, 50, 300), 2);
  // A level without a row needs 1, not 0.
  EXPECT_EQ(CurveQueries::GetExp(99), 1);
  EXPECT_EQ(CurveQueries::GetLevelUpCount(5, 400, 0), 1);  // level 6 needs 0: stops instead of looping

  // A score of 150 lies halfway between the rows for 100 and 200, so the rate is halfway between
  // 0.5 and 0.75.
  EXPECT_EQ(CurveQueries::GetBeat(150), "62.5%");
  // The table's rate for score 0 is 0, but the text does not go below 0.1%.
  EXPECT_EQ(CurveQueries::GetBeat(0), "0.1%");
  // Beyond the last row the rate keeps rising above its 75%; for 250 it is halfway from there to
  // 100%.
  EXPECT_EQ(CurveQueries::GetBeat(250), "87.5%");

  const engine::AnimationCurve& curve = CurveQueries::GetCurve(7);
  // The same address twice means the curve is built once and kept.
  EXPECT_EQ(&curve, &CurveQueries::GetCurve(7));
  // Each group of four numbers in the table is one key: time, value and the two tangents. The
  // length is asserted because curve[1] is read next.
  ASSERT_EQ(curve.length(), 2);
  EXPECT_FLOAT_EQ(curve[1].value, 1.0f);
  EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST_F(QueriesTest, LanguageSelectionAndFallback) {
  struct Case {
    LanguageManager::SystemLanguage device;
    const char* code;
    const char* hello;
  };
  const Case cases[] = {
      {LanguageManager::French, "EN", "Hello\nworld"},  // French devices read English
      {LanguageManager::Chinese, "CN_s", "你好"},      {LanguageManager::Belarusian, "RU", "Привет"},
      {LanguageManager::Japanese, "JP", "こんにちは"}, {LanguageManager::Unknown, "EN", "Hello\nworld"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The device language has to be set before the reset, so that the new manager makes its choice
    // from it.
    LanguageManager::SetDeviceLanguage(c.device);
    LanguageManager::ResetInstance();
    LanguageManager& lang = LanguageManager::Instance();
    EXPECT_EQ(lang.GetLanguageString(), c.code);
    EXPECT_EQ(lang.GetLanguageByTID("hello"), c.hello);
    // A choice made from the device is not stored, so it can follow the device at the next start.
    EXPECT_FALSE(PlayerPrefsEncrypt::HasKey("LocalLanguage"));
  }
  // The reference is taken after the last reset in the loop. The last case was an unknown device,
  // so the manager reads English here.
  LanguageManager& lang = LanguageManager::Instance();
  EXPECT_EQ(lang.GetLanguageByTID("missing id"), "missing id");
  EXPECT_EQ(lang.GetLanguageByTID("empty"), "English only");  // the EN column

  std::vector<std::string> notes;
  SaveNotifications::Sent().Add(
      engine::Callback<void(const std::string&)>(this, "n", [&](const std::string& n) { notes.push_back(n); }));
  lang.ChangeLanguage("FR");  // no device language maps to it: nothing happens
  EXPECT_TRUE(notes.empty());
  lang.ChangeLanguage("RU");
  // The default of -1 would show that nothing was stored; 3 is the number kept for Russian.
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("LocalLanguage", -1), 3);
  EXPECT_EQ(notes, std::vector<std::string>{"PUB_LANGUAGE_UPDATE"});
  // The callback refers to the local list of notes, so it has to be removed before the test
  // returns.
  SaveNotifications::Sent().Clear();

  // A restart reads the stored choice, whatever the device.
  LanguageManager::SetDeviceLanguage(LanguageManager::English);
  LanguageManager::ResetInstance();
  EXPECT_EQ(LanguageManager::Instance().GetLanguageString(), "RU");
  // The row exists but its Russian cell is empty, which gives an empty text, unlike a missing row,
  // which gives the id.
  EXPECT_EQ(LanguageManager::Instance().GetLanguageByTID("empty"), "");  // an empty cell stays empty
  LanguageManager::Instance().SetLanguage(LanguageManager::English);
  // The arguments fill the placeholders by number, "3" for %s1 and "5" for %s2. English is
  // selected first because the row has text in that column only.
  EXPECT_EQ(LanguageManager::Instance().GetLanguageByTID("count", {"3", "5"}), "3 of 5");
  EXPECT_EQ(LanguageManager::Instance().GetRomanNumber(12), "XII");
  // A number past the supported range gives an empty text.
  EXPECT_EQ(LanguageManager::Instance().GetRomanNumber(13), "");
}

}  // namespace
