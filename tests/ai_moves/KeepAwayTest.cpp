// Keep-away moves: the farthest corner from the hatred target (the mirrored
// corner form of the keep-away bases, the plain form of move 1315, which
// alone is shifted into the current parkour piece), the ends near the corner
// or just beyond the distance limit to the target, the wait while there is no
// target, and the walk window.
#include <functional>

#include "MovesFixture.h"
#include "ai_moves/BaseAIMoveKeepAway.h"
#include "battle/links/SideModeLink.h"

namespace {

using engine::Vector3;
using Make = std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*)>;

// Room corners of the fixture, mirrored (z, y, -x) and plain (z, y, x).
const Vector3 kMirrored[4] = {{5, 0, 6.15f}, {-6, 0, 6.15f}, {5, 0, -7.38f}, {-6, 0, -7.38f}};
const Vector3 kPlain[4] = {{5, 0, -6.15f}, {-6, 0, -6.15f}, {5, 0, 7.38f}, {-6, 0, 7.38f}};

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_LT((a - b).Magnitude(), 1e-3f) << what << ": " << a.x << ", " << a.z;
}

TEST_F(MovesTest, KeepAwayHeadsForTheCornerFarthestFromItsTarget) {
  const struct {
    Vector3 hero;
    int mirrored, plain;
  } cases[] = {
      {{-3, 0, 0}, 2, 2},
      {{3, 0, -3}, 1, 3},
      {{2, 0, 5}, 3, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    hero->SetPosition(c.hero);
    Walker w = MakeWalker({0, 0, 0});
    auto straight = std::make_shared<AIMoveKeepAway>(w.entity, 100.0f, 3.0f, -1.0f);
    auto found = std::make_shared<AIMoveKeepAwayWithFind>(w.entity, 100.0f, 3.0f, -1.0f);
    auto flight = std::make_shared<AIMove1315>(w.entity, 3000, -1);
    for (const auto& m : {std::static_pointer_cast<ActionBasic::ActionBase>(straight),
                          std::static_pointer_cast<ActionBasic::ActionBase>(found),
                          std::static_pointer_cast<ActionBasic::ActionBase>(flight)})
      m->Init();
    ExpectNear(straight->target, kMirrored[c.mirrored], "straight");
    ExpectNear(found->target, kMirrored[c.mirrored], "with find");
    ExpectNear(flight->target, kPlain[c.plain], "1315");
    // The straight walk heads at the corner.
    const Vector3 d = (kMirrored[c.mirrored] - Vector3()).Normalized();
    EXPECT_NEAR(straight->m_MoveData.direction.x, d.x, 1e-4f);
    EXPECT_NEAR(straight->m_MoveData.direction.z, d.z, 1e-4f);
    TearDown();
  }
}

TEST_F(MovesTest, KeepAwayEndsAtOnceNearTheCornerOrTooFarFromItsTarget) {
  using MakeMove = std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*, float)>;
  const MakeMove straight = [](EntityBase* e, float keep) {
    return std::make_shared<AIMoveKeepAway>(e, keep, 3.0f, -1.0f);
  };
  const MakeMove found = [](EntityBase* e, float keep) {
    return std::make_shared<AIMoveKeepAwayWithFind>(e, keep, 3.0f, -1.0f);
  };
  const MakeMove flight = [](EntityBase* e, float) { return std::make_shared<AIMove1315>(e, 3000, -1); };
  const struct {
    const char* name;
    MakeMove make;
    Vector3 start;
    float keep;
    bool endsAtOnce;
  } cases[] = {
      {"straight, target farther than the limit", straight, {0, 0, 0}, 2.0f, true},
      {"with find, target farther than the limit", found, {0, 0, 0}, 2.0f, true},
      {"1315 has no limit", flight, {0, 0, 0}, 2.0f, false},
      {"straight, at the corner", straight, {4.6f, 0, -7.2f}, 100.0f, true},
      {"with find, at the corner", found, {4.6f, 0, -7.2f}, 100.0f, true},
      {"1315 at its corner", flight, {4.6f, 0, 7.2f}, 100.0f, true},
      {"straight, far from the corner", straight, {0, 0, 0}, 100.0f, false},
  };
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    hero->SetPosition({-3, 0, 0});
    Walker w = MakeWalker(c.start);
    auto m = c.make(w.entity, c.keep);
    list.Add(m);
    Frame();
    EXPECT_EQ(list.Ends(m), c.endsAtOnce ? 1 : 0) << c.name;
    TearDown();
  }
}

TEST_F(MovesTest, KeepAwayWalksAtMostItsWindow) {
  LoadGrid();
  hero->SetPosition({-3, 0, 0});
  Walker w = MakeWalker({0, 0, 0}, 100);
  auto m = std::make_shared<AIMoveKeepAway>(w.entity, 100.0f, 2.0f, -1.0f);
  list.Add(m);
  Frame();
  const float start = Now();
  ASSERT_GT(FramesUntilEnd(m), 0);
  EXPECT_NEAR(Now() - start, 2.0f, kDt + 1e-4f);
  EXPECT_FALSE(w.move->bMoveing);
  // It walked away from the target toward its corner.
  EXPECT_GT((w.entity->position() - hero->position()).Magnitude(), 3.5f);
}

TEST_F(MovesTest, KeepAwayEndsOnceItsTargetIsFartherThanItsLimitAndTheFlightAtItsCorner) {
  using MakeMove = std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*, float)>;
  const struct {
    const char* name;
    MakeMove make;
    float limit;  // the distance to the target that ends it; 0: none
  } cases[] = {
      {"straight, limit 4",
       [](EntityBase* e, float keep) { return std::make_shared<AIMoveKeepAway>(e, keep, 10.0f, -1.0f); }, 4.0f},
      {"straight, limit 6.5",
       [](EntityBase* e, float keep) { return std::make_shared<AIMoveKeepAway>(e, keep, 10.0f, -1.0f); }, 6.5f},
      {"with find, limit 4",
       [](EntityBase* e, float keep) { return std::make_shared<AIMoveKeepAwayWithFind>(e, keep, 10.0f, -1.0f); }, 4.0f},
      {"with find, limit 6.5",
       [](EntityBase* e, float keep) { return std::make_shared<AIMoveKeepAwayWithFind>(e, keep, 10.0f, -1.0f); }, 6.5f},
      {"1315, no limit", [](EntityBase* e, float) { return std::make_shared<AIMove1315>(e, 10000, -1); }, 0.0f},
  };
  constexpr float kStep = 3.0f / 60;  // one frame's walk at 3
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    hero->SetPosition({-2, 0, 0});
    Walker w = MakeWalker({0, 0, 0}, 300);
    auto m = c.make(w.entity, c.limit);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    ASSERT_GT(FramesUntilEnd(m, 600), 0) << c.name;
    EXPECT_FALSE(w.move->bMoveing) << c.name;
    const float toTarget = (w.entity->position() - hero->position()).Magnitude();
    if (c.limit > 0) {
      // The tick that ends it is the first to see the target beyond the limit.
      EXPECT_GT(toTarget, c.limit) << c.name;
      EXPECT_LE(toTarget, c.limit + kStep + 1e-3f) << c.name;
    } else {
      // The flight ends within 1 of its corner (5, 7.38), however far the target.
      const float toCorner = (w.entity->position() - kPlain[2]).Magnitude();
      EXPECT_LT(toCorner, 1.0f) << c.name;
      EXPECT_GE(toCorner, 1.0f - kStep - 1e-3f) << c.name;
      EXPECT_GT(toTarget, 7.0f) << c.name;
    }
    TearDown();
  }
}

TEST_F(MovesTest, WithoutAHatredTargetKeepAwayNeitherWalksNorEnds) {
  const struct {
    const char* name;
    Make make;
  } cases[] = {
      {"straight", [](EntityBase* e) { return std::make_shared<AIMoveKeepAway>(e, 100.0f, 1.0f, -1.0f); }},
      {"with find", [](EntityBase* e) { return std::make_shared<AIMoveKeepAwayWithFind>(e, 100.0f, 1.0f, -1.0f); }},
      {"1315", [](EntityBase* e) { return std::make_shared<AIMove1315>(e, 1000, -1); }},
  };
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    // The walker's target is a soldier that dies before the move starts; no
    // other enemy is found.
    EntityBase* target = MakeEntity(EntityType::Soldier, {-2, 0, 0}, 0);
    Walker w = MakeWalker({1, 0, 1}, 300);
    w.entity->SetHatredTarget(target);
    target->m_EntityData->CurrentHP = 0;
    auto m = c.make(w.entity);
    list.Add(m);
    Frames(120);  // twice its window
    EXPECT_EQ(list.Ends(m), 0) << c.name;
    EXPECT_EQ(w.entity->position(), Vector3(1, 0, 1)) << c.name;
    // A target again: no corner was chosen (it stays at the origin, 1.4
    // away) and the window has long passed, so the next tick ends it.
    target->m_EntityData->CurrentHP = 100;
    w.entity->SetHatredTarget(target);
    Frame();
    EXPECT_EQ(list.Ends(m), 1) << c.name;
    EXPECT_FALSE(w.move->bMoveing) << c.name;
    TearDown();
  }
}

TEST_F(MovesTest, OnlyTheCornerFlightIsShiftedIntoTheParkourPiece) {
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
  SideModeLink::Get().ParkourRoomStartX = [] { return 100.0f; };  // the parkour run is not built
  LoadGrid();
  hero->SetPosition({97, 0, 0});
  Walker w = MakeWalker({100, 0, 0});
  auto straight = std::make_shared<AIMoveKeepAway>(w.entity, 1000.0f, 3.0f, -1.0f);
  auto flight = std::make_shared<AIMove1315>(w.entity, 3000, -1);
  straight->Init();
  flight->Init();
  ExpectNear(flight->target, kPlain[2] + Vector3(100, 0, 0), "1315");
  // The keep-away corners stay at the origin piece: the farthest from x 97.
  ExpectNear(straight->target, kMirrored[3], "straight");
}

}  // namespace
