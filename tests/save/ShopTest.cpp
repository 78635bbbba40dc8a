// Shops and chests: chests ready to open, the gold price search, the skill
// pools' stage lists and weights, and the mystic shop's saved chance.
#include "PartsTestSupport.h"
#include "tables/Box_ChapterBoxModel.h"
#include "tables/Shop_GoldModel.h"
#include "tables/Shop_MysticShopModel.h"
#include "tables/Skill_slotinModel.h"

namespace {

class ShopTest : public savetest::SaveFixture {};

TEST_F(ShopTest, ChestsReadyByReachedChapter) {
  Table("Box_ChapterBox", "ID,Chapter", {"1,5", "2,10", "3,15"});
  Start();
  auto* boxes = registry_->Box_ChapterBox();
  struct Case {
    int32_t chapter, opened, ready;
  };
  for (const Case& c : {Case{4, 0, 0}, Case{7, 0, 1}, Case{12, 1, 1}, Case{15, 0, 3}, Case{40, 2, 1}, Case{7, 2, 0}})
    EXPECT_EQ(boxes->GetOpenCount(c.chapter, c.opened), c.ready) << c.chapter << "/" << c.opened;
  EXPECT_EQ(boxes->GetOpenCountRaw(7, 2), -1);
  EXPECT_EQ(boxes->GetNextLevel(2), 10);
  EXPECT_EQ(boxes->GetNextLevel(4), INT32_MAX);
  EXPECT_EQ(boxes->GetCurrentList().size(), 3u);
}

TEST_F(ShopTest, GoldPriceSearch) {
  Table("Shop_Gold", "ID,Level,Price", {"1,1,10", "2,5,50", "3,10,100"});
  Start();
  auto* gold = registry_->Shop_Gold();
  struct Case {
    int32_t level, price;
  };
  for (const Case& c : {Case{0, 10}, Case{1, 10}, Case{7, 50}, Case{10, 100}, Case{99, 100}})
    EXPECT_EQ(gold->GetDiamond2Gold(c.level), c.price) << c.level;
}

TEST_F(ShopTest, EmptyGoldTableGivesZero) {
  Start();
  EXPECT_EQ(registry_->Shop_Gold()->GetDiamond2Gold(3), 0);
}

TEST_F(ShopTest, SkillPoolStageListsDropSameIconSkills) {
  Table("Skill_skill", "SkillID,SkillIcon", {"10,1", "11,1", "12,2"});
  Table("Skill_slotin", "SkillID,FirstWeight,Weight,UnlockStage", {"10,7,5,2", "11,7,5,2", "12,7,5,2", "13,7,5,3"});
  Start();
  auto* pool = registry_->Skill_slotin();
  EXPECT_EQ(pool->GetSkillsByStage(2), (std::vector<int32_t>{10, 12}));
  EXPECT_EQ(pool->GetWeightBySkillId(10, 1, -8), 7);
  EXPECT_EQ(pool->GetWeightBySkillId(10, 2, -8), 0);
  EXPECT_EQ(pool->GetWeightBySkillId(10, 2, 3), 8);
  for (int32_t id : {1000031, 1000032, 1000033, 1000036})
    EXPECT_TRUE(TableTool::Skill_slotinModel::IsWeaponSkillID(id));
  for (int32_t id : {1000030, 1000034, 1000035, 1000037})
    EXPECT_FALSE(TableTool::Skill_slotinModel::IsWeaponSkillID(id));
}

TEST_F(ShopTest, MysticShopChanceAfterTwoMisses) {
  Table("Shop_MysticShopShow", "ID,ShowProb,AddProb,ShowRoom,ShopTypeProb", {"1,300,100,3;8,1", "2,1000,500,3;8,1;1"});
  Start();
  TableTool::Shop_MysticShopModel shop;
  shop.Init(&P().mMysticShopData);
  EXPECT_EQ(P().mMysticShopData.stage, 1);
  P().mMysticShopData.rate = 7000;  // a chance left from stage 1

  // A seed whose first two draws miss 1000 and 1500, the chances of the
  // first two eligible rooms of a new stage.
  uint64_t seed = 1;
  for (;; ++seed) {
    Zek::link::GameLogic::SetRandomSeed(seed);
    const int32_t r1 = Zek::link::GameLogic::Random(0, 10000);
    const int32_t r2 = Zek::link::GameLogic::Random(0, 10000);
    if (r1 >= 1000 && r2 >= 1500) break;
  }
  Zek::link::GameLogic::SetRandomSeed(seed);
  const int marksBefore = mainMarks;
  EXPECT_EQ(shop.RandomShop(2, 3, 1), 0);
  EXPECT_EQ(shop.RandomShop(2, 0, 1), 0);  // not eligible: no draw, no change
  EXPECT_EQ(shop.RandomShop(2, 4, 3), 0);  // boss room: the same
  EXPECT_EQ(shop.RandomShop(2, 5, 1), 0);
  EXPECT_EQ(P().mMysticShopData.stage, 2);
  EXPECT_EQ(P().mMysticShopData.rate, 2000);
  EXPECT_GT(mainMarks, marksBefore);

  // An offer puts the chance back to ShowProb.
  P().mMysticShopData.rate = 10000;
  EXPECT_EQ(shop.RandomShop(2, 6, 1), 1);
  EXPECT_EQ(P().mMysticShopData.rate, 1000);
}

TEST_F(ShopTest, MysticShopRefusals) {
  Table("Shop_MysticShopShow", "ID,ShowProb,AddProb,ShowRoom,ShopTypeProb", {"2,10000,0,3;8,1", "5,1,1,3,1"});
  Start();
  TableTool::Shop_MysticShopModel shop;
  shop.Init(&P().mMysticShopData);
  EXPECT_EQ(shop.RandomShop(2, 4, 3), 0);  // boss room
  EXPECT_EQ(shop.RandomShop(2, 0, 1), 0);  // room 0
  EXPECT_EQ(shop.RandomShop(2, 9, 1), 0);  // past ShowRoom
  EXPECT_EQ(shop.RandomShop(5, 3, 1), 0);  // ShowRoom of one entry
  EXPECT_EQ(shop.RandomShop(7, 3, 1), 0);  // no row
  EXPECT_EQ(TableTool::Shop_MysticShopModel::GetSellCount(6), 0);
  EXPECT_EQ(TableTool::Shop_MysticShopModel::GetSellCount(4), 3);
  EXPECT_EQ(shop.GetRandomShopType(2), 1);
  EXPECT_EQ(shop.GetRandomShopType(9), 0);
}

}  // namespace
