// Behaviour that tables carry beyond their columns: typed configuration
// reads, weapon flags and wall rules, parsed lists, partner keys, switchable
// and reloadable files, and copies.
#include <gtest/gtest.h>

#include <limits>

#include "TableTestSupport.h"
#include "tables/generated/Achieve_AchieveModel.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/Config_configModel.h"
#include "tables/generated/Equip_TypeModel.h"
#include "tables/generated/Language_lauguageModel.h"
#include "tables/generated/Role_UplevelModel.h"
#include "tables/generated/Role_rolesupportModel.h"
#include "tables/generated/Room_levelModel.h"
#include "tables/generated/Shop_ShopModel.h"
#include "tables/generated/Skill_RoleModel.h"
#include "tables/generated/Skill_slotinModel.h"
#include "tables/generated/Weapon_weaponModel.h"

namespace {

using tabletest::Bytes;
using tabletest::ConfigRow;
using tabletest::File;
using namespace TableTool;

// Gives these tests their own suite name on the shared fixture. Links that a test sets, such as
// GetBullet or IsEnterSurvivor, last until TearDown resets the engine, so tests do not see each
// other's stubs.
class TableQueries : public tabletest::TableFixture {};

// Builds a string-list column: a 16-bit count, then each text with its own length prefix. {"d1",
// "d2"} becomes a count of 2 and two texts of length 4 (two prefix bytes plus two characters), 10
// bytes in all. An empty list is just the two bytes of a zero count.
Bytes Strings(std::initializer_list<std::string> items) {
  Bytes b;
  b.I16(static_cast<int16_t>(items.size()));
  for (const auto& s : items) b.Str(s);
  return b;
}

// Fields must follow the file's column order and widths exactly, since one wrong width shifts
// everything after it. The leading I16 is the row length; it stays 0 here, and files with several
// such rows still load.
Bytes WeaponRow(int32_t id, int32_t special) {
  Bytes b;
  b.I16(0).I32(id).I32(special).Str("Bullet").F32(1).F32(1).Append(Strings({})).I32(0).I32(0).I32(1).I32(100);
  b.F32(10).F32(12).F32(1).F32(0).I32(1).I32(1).F32(0).Str("start").Str("end").I32(0).F32(1).Str("");
  // 26 and 27 differ on purpose: if the two hit-effect columns were read in the wrong order, the
  // checks on row 5000 would fail.
  b.I32(0).I32(0).I32(0).I32(26).I32(27).I32(2000).I32(0).I32(0).I32(0).Append(Strings({}));
  return b;
}

Bytes CharRow(int32_t id, const std::string& bulletIds) {
  Bytes b;
  b.I16(0).I32(id).I32(1).Str("Model").F32(1).Str("tex").I32(1001).Str("1001").Str(bulletIds).I16(0);
  b.I32(1).I32(300).I32(0).I32(100).I32(1).I32(360).I32(0).I32(0).I16(0).F32(1).I16(0);
  b.I32(0).I32(0).I32(0).I16(0).I32(0).I16(1).I16(0).I16(0);
  return b;
}

// The halves show the rounding mode: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. Rounding
// halves away from zero would give 3, 4 and -3, while truncation would already fail on 3.5 and
// -1.6.
TEST_F(TableQueries, ConfigValueRoundsHalvesToEvenAndAbsentIdsReadZero) {
  const struct {
    int32_t id;
    float value;
    int32_t asInt;
  } cases[] = {{1, 2.5f, 2},   {2, 3.5f, 4}, {3, 0.4999f, 0}, {4, -0.5f, 0},
               {5, -2.5f, -2}, {6, 7.0f, 7}, {7, -1.6f, -2}};
  Bytes rows;
  for (const auto& c : cases) rows.Append(ConfigRow(c.id, "", c.value));
  // All seven rows sit in one Bytes, so the count has to come from the case table and not from the
  // number of list items passed to File.
  auto bytes = File(static_cast<int32_t>(std::size(cases)), {rows});
  Put("Config_config", bytes);
  Config_configModel model;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(model.GetValue<int32_t>(c.id), c.asInt);
    EXPECT_EQ(model.GetValue<int16_t>(c.id), c.asInt);
    EXPECT_EQ(model.GetValue<int64_t>(c.id), c.asInt);
    EXPECT_EQ(model.GetValue<float>(c.id), c.value);
  }
  // An absent id is an ordinary answer of zero for each type, not a failure; the error count below
  // confirms that nothing was logged.
  EXPECT_EQ(model.GetValue<int16_t>(999), 0);
  EXPECT_EQ(model.GetValue<int32_t>(999), 0);
  EXPECT_EQ(model.GetValue<int64_t>(999), 0);
  EXPECT_EQ(model.GetValue<float>(999), 0.0f);
  EXPECT_EQ(ErrorCount(), 0);
}

// Converting an out-of-range float or a NaN straight to an integer is undefined in C++, so the
// limits have to be applied first. 1e6 stops at 32767 as int16 but fits int32; -4294967296 stops
// at the int32 minimum but fits int64, and is a power of two that a float holds exactly. NaN reads
// as 0.
TEST_F(TableQueries, ConfigValueBeyondTheTypeIsClamped) {
  Put("Config_config", File(3, {ConfigRow(1, "", 1e6f), ConfigRow(2, "", -4294967296.0f),
                                ConfigRow(3, "", std::numeric_limits<float>::quiet_NaN())}));
  Config_configModel model;
  EXPECT_EQ(model.GetValue<int16_t>(1), 32767);
  EXPECT_EQ(model.GetValue<int32_t>(1), 1000000);
  EXPECT_EQ(model.GetValue<int32_t>(2), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(model.GetValue<int64_t>(2), -4294967296LL);
  EXPECT_EQ(model.GetValue<int32_t>(3), 0);
}

TEST_F(TableQueries, WeaponSpecialAttributeFlagsAndWallRule) {
  // Bit 1 turns on both cache and entity, 2 wall, 4 entity, 8 inside wall, 16 more hits, 32 out
  // wall. So 10 = 2 + 8 gives wall and inside. Values above 63 turn on all six flags, even 64,
  // whose low bits are clear; -1 turns on none, although its bits are all set. For the rule, wall
  // gives eNone ahead of the others, inside alone eOnlyOut, out alone eOnlyInside, and the rest
  // eAll.
  const struct {
    int32_t special;
    bool cache, wall, entity, inside, more, out;
    BulletLayer rule;
  } cases[] = {
      {0, false, false, false, false, false, false, BulletLayer::eAll},
      {1, true, false, true, false, false, false, BulletLayer::eAll},
      {4, false, false, true, false, false, false, BulletLayer::eAll},
      {10, false, true, false, true, false, false, BulletLayer::eNone},  // wall and inner wall: wall wins
      {8, false, false, false, true, false, false, BulletLayer::eOnlyOut},
      {32, false, false, false, false, false, true, BulletLayer::eOnlyInside},
      {16, false, false, false, false, true, false, BulletLayer::eAll},
      {63, true, true, true, true, true, true, BulletLayer::eNone},
      {64, true, true, true, true, true, true, BulletLayer::eNone},
      {1000, true, true, true, true, true, true, BulletLayer::eNone},
      {-1, false, false, false, false, false, false, BulletLayer::eAll},
  };
  Bytes rows;
  // Offsetting by the attribute gives each case a distinct positive id; -1 becomes 4999.
  for (const auto& c : cases) rows.Append(WeaponRow(5000 + c.special, c.special));
  Put("Weapon_weapon", File(static_cast<int32_t>(std::size(cases)), {rows}));
  // The stub answers 100 plus the rule it was given, so the GetLayer check proves both that the
  // link was called with the right rule and that its answer was passed back unchanged.
  TableLinks::Get().GetBullet = [](BulletLayer rule) { return 100 + static_cast<int>(rule); };
  Weapon_weaponModel model;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    Weapon_weapon* w = model.GetBeanById(5000 + c.special);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->bCache(), c.cache);
    EXPECT_EQ(w->bThroughWall(), c.wall);
    EXPECT_EQ(w->bThroughEntity(), c.entity);
    EXPECT_EQ(w->bThroughInsideWall(), c.inside);
    EXPECT_EQ(w->bMoreHit(), c.more);
    EXPECT_EQ(w->bThroughOutWall(), c.out);
    EXPECT_EQ(w->GetLayer(), 100 + static_cast<int>(c.rule));
    EXPECT_EQ(w->mLayer, c.rule);
  }
  // The two hit effects stand monster-hit first in the file.
  EXPECT_EQ(model.GetBeanById(5000)->MonsterHittedEffId, 26);
  EXPECT_EQ(model.GetBeanById(5000)->HittedEffectID, 27);
}

// Flags are decoded at the first query and then held by the row, so a later change to
// SpecialAttribute does not reach a row that has already been asked.
TEST_F(TableQueries, WeaponFlagsDecodeOnceAndCopiesDecodeAfresh) {
  Put("Weapon_weapon", File(1, {WeaponRow(1, 2)}));
  Weapon_weaponModel model;
  Weapon_weapon* w = model.GetBeanById(1);
  ASSERT_TRUE(w->bThroughWall());
  // The copy has to be taken after the row has decoded its flags. Only then does the false answer
  // below show that the decoded state stays behind while the columns are carried over.
  auto copy = w->Copy();
  EXPECT_EQ(copy->WeaponID, 1);
  EXPECT_EQ(copy->ModelID, "Bullet");
  copy->SpecialAttribute = 0;
  EXPECT_FALSE(copy->bThroughWall());
  w->SpecialAttribute = 0;
  EXPECT_TRUE(w->bThroughWall());  // decoded once, kept
}

// Entries are separated by '|', and an id from its number by ','. An entry without a number counts
// as 1, so "1001,3|1002" gives {1001: 3, 1002: 1}. Empty text gives an empty map.
TEST_F(TableQueries, BulletIdDictIsParsedOnceAndKept) {
  Put("Character_Char", File(2, {CharRow(1001, "1001,3|1002"), CharRow(1002, "")}));
  Character_CharModel model;
  Character_Char* hero = model.GetBeanById(1001);
  ASSERT_NE(hero, nullptr);
  const auto& dict = hero->BulletIdDict();
  EXPECT_EQ(dict, (std::map<int, int>{{1001, 3}, {1002, 1}}));
  hero->BulletIds = "9";
  // Comparing addresses shows that the same map is handed out again, so a reference taken earlier
  // still holds after BulletIds has changed.
  EXPECT_EQ(&hero->BulletIdDict(), &dict);
  EXPECT_EQ(hero->BulletIdDict().size(), 2u);
  const Character_Char* plain = model.GetBeanById(1002);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->BulletIdDict().empty());
  const bool elite = plain->EliteState;
  const bool dda = plain->DDA;
  EXPECT_TRUE(elite);
  EXPECT_FALSE(dda);
  // A copy has the columns but parses its own list.
  EXPECT_EQ(hero->Copy()->BulletIdDict(), (std::map<int, int>{{9, 1}}));
}

TEST_F(TableQueries, RoleEnergyFollowsTheBattleKind) {
  Put("Skill_Role", File(1, {Bytes().I16(0).I32(1).I32(1001).I32(50).I32(30).I32(3001).I32(0).I32(0)}));
  Skill_RoleModel model;
  const Skill_Role* role = model.GetBeanById(1);
  // No battle-kind link has been set by the test yet, and the default leads to the normal energy,
  // 50.
  EXPECT_EQ(role->GetEnergy(), 50);
  bool survivor = true;
  // The lambda captures the local by reference, so flipping it changes the link's answer. The
  // energy moves from 50 to 30 and back, which shows that the row asks on each call and keeps no
  // earlier answer.
  TableLinks::Get().IsEnterSurvivor = [&] { return survivor; };
  EXPECT_EQ(role->GetEnergy(), 30);
  survivor = false;
  EXPECT_EQ(role->GetEnergy(), 50);
}

TEST_F(TableQueries, RoomLevelListByCount) {
  Bytes row;
  // The first list is the fallback; the five after it belong to counts 0 to 4. Those for 1 and 3
  // are left empty so that the fallback is tested for an empty list as well as for counts outside
  // the range.
  row.I16(0).I32(1).Str("").Append(Strings({"d1", "d2"})).Append(Strings({"a"})).Append(Strings({}));
  row.Append(Strings({"c"})).Append(Strings({})).Append(Strings({"e"}));
  Put("Room_level", File(1, {row}));
  Room_levelModel model;
  const Room_level* level = model.GetBeanById(1);
  const struct {
    int count;
    std::vector<std::string> expected;
  } cases[] = {{0, {"a"}}, {1, {"d1", "d2"}}, {2, {"c"}},          {3, {"d1", "d2"}},
               {4, {"e"}}, {5, {"d1", "d2"}}, {100, {"d1", "d2"}}, {-1, {"d1", "d2"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(level->GetList(7, c.count), c.expected);
  }
}

Bytes ShopRow(int32_t id, float price) {
  Bytes b;
  b.I16(0).I32(id).Str("gold").I32(1).Str("").I32(1).Str("n").Str("d").I32(1).I32(1).Str("").I32(0).I32(100);
  b.I32(0).I32(2).F32(price).I32(0);
  return b;
}

// Index 0 maps to row 101 and index 2 to row 103, with the price cut toward zero: 12.9 gives 12
// and -3.7 gives -3, where rounding down would give -4. An index outside 0 to 2, or one whose row
// is absent, costs 0.
TEST_F(TableQueries, GoldPackDiamondPrice) {
  Put("Shop_Shop", File(2, {ShopRow(101, 12.9f), ShopRow(103, -3.7f)}));
  Shop_ShopModel model;
  const struct {
    int index;
    int price;
  } cases[] = {{-1, 0}, {3, 0}, {std::numeric_limits<int>::min(), 0}, {0, 12}, {1, 0 /* row 102 missing */}, {2, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(model.get_buy_gold_diamond(c.index), c.price);
  }
}

Bytes AchieveRow(int32_t id, int32_t global, std::initializer_list<std::string> rewards) {
  Bytes b;
  b.I16(0).I32(id).I32(1).I32(1).I32(global).I32(0).I32(0).I32(1001).Append(Strings({"10"})).Append(Strings(rewards));
  return b;
}

// A reward reads as "id:count". The parsed list is kept by the row, so its entries are reported
// once, at the first GetRewards call.
TEST_F(TableQueries, AchievementRewardsParseOnceAndReportBadEntries) {
  std::vector<std::pair<std::string, std::string>> reports;
  // Captures the reports in place of the default handler, which writes to the error log. The stack
  // text is expected to be empty.
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&](std::string_view n, std::string_view m, std::string_view stack) {
    EXPECT_TRUE(stack.empty());
    reports.emplace_back(std::string(n), std::string(m));
  };
  Put("Achieve_Achieve", File(3, {AchieveRow(1, 1, {"1:100", "2:5"}), AchieveRow(2, 0, {"2:x", "1:2:3", "7", "y:4"}),
                                  AchieveRow(3, 0, {})}));
  Achieve_AchieveModel model;
  auto* good = model.GetBeanById(1);
  auto& rewards = good->GetRewards();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].type, PropType::eCurrency);
  EXPECT_EQ(rewards[0].id, 1);
  EXPECT_EQ(rewards[0].count, 100);
  EXPECT_EQ(rewards[1].id, 2);
  EXPECT_EQ(rewards[1].count, 5);
  EXPECT_EQ(&good->GetRewards(), &rewards);
  EXPECT_TRUE(good->IsGlobal());
  EXPECT_TRUE(reports.empty());

  auto* bad = model.GetBeanById(2);
  const auto& parsed = bad->GetRewards();
  // Three of the four entries survive. "2:x" keeps its id with count 0, "1:2:3" keeps its first
  // two parts, and "y:4" keeps its count with id 0. "7" has no second part and is dropped.
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(std::make_pair(parsed[0].id, parsed[0].count), std::make_pair(2, 0));
  EXPECT_EQ(std::make_pair(parsed[1].id, parsed[1].count), std::make_pair(1, 2));
  EXPECT_EQ(std::make_pair(parsed[2].id, parsed[2].count), std::make_pair(0, 4));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"LocalSave_Achieve.Achieve_Achieve", "achieveid:[2] count is not a int type!!! "},
      {"LocalSave_Achieve.Achieve_Achieve", "achieveid:[2] Rewards.Length != 2 !!!"},
      {"LocalSave_Achieve.Achieve_Achieve", "achieveid:[2] Rewards.Length != 2 !!!"},
      {"LocalSave_Achieve.Achieve_Achieve", "achieveid:[2] id is not a int type!!! "}};
  // Comparing whole lists fixes the order and number of reports as well as their text: one for
  // each bad entry, in entry order, including the dropped "7".
  EXPECT_EQ(reports, expected);
  EXPECT_FALSE(bad->IsGlobal());
  EXPECT_TRUE(model.GetBeanById(3)->GetRewards().empty());
}

// With no Bugly_Report handler installed, the report becomes an error line. ErrorLines compares
// the full text, so the prefix and the message must match to the character, and the line must
// appear exactly once.
TEST_F(TableQueries, AchievementReportGoesToTheErrorLogByDefault) {
  Put("Achieve_Achieve", File(1, {AchieveRow(9, 0, {"5"})}));
  Achieve_AchieveModel model;
  EXPECT_TRUE(model.GetBeanById(9)->GetRewards().empty());
  EXPECT_EQ(ErrorLines("ErrName:LocalSave_Achieve.Achieve_Achieve Msg:achieveid:[9] Rewards.Length != 2 !!!"), 1);
}

Bytes PartnerRow(int32_t id, const std::string& roleMod) {
  Bytes b;
  b.I16(0).I32(id).Str("p").I32(1).I32(1).Str(roleMod).I32(1).I16(0).I32(1001).I32(30);
  return b;
}

// The table is keyed by the number in a text column, not by the row's own id: the row with RoleId
// 1 is found under 3001. Spaces around the number are accepted, while "abc" and empty text make
// the row fail.
TEST_F(TableQueries, PartnerKeyIsItsCharacterIdTextAndBadRowsAreSkipped) {
  // The in-memory source matches paths by exact case, so the capital R in the file name matters
  // even though the model's name has a small one.
  Put("Role_Rolesupport",
      File(4, {PartnerRow(1, "3001"), PartnerRow(2, "abc"), PartnerRow(3, " 3002 "), PartnerRow(4, "")}));
  Role_rolesupportModel model;
  ASSERT_NE(model.GetBeanById(3001), nullptr);
  EXPECT_EQ(model.GetBeanById(3001)->RoleId, 1);
  EXPECT_EQ(model.GetBeanById(3002)->RoleId, 3);
  EXPECT_EQ(model.GetAllBeans().size(), 2u);
  EXPECT_EQ(model.GetBeanKeyList(), (std::vector<int32_t>{3001, 3002}));
  // Each failed row gives one log line and one bug report, and reading goes on after it; row 3
  // still loads behind the bad row 2.
  EXPECT_EQ(ErrorLines("Role_Rolesupport load error"), 2);
  ASSERT_EQ(bugs.size(), 2u);
  EXPECT_NE(bugs[0].message.find("abc"), std::string::npos);
}

Bytes SlotRow(int32_t id, int32_t weight) {
  Bytes b;
  b.I16(0).I32(id).I32(1).I32(weight).I32(weight).I32(1).I32(0).Str("100").I32(0).Str("").I32(1);
  return b;
}

TEST_F(TableQueries, SkillPoolSwitchesItsFile) {
  Put("Skill_slotin", File(1, {SlotRow(1, 10)}));
  Put("Skill_slotin_survivor", File(1, {SlotRow(2, 20)}));
  Skill_slotinModel model;
  EXPECT_NE(model.GetBeanById(1), nullptr);
  model.ChangeFilename("Skill_slotin_survivor");
  EXPECT_EQ(model.Filename(), "Skill_slotin_survivor");
  // Switching files drops the rows already loaded instead of merging the two sets, so id 1 is gone
  // and the count below is 1.
  EXPECT_EQ(model.GetBeanById(1), nullptr);
  EXPECT_EQ(model.GetBeanById(2)->Weight, 20);
  EXPECT_EQ(model.GetAllBeans().size(), 1u);
  model.ChangeFilename("Skill_slotin");
  EXPECT_NE(model.GetBeanById(1), nullptr);
  EXPECT_EQ(model.GetBeanById(2), nullptr);
}

Bytes TextRow(const std::string& tid, const std::string& en) {
  Bytes b;
  b.I16(0).Str(tid);
  // Eleven language texts follow the key, and EN is the third of them, hence index 2; the others
  // stay empty.
  for (int i = 0; i < 11; ++i) b.Str(i == 2 ? en : "");
  return b;
}

TEST_F(TableQueries, LanguageReloadReadsTheFileAnew) {
  std::vector<std::string> released;
  TableSource::Get().ReleaseAsset = [&](const std::string& path) { released.push_back(path); };
  Put("Language_lauguage", File(1, {TextRow("old_only", "Old")}));
  Language_lauguageModel model;
  // This lookup makes sure the old content has been loaded before the file is replaced, so the
  // reload has something to discard.
  EXPECT_EQ(model.GetBeanById("old_only")->EN, "Old");
  Put("Language_lauguage", File(1, {TextRow("new_only", "New")}));
  model.reLoadFile();
  EXPECT_EQ(model.GetBeanById("old_only"), nullptr);
  EXPECT_EQ(model.GetBeanById("new_only")->EN, "New");
  EXPECT_EQ(model.GetAllBeans().size(), 1u);
  // The reload releases the asset once, under its full resource path without an extension; the
  // first load released nothing.
  EXPECT_EQ(released, (std::vector<std::string>{"Config/Binary/ExcelData/Language_lauguage"}));
}

// Both spellings exist with different rows, so a model asking for the wrong one would find id 1.
// The zero load count shows that the capitalised name is not even tried.
TEST_F(TableQueries, EquipmentTypeIsReadFromItsLowerCaseFile) {
  Put("Equip_Type", File(1, {Bytes().I16(0).I32(1).I32(9)}));
  Put("Equip_type", File(1, {Bytes().I16(0).I32(141010).I32(1)}));
  Equip_TypeModel model;
  EXPECT_EQ(model.GetBeanById(1), nullptr);
  EXPECT_EQ(model.GetBeanById(141010)->Type, 1);
  EXPECT_EQ(LoadsOf("Equip_Type"), 0);
}

// Rows are looked up by level, which need not be unique. All three rows stay in the full list,
// while a lookup of level 5 returns the last one read, hero 1003.
TEST_F(TableQueries, HeroLevelRowsSharingALevelAllStayListed) {
  auto row = [](int32_t id, int32_t hero, int32_t level) {
    return Bytes().I16(0).I32(id).I32(hero).I32(level).I32(1).Str("Attack + 1").Str("");
  };
  Put("Role_Uplevel", File(3, {row(1, 1001, 5), row(2, 1002, 5), row(3, 1003, 5)}));
  Role_UplevelModel model;
  EXPECT_EQ(model.GetAllBeans().size(), 3u);
  EXPECT_EQ(model.GetBeanById(5)->role_id, 1003);
}

TEST_F(TableQueries, CopyCarriesEveryColumn) {
  Put("Config_config", File(1, {ConfigRow(4, "note", 2.5f)}));
  Config_configModel model;
  auto copy = model.GetBeanById(4)->Copy();
  EXPECT_EQ(copy->ID, 4);
  EXPECT_EQ(copy->Notes, "note");
  EXPECT_EQ(copy->Value, 2.5f);
  // The copy is a separate object held by its own smart pointer, so changing it leaves the table's
  // row alone.
  EXPECT_NE(copy.get(), model.GetBeanById(4));
}

}  // namespace
