// Gold piles from "Drop_Gold", the diamond-box openings (first opening of
// either size avoids a weapon, bounded), the gift merge and the reorder of
// reward lists.
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/PlayerPrefsEncrypt.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/queries/DiamondBoxes.h"
#include "tables/queries/GoldDrops.h"

namespace {

using TableTool::DiamondBoxes;
using TableTool::GoldDrops;
using DropData = TableTool::DropRolls::DropData;

// Builds small drop, gold, box and equipment tables and checks the gold piles and diamond-box
// openings drawn from them. The tables are linked by id: a box row names its drops in SingleDrop
// and GiftDrop, the drop lines name equipment ids, and the equipment row's Position tells a weapon
// from armour. The tables are compiled once for the suite. Preferences and seed are reset before
// each test, because the first opening is remembered in the preferences and would otherwise carry
// over.
const char* kEquipHeader =
    "Id,Name,Desc,PropType,Overlying,Position,Type,EquipIcon,Quality,FinalSkillPre,FinalSkillExtend,Attributes,"
    "AttributesUp,Critratio,PetEnergy,PetEnergyBig,SkillCD,Skills,SkillsUp,AdditionSkills,AdditionSkillsCounts,"
    "UnlockCondition,InitialPower,AddPower,Powerratio,SuperID,BreakNeed,MaxLevel,UpgradeNeed,Score,SellPrice,"
    "CritSellProb,SellDiamond,CardCost,CoinCost\n";

// The cells are matched to kEquipHeader by position, so a column added there needs a cell at the
// same place here. The id also serves as the icon, and position 1 makes the row a weapon, 2
// armour.
std::string EquipRow(int id, int position) {
  return std::to_string(id) + ",n,d,3,0," + std::to_string(position) + ",1," + std::to_string(id) +
         ",1,,,Attack + 20,2,0,0,0,0,,,,0,,,,,,0,20,1,10,50,,,,100\n";
}

// A gold entry reads as pile count, weight, lowest and highest gold, with entries split by
// semicolons. The three normal-box rows lead to drops 10, 11 and 13, which gives one box with
// mixed results, one with weapons only and one that yields nothing.
const std::map<std::string, std::string>& Sources() {
  static const std::map<std::string, std::string> sources = {
      {"Drop_Drop",
       "DropID,Notes,DropType,Prob,Rand1,Rand2,Rand3,Rand4,Rand5,Fixed\n"
       // 10: a weapon or armour, evenly; 11: weapons only; 12: a gift of gold
       // and an armour; 13: nothing.
       "10,mixed,1,10000,\"3,1001,1,1,5;3,2001,1,1,5\",,,,,\n"
       "11,weapons,2,,,,,,,\"3,1001,1\"\n"
       "12,gift,2,,,,,,,\"1,1,5;3,2001,1\"\n"
       "13,empty,1,0,\"1,1,5,5,1\",,,,,\n"},
      {"Drop_Gold", "ID,GoldDropLevel\n1,\"3,1,10,12\"\n2,\"1,3,5,5;2,0,9,9\"\n"},
      {"Box_SilverNormalBox", "ID,Type,Price1,Time,SingleDrop\n1,2,100,480,10\n2,2,100,480,11\n3,2,100,480,13\n"},
      {"Box_SilverBox", "ID,Type,Price1,Price10,Time,SingleDrop,GiftDrop,PurpleDrop\n1,2,100,900,480,10,12,0\n"},
      {"Equip_equip", std::string(kEquipHeader) + EquipRow(1001, 1) + EquipRow(2001, 2)},
  };
  return sources;
}

class DropPiecesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { roomfall::test::ServeCompiledTables(Sources()); }
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::PlayerPrefs::SetFile({});
    Zek::link::GameLogic::SetRandomSeed(11);
  }
  void TearDown() override { engine::Log::SetConsole(true); }
};

TEST_F(DropPiecesTest, GoldPilesFollowTheDrawnEntry) {
  for (int roll = 0; roll < 20; ++roll) {
    auto piles = GoldDrops::Instance().GetDropList(1);
    // The entry "3,1,10,12" gives three piles, each drawn from 10 to 12 with both ends included.
    ASSERT_EQ(piles.size(), 3u);
    for (const auto& pile : piles) {
      EXPECT_GE(pile.Gold, 10);
      EXPECT_LE(pile.Gold, 12);
    }
  }
  // Entry 1 weighs 0: never drawn.
  for (int roll = 0; roll < 20; ++roll) {
    // Of "1,3,5,5;2,0,9,9" only the first entry has weight, so the result is one pile, and its
    // equal bounds fix it at 5.
    auto piles = GoldDrops::Instance().GetDropList(2);
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_EQ(piles[0].Gold, 5);
  }
  EXPECT_EQ(GoldDrops::Instance().GetDropWeight(2), GoldDrops::Instance().GetDropWeight(2));  // built once
  EXPECT_TRUE(GoldDrops::Instance().GetDropList(99).empty());
}

TEST_F(DropPiecesTest, OnlyTheFirstOpeningOfEitherSizeAvoidsAWeapon) {
  // Across seeds the first opening never starts with the weapon; the later
  // openings do now and then.
  bool laterWeapon = false;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    // Without this reset the key left by the previous seed would turn the next large opening into
    // a later one, which may give the weapon.
    engine::PlayerPrefs::SetFile({});
    Zek::link::GameLogic::SetRandomSeed(seed);
    auto first = DiamondBoxes::GetDiamondBoxLarge(42, 1);
    ASSERT_EQ(first.size(), 1u);
    // Drop 10 is even between weapon and armour, so thirty seeds without a weapon would happen by
    // luck only once in 2^30.
    EXPECT_EQ(first[0].id, 2001);
    EXPECT_TRUE(PlayerPrefsEncrypt::HasKey("GetDiamondBox1_FirstGet_42"));
    // These openings come after the key is set, so the weapon is allowed again. One hit in the 150
    // openings is enough, and at() throws on an empty list instead of reading past it.
    for (int i = 0; i < 5; ++i) laterWeapon |= DiamondBoxes::GetDiamondBoxNormal(42, 1).at(0).id == 1001;
  }
  EXPECT_TRUE(laterWeapon);
}

TEST_F(DropPiecesTest, FirstOpeningEndsOnRowsThatCannotAvoidAWeapon) {
  struct Case {
    int32_t stage;
    size_t lines;
  };
  // Weapons only: the last of the bounded rolls; an empty roll; no row.
  for (const Case& c : {Case{2, 1u}, Case{3, 0u}, Case{9, 0u}}) {
    SCOPED_TRACE(c.stage);
    // A key left by an earlier case would make this a later opening, and the avoiding rolls under
    // test would be skipped.
    engine::PlayerPrefs::SetFile({});
    // Stage 2 leads to drop 11, which can only give weapon 1001, so the rolls run out and the last
    // one is kept. Stage 3 leads to drop 13, whose chance is 0, and stage 9 has no box row.
    EXPECT_EQ(DiamondBoxes::GetDiamondBoxNormal(7, c.stage).size(), c.lines);
  }
}

TEST_F(DropPiecesTest, GiftMergeAndReorder) {
  std::vector<DropData> list = {DropData{TableTool::PropType::eCurrency, 1, 10, {}, {}}};
  // The list is changed in place. Drop 11 adds weapon 1001, then gift 12 brings 5 gold, which
  // joins the existing gold line, and armour 2001, which gets a line of its own.
  DiamondBoxes::GetDiamondBox_ExcuteOne(list, 11, 12);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].count, 15);  // gold 10 + the gift's 5
  EXPECT_EQ(list[1].id, 1001);
  EXPECT_EQ(list[2].id, 2001);

  std::vector<DropData> mixed;
  const std::vector<std::pair<TableTool::PropType, int>> lines = {
      {TableTool::PropType::eCurrency, 1}, {TableTool::PropType::eEquip, 10}, {TableTool::PropType::eCard, 5},
      {TableTool::PropType::eEquip, 11},   {TableTool::PropType::eEquip, 12}, {TableTool::PropType::eCurrency, 2}};
  for (const auto& [type, id] : lines) mixed.push_back(DropData{type, id, 1, {}, {}});
  // Equipment moves to the front in a random order, and the other lines follow in reverse: ids 1,
  // 5, 2 come out as 2, 5, 1.
  DiamondBoxes::RandomList(mixed);
  ASSERT_EQ(mixed.size(), 6u);
  std::vector<int> equips;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mixed[i].type, TableTool::PropType::eEquip);
    equips.push_back(mixed[i].id);
  }
  // The order among the equipment is random, so the ids are sorted first; the comparison then
  // shows that none was lost or doubled.
  std::sort(equips.begin(), equips.end());
  EXPECT_EQ(equips, (std::vector<int>{10, 11, 12}));
  // The others, last one first.
  EXPECT_EQ(mixed[3].id, 2);
  EXPECT_EQ(mixed[4].id, 5);
  EXPECT_EQ(mixed[5].id, 1);
}

}  // namespace
