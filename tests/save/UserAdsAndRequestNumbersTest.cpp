// The user part's battle-ad gate (ads left and cards drawn against the
// configured count) and the request numbers that GetNetID hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "framework/links/SdkManagerLink.h"
#include "save/LocalSave.h"
#include "save/cards/CardData.h"
#include "save/parts/SaveData.h"
#include "save/parts/UserInfo.h"

namespace {

class UserAdsAndRequestNumbersTest : public savetest::SaveTest {};

TEST_F(UserAdsAndRequestNumbersTest, BattleAdNeedsAnAdLeftAndEnoughCardDraws) {
  LocalSave& save = LocalSave::Instance();
  EXPECT_FALSE(save.BattleAd_CanShow());  // no user part yet
  save.InitData();
  struct Case {
    int32_t ads;
    int32_t draws;
    bool shows;
  };
  // The test configuration asks for 2 draws (value 3003).
  const Case cases[] = {
      {0, 5, false}, {1, 1, false}, {1, 2, true}, {3, 9, true}, {-1, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ads << " ads, " << c.draws << " draws");
    save.BattleAd_Set(c.ads);
    save.mFakeCardCost->count = c.draws;
    EXPECT_EQ(save.BattleAd_CanShow(), c.shows);
  }
  save.BattleAd_Set(1);
  save.BattleAd_Use();  // the last ad is used up
  EXPECT_FALSE(save.BattleAd_CanShow());
}

TEST_F(UserAdsAndRequestNumbersTest, UsingAnAdWithNoneLeftNeverGoesBelowZero) {
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  std::vector<std::string> reports;
  auto before = Zek::link::SdkManagerLink::Get().Bugly_Report;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&reports](std::string_view, std::string_view m, std::string_view) {
    reports.emplace_back(m);
  };
  save.BattleAd_Set(2);
  save.BattleAd_Use();
  save.BattleAd_Use();
  EXPECT_EQ(save.BattleAd_Get(), 0);
  EXPECT_TRUE(reports.empty());
  save.BattleAd_Use();  // none left: nothing changes, one report
  EXPECT_EQ(save.BattleAd_Get(), 0);
  EXPECT_EQ(reports.size(), 1u);
  save.BattleAd_Use();
  EXPECT_EQ(save.BattleAd_Get(), 0);
  EXPECT_EQ(reports.size(), 2u);  // each empty use reports once
  Zek::link::SdkManagerLink::Get().Bugly_Report = before;
}

TEST_F(UserAdsAndRequestNumbersTest, RequestNumbersCountUpAndSurviveARestart) {
  {
    LocalSave& save = LocalSave::Instance();
    save.UpdateNetID();  // no user part: nothing to count
    EXPECT_EQ(save.GetNetID(), 0);
    save.InitData();
    EXPECT_EQ(save.GetNetID(), 0);
    save.UpdateNetID();  // skips one number
    EXPECT_EQ(save.GetNetID(), 2);
    EXPECT_EQ(save.GetUserInfo()->NetID, 3);
    ASSERT_TRUE(LocalSave::Shutdown());
  }
  LocalSave& again = LocalSave::Instance();
  again.InitData();
  EXPECT_EQ(again.GetNetID(), 3);
}

}  // namespace
