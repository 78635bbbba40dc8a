// The shared helpers: the interval trigger, the start conditions, the strike
// chain, the sprint attack, and the tuning components with their lookup.
#include <stdexcept>

#include "AIFixture.h"
#include "ai/AIProperties.h"
#include "ai/AITimeEvent.h"
#include "ai/ActionCommand.h"
#include "ai/ThunderContinueMgr.h"
#include "entities/BodyMaskBase.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "support/RunKind.h"

namespace aitest {
namespace {

using Zek::Util::Updater;
using namespace AIProperties;
using namespace AIProperties::Comps;

// Runs the shared AI helpers on bare entities and checks their answers, timing and clean-up. The
// trigger, the conditions and the component defaults answer at once, while the strike chain and
// the sprint need the driver stepped, with results timed against the alive time read just before
// they start. Distances rest on the fixture's hero at (0, 0, 5).
class AIHelpersTest : public AITest {};

TEST_F(AIHelpersTest, TheIntervalTriggerFiresOnTheThirdFeedOfFourTenthsAndStartsAgain) {
  int fired = 0;
  AITimeEvent ev(1.0f, [&] { ++fired; });
  std::vector<bool> answers;
  // The sum passes 1.0 at the third feed (1.2) and the excess 0.2 is dropped. Carried over, it
  // would bring the next firing forward to about the fifth feed instead of the sixth.
  for (int i = 0; i < 6; ++i) answers.push_back(ev.CheckAndTrigger(0.4f));
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(fired, 2);
}

TEST_F(AIHelpersTest, StartConditions) {
  using Commands::BehaviorTree::ActionCommand;
  // The condition draws at random, so one call could pass by luck; fifty make a wrong bound at 0
  // or 1 show.
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(ActionCommand::RandomCondition(0.0f));
    EXPECT_TRUE(ActionCommand::RandomCondition(1.0f));
  }
  EntityBase* m = MakeEntity(3001, 0, 2);  // the hero is 3 away
  // The limit itself counts as near enough: 3 away passes at 3.0 and fails at 2.9.
  EXPECT_TRUE(ActionCommand::GetDistanceLessCondition(m, hero, 3.0f));
  EXPECT_FALSE(ActionCommand::GetDistanceLessCondition(m, hero, 2.9f));
  EXPECT_FALSE(ActionCommand::GetDistanceLessCondition(m, nullptr, 100.0f));
  // The entity's own target is read as well as the one passed in, so a hero well within 100 is not
  // enough once this is cleared.
  m->m_HatredTargetP = nullptr;
  EXPECT_FALSE(ActionCommand::GetDistanceLessCondition(m, hero, 100.0f));  // no target of its own
}

TEST_F(AIHelpersTest, AStrikeChainFiresEveryDelayAfterItsPreviewAndCyclesTheQuarters) {
  const MapCreator& map = MakeOpenRoom();
  EntityBase* caster = MakeEntity(3001);
  const float start = Updater::AliveTime();
  auto chain = ThunderContinueMgr::GetThunderContinue({caster, 1083, 5, 0.3f, 1.0f});
  // The strikes are due at 1.4, 1.7, 2.0, 2.3 and 2.6 s. 200 frames last about 3.3 s, so a sixth
  // strike would be seen too.
  StepsWatching(200);
  const std::vector<Fired>& shots = fired;
  ASSERT_EQ(shots.size(), 5u);
  for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i].at - start, 1.4f + 0.3f * i, 0.03f) << i;
  // Each strike lands in the next quarter of the room, round and round.
  for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(QuarterOf(map, shots[i].from), static_cast<int>(i % 4)) << i;
  // Previews outlive their strikes: all five are still held and shown until Deinit gives them
  // back.
  EXPECT_EQ(chain->prev_effects.size(), 5u);
  EXPECT_EQ(Shown("Game/PrevEffect/BulletPrev_1083"), 5);
  chain->Deinit();
  // The previews went back to the battle's effects.
  EXPECT_EQ(Shown("Game/PrevEffect/BulletPrev_1083"), 0);
  EXPECT_TRUE(chain->seqs.empty());
}

TEST_F(AIHelpersTest, ASprintGoesItsDistanceAtItsSpeedAndRefusesAnUnknownWay) {
  using Commands::Battle::ActionCommand;
  roomfall::test::SetSurvivorRun(true);  // no wall casts
  EntityBase* m = MakeEntity(3001, 0, 0);
  float doneAt = -1;
  const float start = Updater::AliveTime();
  // The point is 10 away but the sprint covers only 4, which at speed 8 takes 0.5 s. The 60 frames
  // below last twice that, so an overshoot would show in x.
  ActionCommand::SprintAttackWithDistance(m, engine::Vector3(10, 0, 0), nullptr, false, 4.0f, 8.0f, false,
                                          [&] { doneAt = Updater::AliveTime(); });
  Steps(60);
  EXPECT_NEAR(m->position().x, 4.0f, 1e-3);
  EXPECT_NEAR(doneAt - start, 0.5f, 0.03f);
  // 7 is cast in to stand for a way with no entry; the call must throw rather than pick some other
  // movement.
  EXPECT_THROW(ActionCommand::SprintAttack(m, static_cast<ActionCommand::SprintWay>(7), engine::Vector3(), nullptr,
                                           false, 1, 1, false, {}),
               std::out_of_range);
}

TEST_F(AIHelpersTest, TuningComponentsHoldTheirDefaults) {
  AIProperty3043 a;
  EXPECT_EQ(a.skillId1, 5391);
  EXPECT_FLOAT_EQ(a.sprintSpeed, 6.5f);
  AIProperty5024 b;
  EXPECT_EQ(b.minSk2Count, 2);
  EXPECT_EQ(b.maxSk2Count, 5);
  EXPECT_EQ(b.fire1Transform, nullptr);
  AIProperty5025 c;
  EXPECT_FLOAT_EQ(c.sk3_maxX, -1.0f);
  EXPECT_FLOAT_EQ(c.sk3_maxZ, -2.0f);
  AIProperty5014 d;
  EXPECT_EQ(d.attack1WaitTime, 700);
  AIProperty3057 e;  // the same defaults as its base
  EXPECT_EQ(e.skill_1, 5368);
  EXPECT_FLOAT_EQ(e.stopDis, 4.0f);
  EXPECT_TRUE(AIProperty5028().IsBlue);
  // Found by its class name as text, for a component this test never constructs.
  EXPECT_NE(engine::ComponentTypes::Find("AIProperty5008"), nullptr);
}

TEST_F(AIHelpersTest, TheCacheFindsTheBodysComponentAndIgnoresAnotherClass) {
  EntityBase* m = MakeEntity(3048);
  engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
  m->m_Body = body->AddComponent<BodyMaskBase>();
  // 9 marks this very instance, so the check below cannot pass on some other component of the
  // class.
  body->AddComponent<AIProperty3048>()->sk2_Dis = 9;
  AIPropertyCache<AIProperty3048> right;
  ASSERT_NE(right.Get(m), nullptr);
  EXPECT_FLOAT_EQ(right.Get(m)->sk2_Dis, 9.0f);
  AIPropertyCache<AIProperty3049> wrong;
  EXPECT_EQ(wrong.Get(m), nullptr);
  // The entity's own object comes first.
  m->gameObject()->AddComponent<AIProperty3049>();
  // The same cache object answered null a moment ago, so a miss is not remembered: a component
  // added later is still found.
  EXPECT_NE(wrong.Get(m), nullptr);
}

}  // namespace
}  // namespace aitest
