// Equipment rows and owned items: attributes grown by level, the display
// bonus of a position, skills and addition attributes, quality lines,
// level-up needs and the return of spent levels.
#include "PartsTestSupport.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "tables/Equip_equipModel.h"

namespace {

// Two steps of one gear item and two material rows, with upgrade costs for levels 1 to 3 only.
// Start is left to each test and has to follow SetUp, which supplies these tables.
class EquipTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Table("Equip_equip",
          "Id,PropType,Overlying,Position,Quality,Attributes,AttributesUp,Skills,AdditionSkills,MaxLevel,UpgradeNeed,"
          "BreakNeed",
          {"141010,0,0,1,1,Attack + 20;Critical% + 2,5;5,0;7001,3001;HPMax + 50,10,30101,3",
           "141011,0,0,1,2,Attack + 95,1,,,10,30101,3", "30101,1,1,0,1,,,,,0,0,0", "30102,1,1,0,1,,,,,0,0,0"});
    Table("Equip_Upgrade", "LevelId,UpMaterials,UpCoins", {"1,2,100", "2,3,200", "3,5,400"});
  }
};

TEST_F(EquipTest, AttributesAtLevelThreeGrowByTheStepPercentagesByAHundredfold) {
  Start();
  auto* model = registry_->Equip_equip();
  const auto level1 = model->GetEquipAttributes({141010, 1});
  ASSERT_EQ(level1.size(), 2u);
  EXPECT_EQ(level1[0].value, 20);
  // Percentages are kept a hundredfold, so "Critical% + 2" becomes 200, and the level step has to
  // be scaled in the same way.
  EXPECT_EQ(level1[1].value, 200);
  const auto level3 = model->GetEquipAttributes({141010, 3});
  EXPECT_EQ(level3[0].goodType, "Attack");
  EXPECT_EQ(level3[0].value, 30);    // + 2 x 5
  EXPECT_EQ(level3[1].value, 1200);  // + 2 x 5 x 100: ten percent more
  EXPECT_TRUE(level3[1].percent);
}

TEST_F(EquipTest, DisplayTruncatesThePositionBonusAndClampsTheLevel) {
  Start();
  auto* model = registry_->Equip_equip();
  EXPECT_EQ(model->GetEquipShowValues({141011, 1}, 0.1f)[0].value, 104);      // 104.5 cut
  // The row's MaxLevel is 10, so level 50 counts as level 10: nine steps of 1 on top of 95.
  EXPECT_EQ(model->GetEquipShowValues({141011, 50}, 0.0f)[0].value, 95 + 9);  // level 10 at most
  // Both levels get the bonus and are cut before subtracting: level 1 gives 20 x 1.1 = 22 and
  // level 2 gives 25 x 1.1 = 27.5, cut to 27.
  const auto next = model->GetEquipAttributesNext({141010, 1}, 0.1f);
  EXPECT_EQ(next[0], "+ 5");  // 27 - 22 after truncation
  EXPECT_EQ(next[1], "+ 5%");
}

TEST_F(EquipTest, SkillsSplitIntegersFromAttributeStrings) {
  Start();
  auto* model = registry_->Equip_equip();
  EXPECT_EQ(model->GetSkills({141010, 1}), (std::vector<int32_t>{7001, 3001}));
  // The AdditionSkills column mixes both kinds, "3001;HPMax + 50": whole numbers are taken as
  // skills, and the rest is returned by GetEquipAddAttributes.
  EXPECT_EQ(model->GetAdditionSkills_ui({141010, 1}), (std::vector<int32_t>{3001}));
  EXPECT_EQ(model->GetEquipAddAttributes({141010, 1}), (std::vector<std::string>{"HPMax + 50"}));
  EXPECT_EQ(model->GetAttributeAllCount(141010), 4);
  EXPECT_EQ(model->GetAttributeAllCount(999), 0);
  model->Init();
  EXPECT_EQ(model->RandomRoleExp(), 0);
  const int32_t exp = model->RandomEquipExp();
  // The pick is random between the two material rows, so either id is accepted.
  EXPECT_TRUE(exp == 30101 || exp == 30102);
}

TEST_F(EquipTest, ItemIdentityQualityAndLevelNeeds) {
  auto& parts = Start();
  parts.InitEquips("");
  LocalSaveParts::EquipOne item;
  item.owner = &parts;  // its material counts come from this bag
  item.EquipID = 141010;
  item.Level = 1;
  EXPECT_EQ(item.IdBase(), 141001);
  EXPECT_TRUE(item.QualityCanUp());
  item.QualityUp();
  EXPECT_EQ(item.EquipID, 141011);
  // The table has no row 141012, and 141011 is the last step of this item.
  EXPECT_FALSE(item.QualityCanUp());

  LocalSaveParts::EquipOne mat;
  mat.EquipID = 30101;
  // Exactly the two pieces that the level 1 row asks for, so the check must accept an equal
  // amount. At level 3 the need is 5 and the same stock falls short.
  mat.Count = 2;
  mat.UniqueID = "m";
  parts.mEquip->AddEquipInternal(mat);
  EXPECT_EQ(mat.IdBase(), 30101);
  gold = 0;
  EXPECT_TRUE(item.CanLevelUp());  // material enough, gold is not part of it
  EXPECT_FALSE(item.GoldEnough());
  item.Level = 3;
  EXPECT_EQ(item.NeedMatCount(), 5);
  EXPECT_FALSE(item.CanLevelUp());
  // Level 4 has no upgrade row. The need of 9999 pieces then keeps the item from levelling, while
  // the gold need reads 0 and must not be taken as a free upgrade.
  item.Level = 4;
  EXPECT_EQ(item.NeedMatCount(), 9999);
  EXPECT_EQ(item.NeedGold(), 0);
}

TEST_F(EquipTest, CombineReturnAddsSpentLevelsIntoExistingEntries) {
  auto& parts = Start();
  parts.InitEquips("");
  LocalSaveParts::EquipOne mat;
  mat.EquipID = 30101;
  mat.Count = 1;
  mat.UniqueID = "m";
  parts.mEquip->AddEquipInternal(mat);

  LocalSaveParts::EquipOne item = parts.GetNewEquipByID(141010, 1);  // of this bag
  LocalSaveParts::DropList list;
  // At level 1 nothing has been spent yet, so no empty entries may be added.
  item.CombineReturn(list);
  EXPECT_TRUE(list.empty());

  LocalSaveParts::DropData goldEntry;
  goldEntry.type = TableTool::PropType::eCurrency;
  goldEntry.id = 1;
  goldEntry.count = 10;
  list.push_back(goldEntry);
  // Reaching level 3 used the rows of levels 1 and 2, not the 400 coins of row 3. The gold joins
  // the entry already in the list, 10 + 100 + 200 = 310, and the material gets a new entry of 2 +
  // 3 = 5.
  item.Level = 3;
  item.CombineReturn(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].count, 10 + 100 + 200);
  EXPECT_EQ(list[1].id, 30101);
  EXPECT_EQ(list[1].count, 2 + 3);
}

TEST_F(EquipTest, AttributeLineShowsPercentagesOnTheAppliedScale) {
  Start();
  LocalSaveParts::EquipOne item;
  item.EquipID = 141010;
  item.Level = 3;
  EXPECT_EQ(item.GetCurrentAttributeString(0), "+30");
  EXPECT_EQ(item.GetCurrentAttributeString(1), "+12%");  // the applied 1200 / 100
  // The item has two attributes, so index 5 is out of range and gives an empty text.
  EXPECT_EQ(item.GetCurrentAttributeString(5), "");
}

}  // namespace
