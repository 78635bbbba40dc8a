// The save model's own progress records: achievements created on first
// ask with their targets, activity counts, the editor's layout queue,
// purchase records and the stage discount offer with its rewards.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "framework/events/SaveNotifications.h"
#include "save/LocalSave.h"
#include "save/parts/SaveData.h"

namespace {

class RecordsTest : public savetest::SaveTest {};

TEST_F(RecordsTest, AchievementsActivitiesAndTheEditorQueue) {
  ProgressLink::Get().activityGroupNumbers = [] { return std::vector<int32_t>{3, 5}; };
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  // An id never seen is made and stored; without a row it has no target.
  EXPECT_TRUE(save.Achieve_IsFinish(9001));
  EXPECT_FALSE(save.Achieve_Isgot(9001));
  save.Achieve_AddProgress(9001, 4);
  EXPECT_EQ(save.Achieve_Get(9001).currentcount, 4);
  EXPECT_EQ(save.Data().mAchieveData.list.size(), 1u);

  ASSERT_EQ(save.GetActives().size(), 2u);
  EXPECT_EQ(save.GetActiveCount(1), 5);
  save.UseActiveCount(save.GetActives()[1]);
  EXPECT_EQ(save.GetActiveCount(1), 4);
  EXPECT_EQ(save.GetActiveCount(2), 0);  // outside: logged, 0

  EXPECT_EQ(save.popSelectMap(), std::nullopt);
  save.addSelectMap("tmx_a");
  save.addSelectMap("tmx_b");
  EXPECT_EQ(save.popSelectMap(), "tmx_a");
  EXPECT_EQ(save.popSelectMap(), "tmx_b");

  save.mPurchase().AddPurchase(R"({"TransactionID":"AB1","sku":"x"})");
  save.mPurchase().AddPurchase(R"({"transactionid":"cd2"})");
  save.mPurchase().RemovePurchase("ZZZ");
  EXPECT_EQ(save.mPurchase().mList.size(), 2u);
  save.mPurchase().RemovePurchase("Ab1");
  ASSERT_EQ(save.mPurchase().mList.size(), 1u);
  EXPECT_EQ(save.mPurchase().mList[0], R"({"transactionid":"cd2"})");

  // The records come back after a restart; the editor queue does not.
  save.addSelectMap("tmx_c");
  ASSERT_TRUE(save.FlushNow());
  LocalSave::Shutdown();
  LocalSave& again = LocalSave::Instance();
  again.InitData();
  EXPECT_EQ(again.Achieve_Get(9001).currentcount, 4);
  EXPECT_EQ(again.GetActiveCount(1), 4);
  EXPECT_EQ(again.mPurchase().mList.size(), 1u);
  EXPECT_EQ(again.popSelectMap(), std::nullopt);
}

TEST_F(RecordsTest, StageDiscountOfferNumbersRewardsAndNotices) {
  LocalSave& save = LocalSave::Instance();
  int updates = 0;
  const engine::Callback<void(const std::string&)> listener(this, "updates", [&](const std::string& n) {
    if (n == "ShopUI_Update") ++updates;
  });
  SaveNotifications::Sent().Add(listener);
  EXPECT_EQ(save.StageDiscount_GetCurrentID(), 9999);
  EXPECT_EQ(save.StageDiscount_GetLastID(), 100);
  EXPECT_EQ(save.StageDiscount_GetList(), std::nullopt);
  save.StageDiscount_Init("");  // no offer before: no notice
  EXPECT_EQ(updates, 0);

  save.StageDiscount_Init(R"({"purchased_info":{"product_id":"pack.ab"},"current_purchase":{"product_id":"pack.012",)"
                          R"("reward_info":["1,1,500","3,30101,0","2,5","","x,2,3","3,30101,2"]}})");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(save.StageDiscount_GetProductID(), "pack.012");
  EXPECT_EQ(save.StageDiscount_GetCurrentID(), 12);
  EXPECT_EQ(save.StageDiscount_GetLastID(), 0);  // "pack.ab" does not end in a number
  EXPECT_TRUE(save.StageDiscount_IsValid());
  const auto list = save.StageDiscount_GetList();
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].count, 500);
  EXPECT_EQ((*list)[1].id, 30101);
  EXPECT_EQ(LocalSave::StageDiscountBody::Number("ab"), 0);

  save.StageDiscount_Init("{not json");
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(save.StageDiscount_IsValid());
  EXPECT_EQ(save.StageDiscount_GetCurrentID(), 9999);
  save.StageDiscount_Init(R"({"current_purchase":{"product_id":"p.001"}})");
  EXPECT_FALSE(save.StageDiscount_IsValid());  // no rewards
  save.StageDiscount_Init("null");
  EXPECT_EQ(updates, 4);
  SaveNotifications::Sent().Remove(listener);
}

}  // namespace
