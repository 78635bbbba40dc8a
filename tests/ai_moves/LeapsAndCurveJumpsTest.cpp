// The parabolic hops and the curve jumps: take-off and air times on their
// clocks, where each lands, the bullets and reports of the landing, and
// what each waits for before it ends.
#include <cmath>
#include <string>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1013.h"
#include "ai_moves/AIMove1015.h"
#include "ai_moves/AIMove1035.h"
#include "ai_moves/AIMove1040.h"
#include "ai_moves/AIMove1045.h"
#include "ai_moves/AIMoveRegistry.h"
#include "entities/EntityParts.h"
#include "framework/links/SdkManagerLink.h"

namespace {

using engine::Vector3;

// A weapon whose UnInstall does nothing, so a test can hand it straight to m_Weapon and have an
// armed entity without any real weapon's removal running.
class QuietWeapon : public EntityWeapon {
 public:
  void UnInstall() override {}
};

// Adds a capture of the Bugly_Report hook to the shots fixture. Several tests call SetUp and
// TearDown by hand for each case, inside the pair gtest runs itself, so both must stand being run
// twice in a row.
class LeapsAndCurveJumpsTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    // A repeated SetUp works on the same fixture object, so reports of the case before would
    // otherwise still be counted.
    reports.clear();
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view text,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(text));
    };
  }
  void TearDown() override {
    // The hook's lambda holds this, and the link outlives the fixture, so the hook is dropped here
    // before the fixture goes away.
    Zek::link::SdkManagerLink::Reset();
    ShotsTest::TearDown();
  }
  // One entry a report, as tag, colon, text; the hook's third argument is not kept.
  std::vector<std::string> reports;
};

TEST_F(LeapsAndCurveJumpsTest, TheReArmingLeapTakesOffAfterThreeTenthsAndLandsASecondLaterFiringFour) {
  struct Case {
    bool armed;
    size_t bullets;
  };
  for (const Case c : {Case{true, 4}, Case{false, 0}}) {
    SCOPED_TRACE(c.armed ? "armed" : "unarmed");
    SetUp();
    LoadGrid();
    Walker w = MakeWalker({0, 0, 0}, 300);
    if (c.armed) w.entity->m_Weapon = std::make_unique<QuietWeapon>();
    RecordingAnimator* anim = Animate(w.entity);
    auto leap = std::make_shared<AIMove1013>(w.entity);
    list.Add(leap);
    // At 60 frames a second, 17 frames are 0.283 s, just short of the 0.3 s take-off; the three
    // frames after them bring the clock to 0.333 s, just past it.
    Frames(17);
    EXPECT_EQ(w.entity->position().y, 0);
    EXPECT_FALSE(anim->Has("Call!"));
    Frames(3);
    EXPECT_GT(w.entity->position().y, 0);
    EXPECT_TRUE(anim->Has("Call!"));
    // The 20 frames already run count too: 0.3 s on the ground and 1 s in the air make 1.3 s, or
    // 78 frames.
    const int frames = 20 + FramesUntilEnd(leap);
    EXPECT_NEAR(frames, 78, 1);
    EXPECT_EQ(w.entity->position().y, 0);
    // No weapon id on its row: the weapon stays, the fault is reported.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "AIMove1013: AIMove1013 0 weapon is 0");
    ASSERT_EQ(shots.size(), c.bullets);
    // The ring starts at 90 degrees, not at 0, so the four headings are 90, 180, 270 and 360.
    // Unarmed, the loop has nothing to check, though the report above is expected all the same.
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].id, 1224);
      EXPECT_NEAR(movestest::HeadingDelta(shots[i].heading, 90.0f * static_cast<float>(i + 1)), 0, 1e-3f);
      EXPECT_NEAR(shots[i].at.y, 0.5f, 1e-4f);
    }
    TearDown();
  }
}

TEST_F(LeapsAndCurveJumpsTest, EveryParabolicHopPeaksAtItsHeightHalfwayThroughItsAirTime) {
  struct Case {
    const char* name;
    AIMoveRegistry::Args args;
    // g is the peak height in units and airTime the seconds from take-off to landing; the ground
    // delay before it is not part of the table.
    float g, airTime;
  } const cases[] = {
      {"AIMove1013", {}, 6, 1},         {"AIMove1015", {}, 3, 0.8f},     {"AIMove1019", {}, 10, 1.3f},
      {"AIMove1024", {2}, 0.5f, 0.35f}, {"AIMove1045", {3.0f}, 3, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(5, 9));
    Walker w = MakeWalker(Map().GetWorldPosition(5, 5), 300);
    auto hop = AIMoveRegistry::Instance().Create(w.entity, c.name, c.args);
    ASSERT_NE(hop, nullptr);
    list.Add(hop);
    // Gives the list something to go on to after the hop, instead of wrapping round and starting
    // the hop again.
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    // The value -1 means not seen yet: up takes the time of the first airborne frame and is then
    // left alone, while down moves on with each new height.
    float up = -1, down = -1, peakAt = -1, peak = 0, last = 0;
    for (int i = 0; i < 200 && list.Ends(hop) == 0; ++i) {
      Frame();
      const float y = w.entity->position().y;
      if (y > 0 && up < 0) up = Now();
      // The last flight step (the low hop stays where that step put it).
      if (y > 0 && y != last) down = Now();
      last = y;
      if (y > peak) {
        peak = y;
        peakAt = Now();
      }
    }
    ASSERT_GT(up, 0);
    // Airborne from the first tick after take-off to the last before t = 1.
    EXPECT_NEAR(down - up, c.airTime, 2 * kDt + 1e-4f);
    const float halfway = 0.5f * (up + down);
    EXPECT_NEAR(peakAt, halfway, kDt + 1e-4f);
    // The highest tick lies within a tick of half time: y = g (1 - 4 (t - 0.5)^2).
    const float slack = c.g * 4 * (kDt / c.airTime) * (kDt / c.airTime) + 1e-3f;
    EXPECT_LE(peak, c.g + 1e-4f);
    EXPECT_GE(peak, c.g - slack);
    TearDown();
  }
}

TEST_F(LeapsAndCurveJumpsTest, TheReArmingLeapStandsWhileTheClockStands) {
  LoadGrid();
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto leap = std::make_shared<AIMove1013>(w.entity);
  list.Add(leap);
  // 40 frames are 0.667 s, so the leap is about 0.37 s into its flight when the clock stops. The
  // 120 frames that follow would be more than enough to finish it if it still advanced.
  Frames(40);
  const Vector3 before = w.entity->position();
  engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(w.entity->position(), before);
  EXPECT_EQ(list.Ends(leap), 0);
  engine::Time::SetTimeScale(1);
}

TEST_F(LeapsAndCurveJumpsTest, ThePathHopLandsOnTheFirstPathCellOrHopsInPlaceWhenBoxedIn) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(5, 9));
  Walker w = MakeWalker(Map().GetWorldPosition(5, 5), 300);
  const Vector3 start = w.entity->position();
  // Asked for before the hop starts, from the same two positions, so its first node is the cell
  // the hop is expected to choose.
  const std::vector<Grid::NodeItem> path = release->Path().FindingPath(start, hero->position());
  ASSERT_FALSE(path.empty());
  auto hop = std::make_shared<AIMove1015>(w.entity);
  list.Add(hop);
  float peak = 0;
  int frames = 0;
  // The end is tested first, so frames does not grow on the check that leaves the loop and holds
  // exactly the frames run. A hop that never ended would leave 201 and fail the count below.
  while (list.Ends(hop) == 0 && frames++ < 200) {
    Frame();
    peak = std::max(peak, w.entity->position().y);
  }
  EXPECT_NEAR(frames, 58, 1);  // 0.15 s on the ground, 0.8 s in the air
  EXPECT_NEAR(peak, 3, 0.05f);
  const Vector3 node = Map().GetReverseWorldPosition(path.front().x, path.front().y);
  EXPECT_LT(Ground(w.entity->position(), node), 0.15f);
  EXPECT_EQ(w.entity->position().y, 0);

  // All four side cells (and the corners) walled: up and down on the spot.
  SetUp();
  // Walls the eight cells around (5, 5) and leaves the centre open. The hero at (5, 9) lies
  // outside the ring, so no path leads to it.
  for (int x = 4; x <= 6; ++x)
    for (int y = 4; y <= 6; ++y)
      if (x != 5 || y != 5) Map().findpathRect.At(x, y) = 1;
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(5, 9));
  Walker v = MakeWalker(Map().GetWorldPosition(5, 5), 300);
  auto boxed = std::make_shared<AIMove1015>(v.entity);
  list.Add(boxed);
  ASSERT_GT(FramesUntilEnd(boxed), 0);
  EXPECT_LT(Ground(v.entity->position(), Map().GetWorldPosition(5, 5)), 1e-4f);
}

TEST_F(LeapsAndCurveJumpsTest, TheHopAtTheHeroLandsOnItOnlyWhenItIsNear) {
  struct Case {
    float findrange;
    bool onHero;
  };
  // The hero is sqrt(3 * 3 + 1 * 1) = 3.16 units away, inside a range of 5 and outside a range of
  // 2.
  for (const Case c : {Case{5, true}, Case{2, false}}) {
    SCOPED_TRACE(c.findrange);
    SetUp();
    LoadGrid();
    hero->SetPosition(Vector3(3, 0, 1));
    Walker w = MakeWalker({0, 0, 0}, 300);
    auto hop = std::make_shared<AIMove1045>(w.entity, c.findrange);
    list.Add(hop);
    EXPECT_NEAR(FramesUntilEnd(hop), 45, 1);  // 0.15 + 0.6 s
    const float off = Ground(w.entity->position(), hero->position());
    if (c.onHero) {
      EXPECT_LT(off, 0.2f);
    } else {
      EXPECT_GT(off, 0.2f);
      // The farthest landing allowed is three cells of 1.23 along both axes: 3 * 1.23 * 1.414 =
      // 5.22 units, plus 0.2 of tolerance.
      EXPECT_LE(Ground(w.entity->position(), Vector3()), 3 * 1.23f * std::sqrt(2.0f) + 0.2f);
    }
    TearDown();
  }
}

TEST_F(LeapsAndCurveJumpsTest, TheCurveJumpFliesAtSevenUnitsASecondAndElitesFireARing) {
  struct Case {
    Vector3 hero;
    bool elite;
    int frames;
  };
  // From x = -7 to x = 7 is 14 units, 2 s at seven a second, hence 120 frames. The third case puts
  // the hero on the jumper's own place: no distance to fly, an end after one frame, and the ring
  // is still fired.
  for (const Case c : {Case{{7, 0, 0}, true, 120}, Case{{7, 0, 0}, false, 120}, Case{{-7, 0, 0}, true, 1}}) {
    SCOPED_TRACE(c.frames);
    SetUp();
    hero->SetPosition(c.hero);
    Walker w = MakeWalker({-7, 0, 0}, 300);
    w.entity->SetElite(c.elite);
    RecordingAnimator* anim = Animate(w.entity);
    auto jump = std::make_shared<AIMove1035>(w.entity, 2, 100.0f, 1.0f);
    list.Add(jump);
    EXPECT_NEAR(FramesUntilEnd(jump, 300), c.frames, 1);
    EXPECT_LT(Ground(w.entity->position(), c.hero), 1e-3f);
    // Guards the case of zero distance, where a division by the flight's length or time would give
    // a height that is not a number.
    EXPECT_TRUE(std::isfinite(w.entity->position().y));
    EXPECT_TRUE(anim->Has("Skill"));
    ASSERT_EQ(anim->strings.size(), 1u);
    EXPECT_EQ(anim->strings[0], "Skill=Jump3011");
    ASSERT_EQ(shots.size(), c.elite ? 6u : 0u);
    for (size_t i = 1; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].id, 5061);
      // Headings are measured from the first bullet, in steps of 60 degrees, so the test does not
      // fix where the ring starts.
      EXPECT_NEAR(movestest::HeadingDelta(shots[i].heading - shots[0].heading, 60.0f * static_cast<float>(i)), 0,
                  1e-3f);
    }
    TearDown();
  }
}

TEST_F(LeapsAndCurveJumpsTest, TheJumpBesideTheHeroFiresEightOnceAndWaitsForItsSkillToEnd) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(7, 5));
  Walker w = MakeWalker(Map().GetWorldPosition(2, 5), 300);
  auto jump = std::make_shared<AIMove1040>(w.entity, 1);
  list.Add(jump);
  // 38 frames are 0.633 s and 40 are 0.667 s, so the landing volley must fall between the two.
  Frames(38);
  EXPECT_TRUE(shots.empty());
  Frames(2);
  ASSERT_EQ(shots.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(shots[i].id, 5043);
    EXPECT_NEAR(movestest::HeadingDelta(shots[i].heading, 45.0f * static_cast<float>(i)), 0, 1e-3f);
  }
  const Cell landed = Map().GetRoomXY(w.entity->position());
  // The larger of the two cell offsets must be 1: landing on (6, 5) or on the diagonal (6, 4)
  // passes, while the hero's own cell (7, 5) gives 0 and fails.
  EXPECT_EQ(std::max(std::abs(landed.x - 7), std::abs(landed.y - 5)), 1);
  // Two more seconds bring neither a second ring nor an end: time alone does not finish this move,
  // only the skill's end event raised below does.
  Frames(120);
  EXPECT_EQ(shots.size(), 8u);
  EXPECT_EQ(list.Ends(jump), 0);
  w.entity->OnSkillActionEnd.Invoke();
  EXPECT_TRUE(jump->IsEnd());
}

}  // namespace
