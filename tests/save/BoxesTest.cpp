// Timed boxes: first-start state, spending a full box restarts its clock,
// the clamp unless over is set, regeneration by whole periods, the same
// counts in every time zone, and the gold packs sized by harvest hours.
#include <cstdlib>
#include <ctime>

#include "PartsTestSupport.h"
#include "framework/util/Utils.h"
#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"

namespace {

using Zek::Util::Utils;
constexpr int32_t kBoxesTestNormal = LocalSaveParts::TimeBoxData::BoxChoose_DiamondNormal;
constexpr int32_t kBoxesTestLarge = LocalSaveParts::TimeBoxData::BoxChoose_DiamondLarge;

class BoxesTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Start();
    P().InitTimeBoxTime();
  }
  void TearDown() override {
    // A TZ that was not set has to be removed again, because an empty value would select UTC
    // instead of the system's default zone.
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    // The C library keeps the zone it last read, so it must be told to read the restored TZ before
    // other tests run.
    tzset();
    SaveFixture::TearDown();
  }
  // Read when the fixture is constructed, before a test changes TZ, and copied because setenv may
  // invalidate the pointer that getenv returned.
  std::optional<std::string> savedTz_ =
      std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(BoxesTest, FirstStartHasBothBoxesFull) {
  for (int32_t type : {kBoxesTestLarge, kBoxesTestNormal}) {
    EXPECT_EQ(P().GetTimeBoxCount(type), 1);
    EXPECT_EQ(P().mTimeBox->Get(type)->maxcount, 1);
    EXPECT_EQ(P().GetTimeBoxTime(type), 0);
  }
  nlohmann::ordered_json j;
  P().mTimeBox->ToJson(j);
  EXPECT_TRUE(j["list"].contains("BoxChoose_DiamondNormal"));
  EXPECT_TRUE(j["list"].contains("BoxChoose_DiamondLarge"));
}

TEST_F(BoxesTest, SpendingAFullBoxRestartsItsClockAndRefillsClamp) {
  Utils::SetServerTimeBase(5'000'000);
  P().Modify_TimeBoxCount(kBoxesTestNormal, -1);
  EXPECT_EQ(P().GetTimeBoxCount(kBoxesTestNormal), 0);
  // Not an exact match, since the server time may move on from the base before the box is spent.
  EXPECT_GE(P().GetTimeBoxTime(kBoxesTestNormal), 5'000'000);
  P().Modify_TimeBoxCount(kBoxesTestNormal, 1);
  // The box is already back at its maximum of 1, so this add is cut off. With over set, the next
  // one goes past it to 2.
  P().Modify_TimeBoxCount(kBoxesTestNormal, 1);
  EXPECT_EQ(P().GetTimeBoxCount(kBoxesTestNormal), 1);
  P().Modify_TimeBoxCount(kBoxesTestNormal, 1, true);
  EXPECT_EQ(P().GetTimeBoxCount(kBoxesTestNormal), 2);
  EXPECT_NE(std::find(notes.begin(), notes.end(), "MainUI_ShopRedCountUpdate"), notes.end());
}

TEST_F(BoxesTest, RegenerationCountsTheSameInEveryTimeZone) {
  const int64_t period = 600;
  for (const char* zone : {"UTC", "America/Los_Angeles", "Pacific/Kiritimati", "Asia/Kolkata"}) {
    setenv("TZ", zone, 1);
    tzset();
    Utils::SetServerTimeBase(8'000'000);
    const int64_t now = Utils::GetTimeStamp();
    auto* box = P().mTimeBox->Get(kBoxesTestLarge);
    box->maxcount = 5;
    box->count = 1;
    // 1300 seconds have passed, which is two whole periods of 600 and 100 over. The count rises
    // from 1 to 3, the clock moves on by 1200 to now - 100 so the remainder is kept, and 500
    // seconds are left. A maximum of 5 keeps the clamp out of the result.
    box->time = now - 2 * period - 100;
    const int64_t left = P().RegenerateTimeBox(kBoxesTestLarge, period);
    EXPECT_EQ(P().GetTimeBoxCount(kBoxesTestLarge), 3) << zone;
    EXPECT_EQ(P().GetTimeBoxTime(kBoxesTestLarge), now - 100) << zone;
    EXPECT_EQ(left, period - 100) << zone;
  }
}

TEST_F(BoxesTest, GoldPacksFollowTheHarvestCard) {
  Table("Drop_harvest", "ID,GoldDrop,EquipExp", {"1,5,0"});
  Table("Skill_slotout", "GroupID,LevelLimit", {"108,5"});
  Start();
  P().InitCard();
  EXPECT_EQ(P().mShop->get_buy_golds(0), 0);
  P().mCardData->SetOne(108, 1);
  // Pack 0 is worth 8 hours of harvest at 5 gold a minute, 2400, and pack 2 is worth 72 hours,
  // 21600. Without the harvest card, or for an index past the last pack, the result is 0.
  EXPECT_EQ(P().mShop->get_buy_golds(0), 5 * 8 * 60);
  EXPECT_EQ(P().mShop->get_buy_golds(2), 5 * 72 * 60);
  EXPECT_EQ(P().mShop->get_buy_golds(3), 0);
}

}  // namespace
