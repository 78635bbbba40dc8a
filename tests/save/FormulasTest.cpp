// The defence share and the diamond price of gold, including packs of no
// gold (harvest card locked).
#include "PartsTestSupport.h"
#include "save/formulas/Formula.h"

namespace {

using Zek::Util::Formula;

TEST(FormulasTest, DefenceShare) {
  EXPECT_FLOAT_EQ(Formula::GetDefence(0, 100), 0.0f);
  EXPECT_FLOAT_EQ(Formula::GetDefence(200, 100), 0.5f);
  EXPECT_FLOAT_EQ(Formula::GetDefence(0, -100), 0.0f);
}

TEST(FormulasTest, DiamondsForGoldAlongThePacks) {
  const std::array<int64_t, 3> packs{1000, 3000, 9000};
  const std::array<int32_t, 3> prices{10, 25, 60};
  struct Case {
    int64_t gold;
    int32_t diamonds;
  };
  // Between packs the price runs in a straight line: 2000 lies halfway from 1000 to 3000, so 17.5
  // becomes 18. Beyond the last pack its slope goes on: 60 + 3000 x 35 / 6000 = 77.5 becomes 78.
  for (const Case& c : {Case{500, 5}, Case{1000, 10}, Case{2000, 18}, Case{9000, 60}, Case{12000, 78}})
    EXPECT_EQ(Formula::GetNeedDiamond(c.gold, packs, prices), c.diamonds) << c.gold;
}

// Packs of equal size leave a segment of width zero, which must not be divided by. No gold costs
// the first price, 10, and gold beyond the packs the last, 60.
TEST(FormulasTest, PacksWithoutGoldGiveTheSegmentPrice) {
  const std::array<int32_t, 3> prices{10, 25, 60};
  EXPECT_EQ(Formula::GetNeedDiamond(0, {0, 0, 0}, prices), 10);
  EXPECT_EQ(Formula::GetNeedDiamond(500, {0, 0, 0}, prices), 60);
  EXPECT_EQ(Formula::GetNeedDiamond(2000, {1000, 1000, 1000}, prices), 60);
}

}  // namespace
