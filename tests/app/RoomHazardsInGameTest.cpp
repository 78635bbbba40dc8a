// The room hazards in a running chapter: the room sequencer's creators make
// the tornado, the thunder cloud and the fire balls from the content pack's
// rows and templates; they run their cycles in the live room, the cloud and
// the balls showing their red warnings, and the moment the room may open its
// door they park out of reach and the balls' warning strips go. A challenge
// whose row names hazards brings them into every room the hero walks into.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "InGameFixture.h"
#include "attacks/bullets/Bullet1020005_1020009.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/pools/AutoTimers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

class RoomHazardsInGameTest : public InGameFixture {};

bool RoomHazardsInGameParked(const BulletBase* b) {
  const engine::Vector3 p = b->transform()->position();
  return p.x == RoomHazardBullet::kParked && p.y == RoomHazardBullet::kParked && p.z == RoomHazardBullet::kParked;
}

TEST_F(RoomHazardsInGameTest, HazardsRunTheirCyclesInTheRoomAndParkOnceItIsCleared) {
  RoomGenerateBase* room = GameLogic::RoomSequencer();
  ASSERT_NE(room, nullptr);
  // Nobody dies while the hazards are watched.
  Hero()->m_EntityData->Modify_Invincible(true);
  const std::vector<EntityMonsterBase*> monsters = Monsters();
  for (EntityMonsterBase* m : monsters) m->m_EntityData->Modify_Invincible(true);

  room->OnCreateThunderCloudEvent();
  room->OnCreateFireBallEvent();
  room->OnTornadoEvent();
  Step(1);
  const auto clouds = engine::FindObjectsOfType<Bullet1020008>();
  const auto tornadoes = engine::FindObjectsOfType<Bullet1020006>();
  std::vector<Bullet1020009*> balls;
  for (Bullet1020008* c : clouds)
    if (auto* b = dynamic_cast<Bullet1020009*>(c)) balls.push_back(b);
  ASSERT_EQ(clouds.size(), 6u);  // the cloud and five balls
  ASSERT_EQ(balls.size(), 5u);
  // Three in a narrow room, up to five in a wide one.
  ASSERT_GE(tornadoes.size(), 3u);
  ASSERT_LE(tornadoes.size(), 5u);
  Bullet1020008* cloud = nullptr;
  for (Bullet1020008* c : clouds)
    if (dynamic_cast<Bullet1020009*>(c) == nullptr) cloud = c;
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->startPos, engine::Vector3(30, 0, 0));
  // Five distinct rows from -6 to 4 at x = 30.
  std::set<float> rows;
  for (Bullet1020009* b : balls) {
    EXPECT_FLOAT_EQ(b->startPos.x, 30);
    EXPECT_GE(b->startPos.z, -6);
    EXPECT_LE(b->startPos.z, 4);
    rows.insert(b->startPos.z);
  }
  EXPECT_EQ(rows.size(), 5u);

  // The balls take their warning turn after 4 s (the game may pause a moment for
  // a level-up meanwhile), while the cloud still rests; then they roll and
  // the cloud hunts.
  ASSERT_TRUE(StepUntil([&] { return balls[0]->state == 1; }, 600));
  for (Bullet1020009* b : balls) {
    EXPECT_EQ(b->state, 1);
    // The warning strip lies across the room on the ball's row.
    engine::GameObject* strip = b->go.Get();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->activeInHierarchy());
    EXPECT_FLOAT_EQ(strip->transform()->position().z, b->startPos.z);
    EXPECT_FLOAT_EQ(strip->transform()->localScale().x, 30);
  }
  EXPECT_EQ(cloud->state, 3);
  // The cloud jumps under the hero behind a red circle of radius 2.
  ASSERT_TRUE(StepUntil([&] { return cloud->state == 1; }, 600));
  bool circle = false;
  for (AutoDespawn* d : engine::FindObjectsOfType<AutoDespawn>()) {
    engine::GameObject* o = d->gameObject();
    if (o->name().find("TipRedCircle") != std::string::npos && o->transform()->localScale().x == 2) circle = true;
  }
  EXPECT_TRUE(circle);
  ASSERT_TRUE(StepUntil([&] { return cloud->state == 2; }, 600));
  for (Bullet1020009* b : balls) {
    EXPECT_EQ(b->state, 2);
    EXPECT_EQ(b->go.Get(), nullptr);
  }
  EXPECT_FALSE(RoomHazardsInGameParked(cloud));
  // A ball rolls across the room to x = -25, through its walls.
  ASSERT_TRUE(StepUntil([&] { return balls[0]->transform()->position().x <= -25; }, 600));
  for (Bullet1020009* b : balls) EXPECT_TRUE(b->GetInit());
  // The next warning turn is on when the room is cleared: it ends with it.
  ASSERT_TRUE(StepUntil([&] { return balls[0]->state == 1; }, 600));
  for (BulletBase* t : tornadoes) {
    EXPECT_TRUE(t->GetInit());
    EXPECT_FALSE(RoomHazardsInGameParked(t));
  }
  for (EntityMonsterBase* m : monsters) {
    if (m == nullptr || !m->m_EntityData || m->GetIsDead()) continue;
    m->m_EntityData->Modify_Invincible(false);
    m->ChangeHPMust(m, -m->m_EntityData->CurrentHP);
  }
  ASSERT_TRUE(StepUntil([&] { return room->CanOpenDoorToBool(); }, 600));
  Step(2);
  EXPECT_TRUE(RoomHazardsInGameParked(cloud));
  for (BulletBase* t : tornadoes) EXPECT_TRUE(RoomHazardsInGameParked(t));
  for (Bullet1020009* b : balls) {
    EXPECT_TRUE(RoomHazardsInGameParked(b));
    EXPECT_EQ(b->go.Get(), nullptr);
  }
  // Parked, they keep their state but run it no more.
  const int32_t state = cloud->state;
  const float timer = cloud->waitTimer;
  Step(120);
  EXPECT_EQ(cloud->state, state);
  EXPECT_EQ(cloud->waitTimer, timer);
  EXPECT_EQ(Problems("Bullet10200"), 0);
  Hero()->m_EntityData->Modify_Invincible(false);
}

// The second trial's row names the tornadoes, the third's the cloud and the
// balls and the seventh's all three: every room the hero walks into has them
// (the seventh, the bomb field, is one room).
class ChallengeHazardsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* b : engine::FindObjectsOfType<T>())
      if (b->GetInit() && !RoomHazardsInGameParked(b)) out.push_back(b);
    return out;
  }
};

TEST_F(ChallengeHazardsInGameTest, AChallengeWhoseRowNamesHazardsBringsThemIntoTheNextRoom) {
  struct Case {
    const char* challenge;
    size_t minTornadoes, clouds, balls;
    bool rooms;  // the challenge goes on to a next room
  };
  for (const Case& c : {Case{"2102", 3, 0, 0, true}, Case{"2103", 0, 1, 5, true}, Case{"2107", 3, 1, 5, false}}) {
    SCOPED_TRACE(c.challenge);
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "challenge", "--challenge", c.challenge}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
    RoomGenerateBase* room = GameLogic::RoomSequencer();
    ASSERT_NE(room, nullptr);
    // The room the hero walks into has them, and so has the next.
    auto expectHazards = [&c] {
      size_t clouds = 0, balls = 0;
      for (Bullet1020008* b : Live<Bullet1020008>()) (dynamic_cast<Bullet1020009*>(b) != nullptr ? balls : clouds) += 1;
      const size_t tornadoes = Live<Bullet1020006>().size();
      EXPECT_GE(tornadoes, c.minTornadoes);
      EXPECT_LE(tornadoes, c.minTornadoes == 0 ? 0u : 5u);
      EXPECT_EQ(clouds, c.clouds);
      EXPECT_EQ(balls, c.balls);
    };
    const int32_t first = room->GetCurrentRoomID();
    ASSERT_TRUE(StepUntil([&] { return !Live<RoomHazardBullet>().empty(); }, 600));
    Step(2);
    expectHazards();
    if (!c.rooms) {
      EXPECT_EQ(Problems("AddSkill"), 0);
      TearDown();
      continue;
    }
    // Cleared, the room's hazards park; the next room brings its own.
    ASSERT_TRUE(StepUntil([&] { return room->GetCurrentRoomID() != first; }, 12000));
    ASSERT_TRUE(StepUntil([&] { return Live<RoomHazardBullet>().empty(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return !Live<RoomHazardBullet>().empty(); }, 3000));
    Step(2);
    expectHazards();
    // The monsters carry the challenge's skills without a complaint.
    EXPECT_EQ(Problems("AddSkill"), 0);
    EXPECT_EQ(Problems("Bullet10200"), 0);
    TearDown();
  }
}

}  // namespace
