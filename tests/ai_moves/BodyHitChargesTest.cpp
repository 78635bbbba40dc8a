// The body-hit charges and the boosted rushes in the fixture room: the
// budget and the marker length against walls, the animations each member
// sends, the run to a random point, and the rush's speed boost, which one
// run raises and every end of it gives back exactly once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MovesFixture.h"
#include "ai_moves/AIMove1061.h"
#include "ai_moves/AIMove1064.h"
#include "ai_moves/AIMove1069.h"
#include "ai_moves/AIMove1077.h"
#include "ai_moves/AIMove1078.h"
#include "ai_moves/AIMove1079.h"
#include "entities/EntityParts.h"
#include "platform/physics/Physics.h"

namespace {

using engine::Vector3;

class EventLog : public EntityAnimator {
 public:
  explicit EventLog(std::vector<std::string>* out) : out_(out) {}
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view state) override { out_->emplace_back(state); }

 private:
  std::vector<std::string>* out_;
};

class BodyHitChargesTest : public MovesTest {
 protected:
  Walker Charger(Vector3 at, int64_t speed = 300) {
    Walker w = MakeWalker(at, speed);
    w.entity->m_AniCtrl = std::make_unique<EventLog>(&events);
    return w;
  }
  static float Ground(Vector3 p) { return std::hypot(p.x, p.z); }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> events;
};

TEST_F(BodyHitChargesTest, TheChargesSpendTheirBudgetAtTheirSpeedAndShowItsLength) {
  // A wall whose face is 2.5 ahead; the hero beyond it at 5.
  const float face = 2.5f - 0.999f * 0.4f;                          // where the walker's body meets the wall
  const float stopped = 2.5f - 0.4f - engine::Physics::kSlideSkin;  // where the wall holds it
  const struct {
    const char* name;
    bool wall;
    float budget;  // the distance budget planned at start
    float marker;  // the length the marker shows
    float stopX;   // where the charge stands at its end
  } cases[] = {
      // Through empty ground the budget is the step length; it stops on the
      // hero's point, 5 away, and stands there until the budget is spent.
      {"AIMove1077 in the open", false, 6, 6, 5},
      // The wall is not looked at: the whole step length, on the marker too;
      // the wall itself stops the body a skin short of its face.
      {"AIMove1077 before a wall", true, 6, 6, stopped},
      // The roll looks: its budget and marker end at the wall.
      {"AIMove1069 before a wall", true, face, face, stopped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    hero->SetPosition(Vector3(5, 0, 0));
    if (c.wall) Box({3, 0, 0}, {1, 2, 4}, "Stone");
    Walker w = Charger({0, 0, 0});
    std::shared_ptr<AIMove1061> charge;
    if (std::string(c.name).starts_with("AIMove1077")) {
      charge = std::make_shared<AIMove1077>(w.entity, 6, 2.0f);
    } else {
      charge = std::make_shared<AIMove1069>(w.entity, 6, 2.0f);
    }
    list.Add(charge);
    Frame();
    EXPECT_NEAR(charge->alldis, c.budget, 0.01f);
    EXPECT_NEAR(charge->dis, c.marker, 0.01f);
    const int frames = 1 + FramesUntilEnd(charge);
    // 0.6 s wind-up, then the budget at 3 x 2 a second.
    EXPECT_NEAR(frames, 36 + 60 * charge->alldis / 6, 2);
    EXPECT_NEAR(w.entity->position().x, c.stopX, 1e-3f);
    EXPECT_EQ(w.entity->move_target, Vector3());
    EXPECT_FALSE(w.entity->m_EntityData->enableBodyHitRate);
    TearDown();
  }
  SetUp();
}

TEST_F(BodyHitChargesTest, EachChargeSendsItsOwnAnimations) {
  hero->SetPosition(Vector3(3, 0, 0));
  Walker w = Charger({0, 0, 0});
  // The skill charge: "Skill" and "AttackPrev" at start, "Run" and "Idle" at the end.
  auto plain = std::make_shared<AIMove1077>(w.entity, 2, 2.0f);
  list.Add(plain);
  FramesUntilEnd(plain);
  EXPECT_EQ(events, (std::vector<std::string>{"Skill", "AttackPrev", "Run", "Idle"}));

  // The roll: "Roll" at start, "SkillEnd" on every tick, the wind-up's too,
  // and "Skill" at the end.
  events.clear();
  list = LoopList();
  auto roll = std::make_shared<AIMove1069>(w.entity, 2, 2.0f);
  list.Add(roll);
  const int ticks = FramesUntilEnd(roll);
  ASSERT_GT(ticks, 36);
  EXPECT_EQ(events.front(), "Roll");
  EXPECT_EQ(events.back(), "Skill");
  EXPECT_EQ(Count("SkillEnd"), ticks);
  EXPECT_EQ(Count("Run") + Count("Idle") + Count("AttackPrev"), 0);
}

TEST_F(BodyHitChargesTest, TheRunToARandomPointStartsAtOnceAndWaitsThereForItsBudget) {
  Map().TmxGoodsList.Reset(kSize, kSize);  // an open room to draw points in
  Walker w = Charger({0, 0, 0});
  auto run = std::make_shared<AIMove1079>(w.entity, 3, 10.0f);
  list.Add(run);
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"Run"});
  EXPECT_TRUE(w.entity->m_EntityData->enableBodyHitRate);  // no wind-up
  EXPECT_GT(Ground(w.entity->position()), 0);
  EXPECT_EQ(run->stepLen, 99);  // its step length is not used
  // The room is open: the budget of 99 at 30 a second, standing on the point
  // once it is reached.
  const int frames = 1 + FramesUntilEnd(run);
  EXPECT_NEAR(frames, 60 * 99 / 30, 2);
  const Vector3 p = w.entity->position();
  EXPECT_NEAR(p.x, run->var_targetPos.x, 1e-3f);
  EXPECT_NEAR(p.z, run->var_targetPos.z, 1e-3f);
  EXPECT_EQ(events.back(), "Idle");
  EXPECT_EQ(w.entity->move_target, Vector3());
}

TEST_F(BodyHitChargesTest, TheRushRaisesItsSpeedsForTheRunAndGivesThemBackOnce) {
  hero->SetPosition(Vector3(4, 0, 0));
  Walker w = Charger({0, 0, 0}, 300);
  w.entity->m_EntityData->attribute->RushSpeed.InitValueCount(600);
  const float before = w.entity->m_EntityData->GetSpeed();
  auto rush = std::make_shared<AIMove1064>(w.entity, 6, true, 0.5f, false);
  // The boost is the rush speed over the move speed in ten-thousandths:
  // twice the move speed raises the speeds by 200 percent for the run.
  EXPECT_EQ(rush->speedRate, 20000);
  list.Add(rush);
  Frame();
  EXPECT_NEAR(w.entity->m_EntityData->GetSpeed(), 3 * before, 1e-3f);
  // Wind-up of 0.5 s standing, then a rush that stops 0.5 short of the
  // hero's distance at start, at three times the move speed.
  Frames(29);
  EXPECT_EQ(w.entity->position(), Vector3());
  const int frames = 30 + FramesUntilEnd(rush);
  EXPECT_NEAR(w.entity->position().x, 3.5f, 0.11f);
  EXPECT_NEAR(frames, 30 + 60 * 3.5f / 9, 3);
  EXPECT_NEAR(w.entity->m_EntityData->GetSpeed(), before, 1e-3f);
  EXPECT_FALSE(w.move->bMoveing);
  EXPECT_EQ(Count("AttackPrev"), 1);

  // A stun in the rush gives the boost back once, and its end does not again.
  list = LoopList();
  hero->SetPosition(Vector3(-4, 0, 0));
  list.Add(rush);
  Frames(40);
  EXPECT_NEAR(w.entity->m_EntityData->GetSpeed(), 3 * before, 1e-3f);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_NEAR(w.entity->m_EntityData->GetSpeed(), before, 1e-3f);
  rush->ForceEnd();
  EXPECT_NEAR(w.entity->m_EntityData->GetSpeed(), before, 1e-3f);
  EXPECT_EQ(w.entity->move_target, Vector3());

  // An entity without a move speed has nothing to scale the rush speed by:
  // no boost, rather than a division by zero.
  Walker still = Charger({2, 0, 2}, 0);
  still.entity->m_EntityData->attribute->RushSpeed.InitValueCount(600);
  EXPECT_EQ(AIMove1064(still.entity, 6, true, 0.5f, false).speedRate, 0);
}

TEST_F(BodyHitChargesTest, RushVariantsByTheirSettings) {
  const struct {
    const char* name;
    bool boost, fly, wall;
    float stop;                       // x at the end
    std::vector<std::string> events;  // the move's own, beside the controller's "Run" and "Idle"
  } cases[] = {
      // Without the boost the rush goes at its plain move speed.
      {"plain", false, false, false, 3.5f, {"AttackPrev"}},
      // A wall 2.5 ahead cuts the rush's length to the wall less 0.5.
      {"before a wall", false, false, true, 2.5f - 0.999f * 0.4f - 0.5f, {"AttackPrev"}},
      // A flyer does not look at walls: 0.5 short of the hero's distance.
      {"flying", false, true, true, 3.5f, {"AttackPrev"}},
      {"AIMove1078", false, false, false, 3.5f, {"Skill", "SkillEnd"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    hero->SetPosition(Vector3(4, 0, 0));
    if (c.wall) Box({3, 0, 0}, {1, 2, 4}, "Stone");
    Walker w = Charger({0, 0, 0}, 300);
    // A rush that does not look at walls is the flyers': their bodies pass stones.
    if (c.fly) w.entity->SetFlying(true);
    w.entity->m_EntityData->attribute->RushSpeed.InitValueCount(900);
    std::shared_ptr<AIMove1064> rush = std::string(c.name) == "AIMove1078"
                                           ? std::make_shared<AIMove1078>(w.entity, 6, c.boost, 0.2f, c.fly)
                                           : std::make_shared<AIMove1064>(w.entity, 6, c.boost, 0.2f, c.fly);
    EXPECT_EQ(rush->speedRate, 0);
    list.Add(rush);
    const int frames = FramesUntilEnd(rush);
    ASSERT_GT(frames, 0);
    // The flyer passes the wall: the fixture's walls do not stop a controller walk.
    EXPECT_NEAR(w.entity->position().x, c.stop, 0.11f);
    EXPECT_NEAR(frames, 12 + 60 * c.stop / 3, 3);
    events.erase(
        std::remove_if(events.begin(), events.end(), [](const std::string& e) { return e == "Run" || e == "Idle"; }),
        events.end());
    EXPECT_EQ(events, c.events);
    events.clear();
    TearDown();
  }
  SetUp();
}

// A charge ended from outside (a stun) while it runs drops its raised
// contact damage and its move target, as its own end does.
TEST_F(BodyHitChargesTest, AChargeStunnedWhileItRunsDropsItsContactDamage) {
  const struct {
    const char* name;
    std::shared_ptr<AIMove1061> (*make)(EntityBase*);
  } cases[] = {
      {"AIMove1077",
       [](EntityBase* e) -> std::shared_ptr<AIMove1061> { return std::make_shared<AIMove1077>(e, 6, 1.0f); }},
      {"AIMove1069",
       [](EntityBase* e) -> std::shared_ptr<AIMove1061> { return std::make_shared<AIMove1069>(e, 6, 1.0f); }},
      {"AIMove1079",
       [](EntityBase* e) -> std::shared_ptr<AIMove1061> { return std::make_shared<AIMove1079>(e, 6, 1.0f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Map().TmxGoodsList.Reset(kSize, kSize);
    hero->SetPosition(Vector3(5, 0, 0));
    Walker w = Charger({0, 0, 0});
    auto charge = c.make(w.entity);
    list.Add(charge);
    Frames(45);  // past any wind-up, in the charge
    ASSERT_TRUE(w.entity->m_EntityData->enableBodyHitRate);
    w.entity->OnDizzy.Invoke(true);
    EXPECT_EQ(list.actions[0]->IsEnd(), true);
    EXPECT_FALSE(w.entity->m_EntityData->enableBodyHitRate);
    EXPECT_EQ(w.entity->move_target, Vector3());
    TearDown();
  }
  SetUp();
}

}  // namespace
