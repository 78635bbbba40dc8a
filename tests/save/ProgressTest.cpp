// Progress records: harvest minutes capped at the longest harvest, the
// reward gate at a full hour, item accrual, layer counts per chapter,
// transaction ids and the system mask.
#include "PartsTestSupport.h"
#include "framework/util/Utils.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"

namespace {

using Zek::Util::Utils;

class ProgressTest : public savetest::SaveFixture {
 protected:
  // Tables must be added before Start(), which builds the registry over them. The harvest setup
  // comes after cards and equips, and now_ is read only once the server time base is set, so the
  // tests can place harvest times relative to it.
  void SetUp() override {
    SaveFixture::SetUp();
    Table("Config_config", "ID,Notes,Value", {"140,harvest days,2"});
    Table("Drop_harvest", "ID,GoldDrop,EquipExp", {"1,3,10000"});
    Table("Skill_slotout", "GroupID,LevelLimit", {"108,5"});
    Table("Equip_equip", "Id,PropType,Overlying,Position,UpgradeNeed,MaxLevel",
          {"141010,0,0,1,30101,10", "30101,1,1,0,0,0", "30102,1,1,0,0,0", "30103,1,1,0,0,0", "30104,1,1,0,0,0"});
    Start();
    P().InitCard();
    P().InitEquips("");
    P().mHarvest->Init();
    Utils::SetServerTimeBase(10'000'000);
    now_ = Utils::GetTimeStamp();
  }
  int64_t now_ = 0;
};

// The harvest began three days ago but credits two at most, so time counts up to start + 2 days
// and not up to now. The last credit lies 3600 seconds before that cap, which gives 60 minutes.
// The first call moves the mark up to the cap, so the second finds 0.
TEST_F(ProgressTest, HarvestCreditsOnlyUpToTheLongestHarvest) {
  auto& h = *P().mHarvest;
  EXPECT_EQ(h.mMaxTime, 2 * 86400);
  h.startservertime = now_ - 3 * 86400;
  h.beforeexcutetime = h.startservertime + 2 * 86400 - 3600;
  EXPECT_EQ(h.get_current_refresh_minutes(), 60);
  EXPECT_EQ(h.get_current_refresh_minutes(), 0);
}

TEST_F(ProgressTest, HarvestAccrualAddsGoldAndOnlyUsableMaterials) {
  auto& h = *P().mHarvest;
  h.startservertime = now_ - 3 * 86400;
  h.beforeexcutetime = h.startservertime + 2 * 86400 - 600;  // 10 minutes left
  EXPECT_FALSE(h.refresh_rewards());                         // harvest card locked
  P().mCardData->SetOne(108, 1);
  // Set again so that the ten minutes are there whatever the refused call did to the mark.
  h.beforeexcutetime = h.startservertime + 2 * 86400 - 600;
  ASSERT_TRUE(h.refresh_rewards());
  // 10 minutes at the GoldDrop of 3.
  EXPECT_EQ(h.gold, 30);
  // Every minute draws an item (EquipExp 10000); only 30101 is needed by the
  // bag, so only it is gathered.
  ASSERT_EQ(h.mItems.size(), 1u);
  EXPECT_EQ(h.mItems.begin()->first, 30101);
  EXPECT_GT(h.mItems.begin()->second.count, 0);
  // At most one item a minute, so ten minutes cannot give more than 10.
  EXPECT_LE(h.mItems.begin()->second.count, 10);
  EXPECT_FALSE(h.refresh_rewards());  // nothing left to credit
}

TEST_F(ProgressTest, RewardGateOpensAtAFullHour) {
  auto& h = *P().mHarvest;
  h.beforeexcutetime = 1;
  h.startservertime = now_ - (59 * 60 + 59);
  EXPECT_FALSE(h.get_can_reward());
  h.startservertime = now_ - 60 * 60;
  EXPECT_TRUE(h.get_can_reward());
}

// Asking about another chapter is not a pure read: it switches the stored stage and clears the
// counts. That is why chapter 1 answers 0 at the end although it had 2 before.
TEST_F(ProgressTest, LayerCountsBelongToOneChapter) {
  auto& extra = *P().SaveExtra;
  extra.AddLayerCount(1, 3);
  extra.AddLayerCount(1, 3);
  EXPECT_EQ(extra.GetLayerCount(1, 3), 2);
  EXPECT_EQ(extra.GetLayerCount(2, 3), 0);  // chapter 1's counts are dropped
  EXPECT_EQ(extra.stage, 2);
  EXPECT_EQ(extra.GetLayerCount(1, 3), 0);
}

// Each id handed out also marks the main save once, hence three more marks for three ids. Mask 2
// is binary 10, so system 1 is open and system 0 is not; index 64 must answer false.
TEST_F(ProgressTest, TransactionIdsAndSystemMask) {
  const int before = mainMarks;
  EXPECT_EQ(P().SaveExtra->GetTransID(), 1u);
  EXPECT_EQ(P().SaveExtra->GetTransID(), 2u);
  EXPECT_EQ(P().SaveExtra->GetTransID(), 3u);
  EXPECT_EQ(mainMarks, before + 3);
  P().mGuideData->mGameSystemMask = 2;
  EXPECT_TRUE(P().mGuideData->is_system_open(1));
  EXPECT_FALSE(P().mGuideData->is_system_open(0));
  EXPECT_FALSE(P().mGuideData->is_system_open(64));
}

TEST_F(ProgressTest, MainPartsRoundTripThroughJson) {
  P().SaveExtra->AddLayerCount(1, 4);
  P().mMysticShopData.Reset(3, 1500);
  P().mCardData->SetOne(108, 2);
  nlohmann::ordered_json record;
  P().MainPartsToJson(record);
  const std::string text = record.dump();
  // Fresh parts, so the values checked below can only have come from the JSON text.
  Start();
  P().MainPartsFromJson(nlohmann::json::parse(text));
  EXPECT_EQ(P().SaveExtra->GetLayerCount(1, 4), 1);
  EXPECT_EQ(P().mMysticShopData.rate, 1500);
  EXPECT_EQ(P().Card_GetHarvestLevel(), 2);
  // A null part keeps its default.
  P().MainPartsFromJson(nlohmann::json::parse(R"({"mExtra":null})"));
  EXPECT_EQ(P().SaveExtra->stage, 1);
}

}  // namespace
