// Bullets that burst into further bullets: around the circle or over a
// range at the end of their flight or on a wall, repeatedly while they fly,
// and set out around the end point of a falling bullet; the reports of a
// burst without an id or a count.
#include <cmath>
#include <set>
#include <vector>

#include "WeaponsFixture.h"
#include "weapons/BulletDivideBase.h"
#include "weapons/BulletDivideRangeBase.h"
#include "weapons/BulletFlyDivideBase.h"
#include "weapons/BulletSlopeCreateBase.h"

namespace weaponstest {
namespace {

using engine::Vector3;

// Brings a heading to a whole degree in 0..359, so that headings can be compared exactly. The
// remainder lies in -180..180, adding 360 keeps it positive, and the modulo comes after the
// rounding: -30 gives 330, and 359.7 becomes -0.3, then 360, then 0.
int Yaw(float y) { return static_cast<int>(std::lround(std::remainder(y, 360.0f) + 360)) % 360; }

class SplittingTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    Zek::Util::Updater::GetUpdater();  // every step lasts the fixed 1/60 s
    Steps(1);
  }
  template <class T>
  T* Make(int32_t id, Vector3 at = {}, float yaw = 0, EntityBase* shooter = nullptr) {
    // The cast yields null both when no bullet was made and when the bullet is of another class,
    // so the tests assert on the result before using it.
    return dynamic_cast<T*>(BulletPools::Bullet().CreateBullet(shooter, id, at, yaw));
  }
  // The live bullets of the id, in the order they were made.
  static std::vector<BulletBase*> Live(int32_t id) {
    std::vector<BulletBase*> out;
    for (const auto& [key, ref] : BulletPools::Bullet().m_UseList) {
      // An entry whose object has been destroyed gives null here and must not be asked for a
      // component.
      BulletBase* b = ref.Get() != nullptr ? ref->GetComponent<BulletBase>() : nullptr;
      // A bullet that has ended has bInit false and is left out even if it is still in the list.
      if (b != nullptr && b->bInit && b->BulletID == id) out.push_back(b);
    }
    return out;
  }
  // A multiset ignores the order but keeps duplicates, so one comparison checks both the headings
  // and the number of pieces.
  static std::multiset<int> Yaws(int32_t id) {
    std::multiset<int> yaws;
    for (BulletBase* b : Live(id)) yaws.insert(Yaw(b->yaw));
    return yaws;
  }
  // Where a split bullet was made: its position less what it has flown.
  static Vector3 Origin(BulletBase* b) {
    // Only x and z are taken back; the height stays as it is now. A piece at (2, 1, 5) that flew 2
    // units along +x gives (0, 1, 5). This holds only for a piece that has flown straight.
    return b->transform()->position() - Vector3(b->moveX, 0, b->moveY) * b->GetCurMoveDis();
  }
};

TEST_F(SplittingTest, AnEndedFlightBurstsAroundTheCircleOrOverItsRange) {
  struct Case {
    const char* name;
    int32_t id;
    int32_t count;  // 0: the template's
    std::multiset<int> yaws;
  };
  for (const Case& c :
       {Case{"circle of 4 from 45", 9230, 0, {45, 135, 225, 315}}, Case{"range -30..30 of 3", 9231, 0, {330, 0, 30}},
        Case{"range of one: its centre", 9231, 1, {0}}}) {
    SCOPED_TRACE(c.name);
    BulletBase* b = Make<BulletBase>(c.id);
    ASSERT_NE(b, nullptr);
    // Only the range class is given a count here; the circle case leaves it at 0 and so never
    // reaches this cast.
    if (c.count != 0) dynamic_cast<BulletDivideRangeBase*>(b)->DivideCount = c.count;
    // The flight takes 0.5 s, which is 30 steps. The five spare steps let the burst happen, and
    // Origin takes out what the pieces have flown since.
    Steps(35);  // 5 m at 10 m/s
    EXPECT_FALSE(b->bInit);
    EXPECT_EQ(Yaws(9901), c.yaws);
    for (BulletBase* s : Live(9901)) {
      const Vector3 o = Origin(s);
      EXPECT_NEAR(o.x, 0, 1e-3f);
      // One step covers 10 / 60 = 0.17 m, so the tolerance allows the flight to end one step past
      // its range.
      EXPECT_NEAR(o.z, 5, 0.2f);
      EXPECT_FLOAT_EQ(o.y, 1);
    }
    // The template's count is put back before the bullet returns to the pool, since a later test
    // could be handed the same bullet.
    if (c.count != 0) dynamic_cast<BulletDivideRangeBase*>(b)->DivideCount = 3;
    BulletPools::Bullet().CacheAll();
  }
  EXPECT_EQ(Errors("Divide"), 0);
}

TEST_F(SplittingTest, ARangeSplitTurnsAsAWholeByOneDraw) {
  for (int round = 0; round < 5; ++round) {
    auto* b = Make<BulletDivideRangeBase>(9231);
    ASSERT_NE(b, nullptr);
    // The whole fan may turn by up to 10 degrees either way. A draw of 7 would give -23, 7 and 37:
    // the gaps stay 30 and only the middle shows the draw. A draw for each piece would break the
    // gaps.
    b->angle_random = 20;
    Steps(35);
    std::vector<float> yaws;
    // Headings are taken to -180..180 so that the differences below don't jump at 0: 353 reads as
    // -7.
    for (BulletBase* s : Live(9901)) yaws.push_back(std::remainder(s->yaw, 360.0f));
    ASSERT_EQ(yaws.size(), 3u);
    EXPECT_NEAR(yaws[1] - yaws[0], 30, 1e-3f);
    EXPECT_NEAR(yaws[2] - yaws[1], 30, 1e-3f);
    EXPECT_LE(std::fabs(yaws[1]), 10.0f + 1e-3f);
    b->angle_random = 0;
    BulletPools::Bullet().CacheAll();
  }
}

TEST_F(SplittingTest, AWallStopBurstsOnceAtTheWall) {
  // The wall stands short of the 5 m that this bullet flies when nothing is in its way.
  Wall({0, 0, 3.5f}, {6, 1, 0.5f}, LayerManager::MapOutWall());
  auto* b = Make<BulletDivideBase>(9230);
  ASSERT_NE(b, nullptr);
  // The cap keeps the loop finite if the bullet never stops; the check below then fails.
  for (int i = 0; i < 60 && b->bbMoveEnable; ++i) Steps(1);
  EXPECT_FALSE(b->bbMoveEnable);
  // Read right at the stop, before the pieces fly on. A second burst by then would double the
  // entries.
  EXPECT_EQ(Yaws(9901), (std::multiset<int>{45, 135, 225, 315}));
  Steps(60);
  EXPECT_FALSE(b->bInit);
  for (BulletBase* s : Live(9901)) EXPECT_LT(Origin(s).z, 3.2f);
}

TEST_F(SplittingTest, SettingABurstingBulletAsideSetsAsideItsPieces) {
  BulletManager& pool = BulletPools::Bullet();
  // Three pieces per range burst, four per circle burst, for each bullet set
  // aside; a plain bullet sets aside nothing more.
  pool.Reserve(9231, 2);
  EXPECT_EQ(pool.IdleCount(9231), 2u);
  EXPECT_EQ(pool.IdleCount(9901), 6u);
  pool.Reserve(9230, 3);
  // Reserving fills the idle bullets up to a level and does not add to them: 3 x 4 = 12 pieces are
  // wanted and 6 are there, so the count becomes 12, not 18. The single plain bullet asked for
  // next is already covered.
  EXPECT_EQ(pool.IdleCount(9230), 3u);
  EXPECT_EQ(pool.IdleCount(9901), 12u);
  pool.Reserve(9901, 1);
  EXPECT_EQ(pool.IdleCount(9901), 12u);
  // A burst then takes its pieces from those.
  auto* b = Make<BulletDivideBase>(9230);
  ASSERT_NE(b, nullptr);
  Steps(35);
  EXPECT_EQ(Yaws(9901), (std::multiset<int>{45, 135, 225, 315}));
  // The burst of four leaves 12 - 4 = 8.
  EXPECT_EQ(pool.IdleCount(9901), 8u);
}

TEST_F(SplittingTest, BulletsTakenBackAtARoomChangeDoNotBurst) {
  std::vector<BulletBase*> made{Make<BulletBase>(9230), Make<BulletBase>(9231),
                                BulletPools::Bullet().CreateSlopeBullet(nullptr, 9233, {0, 2, 0}, {0, 0, 3})};
  for (BulletBase* b : made) ASSERT_NE(b, nullptr);
  // After five steps the circle bullet has flown less than 1 m of its 5, so its burst is still to
  // come when everything is taken back.
  Steps(5);
  BulletPools::Bullet().CacheAll();
  for (BulletBase* b : made) EXPECT_FALSE(b->gameObject()->activeSelf());
  // Pieces made while the bullets are taken back would still count as in use here.
  EXPECT_EQ(BulletPools::Bullet().InUseCount(), 0u);
}

TEST_F(SplittingTest, ABurstWithoutAnIdOrACountIsReportedAndMakesNothing) {
  struct Case {
    const char* name;
    int32_t id, count;
    const char* report;  // null: none
  };
  for (const Case& c : {Case{"no id", 0, 4, "Bullet9230 OnOverDistance DivideID == 0"},
                        Case{"no count", 9901, 0, "Bullet9230 OnOverDistance DivideCount == 0"},
                        Case{"negative count", 9901, -2, nullptr}, Case{"no row", 777, 4, "Bullet777: no weapon row"},
                        Case{"no registered class", 9238, 4, "Bullet9238: template has no bullet component"},
                        Case{"no template", 9239, 4, "Bullet9239: template Game/Bullet/Bullet9239 not found"}}) {
    SCOPED_TRACE(c.name);
    // Reports are counted per case, so those of the case before must go first.
    errors.clear();
    auto* b = Make<BulletDivideBase>(9230);
    ASSERT_NE(b, nullptr);
    b->DivideID = c.id;
    b->DivideCount = c.count;
    Steps(35);
    EXPECT_FALSE(b->bInit);
    EXPECT_TRUE(Live(9901).empty());
    // One report is expected for the whole burst, even where four pieces were asked for and none
    // could be made.
    if (c.report != nullptr)
      EXPECT_EQ(Errors(c.report), 1);
    else
      EXPECT_EQ(Errors("Divide"), 0);
    // The pooled bullet gets its id and count back, or the next case and later tests could start
    // from broken values.
    b->DivideID = 9901;
    b->DivideCount = 4;
    BulletPools::Bullet().CacheAll();
  }
}

TEST_F(SplittingTest, AFlyingDividerBurstsOnItsClockAtMostOncePerStep) {
  struct Case {
    const char* name;
    float divideTime;
    int32_t count;
    int steps;
    int bursts;
  };
  // 115 steps are 1.92 s, so bursts fall at 0.5, 1.0 and 1.5 s and the fourth is not yet due. A
  // period of 0.005 s would be due 200 times in 60 steps, but each step makes one burst at most.
  for (const Case& c : {Case{"never at 0", 0, 2, 115, 0}, Case{"every half second", 0.5f, 2, 115, 3},
                        Case{"one per step when due faster", 0.005f, 1, 60, 60}}) {
    SCOPED_TRACE(c.name);
    auto* b = Make<BulletFlyDivideBase>(9232, {}, 90);
    ASSERT_NE(b, nullptr);
    b->DivideTime = c.divideTime;
    b->DivideCount = c.count;
    Steps(c.steps);
    EXPECT_TRUE(b->bInit);
    // The tolerance is one burst, for a clock that falls due a step early or late.
    EXPECT_NEAR(static_cast<int>(Live(9011).size()), c.bursts * c.count, c.count);
    if (c.bursts > 0 && c.count == 2) {
      // Each burst follows the bullet's heading: 90 and 90 + 180.
      const std::vector<BulletBase*> made = Live(9011);
      EXPECT_EQ(Yaw(made[0]->yaw), 90);
      EXPECT_EQ(Yaw(made[1]->yaw), 270);
    }
    BulletPools::Bullet().CacheAll();
  }
  auto* b = Make<BulletFlyDivideBase>(9232);
  ASSERT_NE(b, nullptr);
  b->DivideTime = 0.5f;
  b->DivideID = 0;
  errors.clear();
  // 40 steps are 0.67 s, so exactly one burst falls due and is reported.
  Steps(40);
  EXPECT_EQ(Errors("CreateDivideBullet DivideID == 0"), 1);
}

TEST_F(SplittingTest, AFallingBulletSetsItsBurstOutAroundItsEndPoint) {
  BulletSlopeBase* b = BulletPools::Bullet().CreateSlopeBullet(nullptr, 9233, {0, 2, 0}, {0, 0, 3});
  ASSERT_NE(dynamic_cast<BulletSlopeCreateBase*>(b), nullptr);
  Steps(60);
  EXPECT_FALSE(b->bInit);
  const Vector3 end = b->transform()->position();
  EXPECT_LT(Vector3::Distance(end, {0, 0, 3}), 0.1f);
  const std::vector<BulletBase*> made = Live(9901);
  // Must stop the test on a mismatch, because the loop below indexes three headings.
  ASSERT_EQ(made.size(), 3u);
  const int headings[] = {0, 120, 240};
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(Yaw(made[i]->yaw), headings[i]);
    const Vector3 o = Origin(made[i]);
    // Both points are flattened first, because the pieces start at a height of 0.3 and only their
    // distance over the ground is meant to be 1.
    EXPECT_NEAR(Vector3::Distance(Vector3(o.x, 0, o.z), Vector3(end.x, 0, end.z)), 1, 1e-3f);
    EXPECT_FLOAT_EQ(o.y, 0.3f);
  }
}

}  // namespace
}  // namespace weaponstest
