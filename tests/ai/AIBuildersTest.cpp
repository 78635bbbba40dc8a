// The builders and the operations that act at once: the attack-and-wait
// step, the summon bookkeeping with its batches, spots and counts, splitting
// and the summon-by-attack steps.
#include <cmath>

#include "AIFixture.h"
#include "ai/EntityAttack.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "maps/TMXGoodsData.h"
#include "platform/core/GameObject.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

class AIBuildersTest : public AITest {};

TEST_F(AIBuildersTest, AttackWaitWaitsAFixedOrRandomTimeAfterTheAttack) {
  struct Case {
    int32_t wait, max;
    float lo, hi;
  } cases[] = {{1000, -1, 1.0f, 1.1f}, {1000, 2000, 1.0f, 2.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    EntityBase* m = MakeEntity(3001);
    float attacked = -1, after = -1;
    Script(m, [&](ScriptAI& a) {
      a.AddAction(a.GetActionDelegate([&] {
        if (attacked < 0) attacked = Updater::AliveTime();
      }));
      a.AddAction(a.GetActionAttackWait(1001, c.wait, c.max));
      a.AddAction(a.GetActionDelegate([&] {
        if (after < 0) after = Updater::AliveTime();
      }));
    });
    Steps(150);
    ASSERT_GE(after, 0);
    EXPECT_GE(after - attacked, c.lo);
    EXPECT_LE(after - attacked, c.hi);
    StopAll();
  }
}

TEST_F(AIBuildersTest, ASpeedBracketUndoesItsChangeWhenEndedButNotWhenCutShort) {
  EntityBase* m = MakeEntity(3001);
  ScriptAI* ai =
      Script(m, [](ScriptAI& a) { a.AddAction(a.AttackWithChangeSpeed(a.GetActionWait("w", 0.5f), 0.5f, 0.25f)); });
  Steps(5);
  EXPECT_FLOAT_EQ(ai->prevSpeed, 0.5f);
  EXPECT_FLOAT_EQ(ai->endSpeed, 0.25f);
  Steps(60);
  EXPECT_FLOAT_EQ(ai->prevSpeed, 0.5f);  // a later lap raised again
  ai->RemoveCurrentAction();             // cut short: the speeds stay raised
  EXPECT_FLOAT_EQ(ai->prevSpeed, 0.5f);
  EXPECT_FLOAT_EQ(ai->endSpeed, 0.25f);
}

TEST_F(AIBuildersTest, CallDataBatchesRespectTheAliveAndTotalCaps) {
  AIBase::CallData d;
  d.CallID = 3001;
  d.MaxAliveCount = 3;
  d.MaxCount = 10;
  d.perCount = 2;
  std::vector<int32_t> batches;
  // Each round: a batch, then one summon dies.
  for (int round = 0; round < 12; ++round) {
    const int32_t n = d.GetCanCall() ? d.GetCallCount() : 0;
    for (int32_t i = 0; i < n; ++i) d.AddCall();
    batches.push_back(n);
    if (round >= 1) d.RemoveCall();
  }
  EXPECT_EQ(batches, (std::vector<int32_t>{2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(d.CurAllCount, 10);
}

TEST_F(AIBuildersTest, CanCallTurnsBackOnWhenASummonGoes) {
  EntityBase* m = MakeEntity(3001);
  ScriptAI ai;
  ai.SetEntity(m);
  EXPECT_FALSE(ai.GetCanCall(3001));  // no record
  EXPECT_EQ(ai.GetCallCount(3001), 0);
  ai.InitCallData(3001, 3, 10, 2, 1, 3);
  for (int i = 0; i < 3; ++i) ai.AddCallCount(3001);
  EXPECT_FALSE(ai.GetCanCall(3001));
  ai.RemoveCall(3001, engine::Vector3());
  EXPECT_TRUE(ai.GetCanCall(3001));
  EXPECT_EQ(ai.GetAliveCount(3001), 2);
  // Updating the record keeps its counters.
  ai.InitCallData(3001, 5, 10, 2, 1, 3);
  EXPECT_EQ(ai.GetAliveCount(3001), 2);
  EXPECT_EQ(ai.GetCallList().at(3001).CurAllCount, 3);
}

TEST_F(AIBuildersTest, OnlyAStandingSummonFreesItsGridCell) {
  MapCreator& map = MakeOpenRoom();
  const engine::Vector3 standing(2, 0, 3), moving(4, 0, 4);
  for (const engine::Vector3 p : {standing, moving}) {
    const auto c = map.GetRoomXY(p);
    map.mCallRect.Set(c.x, c.y, 1);
  }
  auto taken = [&](engine::Vector3 p) {
    const auto c = map.GetRoomXY(p);
    return map.mCallRect.At(c.x, c.y) != 0;
  };
  ScriptAI ai;
  ai.SetEntity(MakeEntity(3001));
  ai.InitCallData(3005, 3, 10, 1, 1, 2);
  ai.InitCallData(3001, 3, 10, 1, 1, 2);
  ai.RemoveCall(3005, standing);  // 3005 has speed 0
  ai.RemoveCall(3001, moving);
  EXPECT_FALSE(taken(standing));
  EXPECT_TRUE(taken(moving));
}

TEST_F(AIBuildersTest, TheSummonSpotSearchGivesUpInARoomWithoutFreeCells) {
  // Every cell of the room is stone.
  MapCreator& map = MakeOpenRoom();
  TMXGoodsData stone;
  stone.ParentType = TMXGoodsParentType::Obstacle_GroundUp;
  map.TmxGoodsList.Reset(map.width, map.height, stone);
  ScriptAI ai;
  ai.SetEntity(MakeEntity(3001));
  ai.InitCallData(3001, 3, 10, 1, 1, 2);
  engine::Vector3 spot;
  EXPECT_FALSE(ai.GetRandomCall(3001, ai.GetCallList().at(3001), spot));
  EXPECT_EQ(Reports("no free summon spot"), 1);
  // Then summon-by-attack appends nothing.
  ai.AddActionAddCall(3001, 1050);
  EXPECT_TRUE(ai.GetActionList().empty());
}

TEST_F(AIBuildersTest, SummonByAttackCountsTurnsAndAttacks) {
  MakeOpenRoom();
  ScriptAI ai;
  ai.SetEntity(MakeEntity(3001));
  ai.AddActionAddCall(3001, 1050);  // no record: nothing
  EXPECT_TRUE(ai.GetActionList().empty());
  ai.InitCallData(3001, 3, 10, 1, 1, 2);
  ai.AddActionAddCall(3001, 1050);
  // A bare entity is no monster: the count and the attack, without the turn.
  ASSERT_EQ(ai.GetActionList().size(), 2u);
  EXPECT_NE(dynamic_cast<AIBase::ActionAttack*>(ai.GetActionList()[1].get()), nullptr);
}

TEST_F(AIBuildersTest, ABatchCountsOnlyTheSummonsThatWereMade) {
  // A summon whose monster has no template is asked for but never made (no
  // test makes 3004 summonable); 3005 stands on the summon grid.
  struct Case {
    int32_t id;
    int made;
  } cases[] = {{3004, 0}, {3005, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MapCreator& map = MakeOpenRoom();
    if (c.made > 0) Summonable({c.id});
    const int shown = Shown("Effect/Test/Fx3100008");
    const size_t before = Made().size();
    ScriptAI ai;
    ai.SetEntity(MakeEntity(3001));
    ai.InitCallData(c.id, 3, 10, 3, 1, 2);
    ai.Call({c.id});
    const std::vector<EntityMonsterBase*> made = Made();
    ASSERT_EQ(made.size(), before + static_cast<size_t>(c.made));
    for (size_t k = before; k < made.size(); ++k) {
      EXPECT_EQ(made[k]->ClassID, c.id);
      EXPECT_TRUE(made[k]->bCall);
      // Each on its own cell of the summon grid, held for it.
      const Cell at = map.GetRoomXY(made[k]->position());
      EXPECT_EQ(map.mCallRect.At(at.x, at.y), 1);
    }
    // Each summon asked for shows its effect on its spot.
    EXPECT_EQ(Shown("Effect/Test/Fx3100008") - shown, 3);
    EXPECT_EQ(ai.GetAliveCount(c.id), c.made);
    // Three may be alive at once.
    EXPECT_EQ(ai.GetCanCall(c.id), c.made < 3);
  }
}

TEST_F(AIBuildersTest, SplittingPlacesChildrenAndPushesThemRoundTheParent) {
  struct Case {
    int32_t count;
    std::vector<float> angles;  // empty: no push
  } cases[] = {{1, {}}, {2, {-180, 0}}, {3, {-180, -60, 60}}, {4, {-180, -90, 0, 90}}};
  MakeOpenRoom();
  Summonable({3001});
  // The battle's entity list, which a parent leaves as it splits.
  engine::Ref<engine::GameObject> battle = engine::GameObject::Create("entities");
  auto* entities = battle->AddComponent<EntityManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EntityBase* parent = MakeEntity(3001, 2, 3);
    parent->SetDivideID("group7");
    entities->Add(parent);
    int removed = 0;
    parent->Event_DeInit.Add(engine::Callback<void()>(parent, "deinit", [&removed] { ++removed; }));
    ScriptAI ai;
    ai.SetEntity(parent);
    const size_t before = Made().size();
    ai.Divide(3001, c.count, false);
    // The battle's entity list took the parent out (its life ended).
    EXPECT_EQ(removed, 1);
    const std::vector<EntityMonsterBase*> all = Made();
    const std::vector<EntityMonsterBase*> children(all.begin() + static_cast<long>(before), all.end());
    ASSERT_EQ(children.size(), static_cast<size_t>(c.count));
    for (size_t k = 0; k < children.size(); ++k) {
      EXPECT_EQ(children[k]->ClassID, 3001);
      EXPECT_TRUE(children[k]->bDivide);
      EXPECT_EQ(children[k]->DivideID(), "group7");
      const engine::Vector3 push = children[k]->dividemove;
      if (c.angles.empty()) {
        EXPECT_EQ(push, engine::Vector3());
      } else {
        // One unit round the parent, ending on the room cell it reaches.
        const float r = c.angles[k] * 0.017453292f;
        const engine::Vector3 here = children[k]->position();
        const engine::Vector3 pushed = here + engine::Vector3(std::cos(r), 0, std::sin(r));
        MapCreator* map = ReleaseManager::CurrentMap();
        ASSERT_NE(map, nullptr);
        const engine::Vector3 expected = map->GetWorldPosition(map->GetRoomXYInside(pushed)) - here;
        EXPECT_NEAR(push.x, expected.x, 1e-3) << k;
        EXPECT_NEAR(push.z, expected.z, 1e-3) << k;
      }
    }
  }
}

TEST_F(AIBuildersTest, TheSummoningSequenceSplitsTheCallAnimationAroundTheSummon) {
  MakeOpenRoom();
  Summonable({3001});
  EntityBase* m = MakeEntity(3001);
  Anim(m)->callTime = 1.0f;
  const float start = Updater::AliveTime();
  ScriptAI* ai = Script(m, [](ScriptAI& a) {
    a.InitCallData(3001, 1, 5, 1, 1, 2);
    a.AddAction(a.GetActionCall(3001));
  });
  Steps(35);
  ASSERT_EQ(summoned.size(), 1u);
  EXPECT_NEAR(summoned[0].at - start, 0.43f, 0.04f);  // 0.4 of the clip after the event
  EXPECT_EQ(Count("event Call"), 1);
  EXPECT_EQ(ai->GetAliveCount(3001), 1);
}

}  // namespace
}  // namespace aitest
