// The sprint chases: the bonus-raised chase until near, the sprint onto the
// hero's latest point (cut at a stone for 1312, a short fixed run cut at
// walls for 1313, straight through for 1314 and the chase in stages), the
// end wait after the sprint, the AI's sprint callbacks, and what an end from
// outside or a hatred target other than the hero leaves behind.
#include <string>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1312.h"
#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/BaseAIMoveInStages.h"
#include "entities/EntityHero.h"

namespace {

using engine::Vector3;

class SprintChasesTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    // The sprints read the hero's latest point: a real hero entity.
    engine::GameObject* o = engine::GameObject::Create("hero").Get();
    o->SetLayer(engine::LayerMask::NameToLayer("Player"));
    realHero = o->AddComponent<EntityHero>();
    realHero->m_Type = EntityType::Hero;
    realHero->m_EntityData = std::make_unique<EntityData>();
    realHero->m_EntityData->CurrentHP = 100;
    realHero->SetPosition(Vector3(-2, 0, 0));
    SetHero(realHero);
  }
  Walker Sprinter() {
    Walker w = MakeWalker(Vector3(3, 0, 0), 400);
    w.entity->SetHatredTarget(realHero);
    return w;
  }
  int64_t SpeedPercent(const Walker& w) const { return w.entity->m_EntityData->attribute->MoveSpeed.ValuePercent(); }
  EntityHero* realHero = nullptr;
};

TEST_F(SprintChasesTest, EachSprintEndsWhereItsRuleSaysAndTheMoveEndsTwoSecondsLater) {
  const struct {
    const char* name;
    bool stone;
    float endX;
    float sprint;  // seconds
    float end;     // seconds from the sprint to the end
  } cases[] = {
      {"AIMove1312", false, -2, 1, 2},
      {"AIMove1312", true, 0.5f, 1, 2},      // the stone's face
      {"AIMove1314", true, -2, 0.7f, 1.7f},  // its wait takes off 1312's sprint time
      {"BaseAIMoveInStages", true, -2, 0.3f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.stone ? " stone" : ""));
    SetUp();
    if (c.stone) Box(Vector3(0, 0, 0), {1, 2, 4}, "Stone");
    Walker w = Sprinter();
    // A flyer, near at once whatever lies between.
    auto m = AIMoveRegistry::Instance().Create(w.entity, c.name, {2.0f, 6.0f, true});
    ASSERT_NE(m, nullptr);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    const int64_t before = SpeedPercent(w);
    Frame();
    // Sprinting: the bonus went back with the stop.
    EXPECT_EQ(SpeedPercent(w), before);
    EXPECT_FALSE(w.move->bMoveing);
    const float start = Now();
    Frames(static_cast<int>(c.sprint * 60) + 2);
    EXPECT_NEAR(w.entity->position().x, c.endX, 0.02f);
    // No clip length here: the wait is 2 s less the sprint time after the tween.
    ASSERT_GT(FramesUntilEnd(m, 300), 0);
    EXPECT_NEAR(Now() - start, c.end, 3 * kDt);
    TearDown();
  }
}

TEST_F(SprintChasesTest, TheShortSprintRunsItsDistanceOrUpToTheWallAndCallsItsAI) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "wall" : "open");
    SetUp();
    realHero->SetPosition(Vector3(-5, 0, 0));
    if (wall) Box(Vector3(0.5f, 0, 0), {1, 2, 4}, "Stone");  // face at 1, 2 ahead
    Walker w = Sprinter();
    int starts = 0, finishes = 0;
    auto m = std::make_shared<AIMove1313>(
        w.entity, 2.0f, 9.0f, true, [&] { ++starts; }, [&] { ++finishes; });
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(finishes, 0);
    Frames(19);
    EXPECT_NEAR(w.entity->position().x, wall ? 1 : 3 - 4.5f, 0.02f);
    EXPECT_EQ(finishes, 1);
    TearDown();
  }
}

TEST_F(SprintChasesTest, AnEndFromOutsideOrNoHeroToSprintAtGivesTheBonusBackOnce) {
  // Ended by a stun in the chase.
  realHero->SetPosition(Vector3(-4, 0, 0));
  Walker w = Sprinter();
  auto m = std::make_shared<AIMove1312>(w.entity, 2.0f, 1.0f, false);
  list.Add(m);
  const int64_t before = SpeedPercent(w);
  Frame();
  EXPECT_EQ(SpeedPercent(w), before + 5000);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_EQ(SpeedPercent(w), before);
  EXPECT_FALSE(w.move->bMoveing);
  m->ForceEnd();
  EXPECT_EQ(SpeedPercent(w), before);

  // Near, but its hatred target is not the hero: no sprint, a settle and an end.
  list = LoopList();
  w.entity->SetHatredTarget(MakeEntity(EntityType::Soldier, Vector3(0, 0, 3), 0));
  auto near = std::make_shared<AIMove1312>(w.entity, 2.0f, 9.0f, true);
  list.Add(near);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  const Vector3 at = w.entity->position();
  Frame();
  EXPECT_TRUE(near->bNear);
  EXPECT_NEAR(FramesUntilEnd(near, 100), 13, 1);
  EXPECT_EQ(SpeedPercent(w), before);
  EXPECT_NEAR(Ground(w.entity->position(), at), 0, 0.1f);
}

TEST_F(SprintChasesTest, TheAttacksFireTheirBulletsFromTheBodysPoints) {
  Walker w = Sprinter();
  AIMove1312 a(w.entity, 2.0f, 1.0f, false);
  a.MyAttack2_1();
  a.MyAttack2_2();
  AIMove1314 b(w.entity, 2.0f, 1.0f, false);
  b.MyAttack2_1();
  EXPECT_EQ(Count(5326), 2);
  EXPECT_EQ(Count(5324), 1);
}

}  // namespace
