// The skill event messages: every message reports its class name as its
// event name; a before message is rewritten by its listeners (latest
// registration first) and read back by its sender for that volley only; a
// marker lets only the first copy hook; the removal message comes after the
// buff was undone, one per keyed buff, in the order of removal.
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "framework/events/EventCenter.h"
#include "skills/messages/SkillMessages.h"

namespace skilltest {
namespace {
// The message classes by their own names, in this file only (a nested
// namespace, so that the names stay out of the other skill tests).
namespace messages_test {

using namespace GameEvents::Msgs;
using GameEvents::EventCenter;

using SkillMessagesTest = SkillsTest;

TEST_F(SkillMessagesTest, EachMessageIsNamedAfterItsClass) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {MsgOnRemoveBuff().EventName(), "MsgOnRemoveBuff"},
      {MsgOnSkillBeforeFireBall().EventName(), "MsgOnSkillBeforeFireBall"},
      {MsgOnSkillAfterFireBall().EventName(), "MsgOnSkillAfterFireBall"},
      {MsgOnSkillBeforeFireBallMagma().EventName(), "MsgOnSkillBeforeFireBallMagma"},
      {MsgOnSkillBeforeIceBall().EventName(), "MsgOnSkillBeforeIceBall"},
      {MsgOnSkillAfterIceBall().EventName(), "MsgOnSkillAfterIceBall"},
      {MsgOnSkillIceBallHitEnemy().EventName(), "MsgOnSkillIceBallHitEnemy"},
      {MsgOnSkillBeforePoison().EventName(), "MsgOnSkillBeforePoison"},
      {MsgOnSkillAfterPoison().EventName(), "MsgOnSkillAfterPoison"},
      {MsgOnSkillBeforePoisonArea().EventName(), "MsgOnSkillBeforePoisonArea"},
      {MsgOnSkillBeforeThunderBall().EventName(), "MsgOnSkillBeforeThunderBall"},
      {MsgOnSkillBeforeThunderSplitBall().EventName(), "MsgOnSkillBeforeThunderSplitBall"},
      {MsgOnSkillThunderBallBeforeHitEnemy().EventName(), "MsgOnSkillThunderBallBeforeHitEnemy"},
      {MsgOnSkillExtraNum().EventName(), "MsgOnSkillExtraNum"},
      {MsgOnBeforeSimpleFire3Bomb().EventName(), "MsgOnBeforeSimpleFire3Bomb"},
      {MsgOnSkillAlone2034().EventName(), "MsgOnSkillAlone2034"},
      {MsgOnSkillAlone2038().EventName(), "MsgOnSkillAlone2038"},
      {MsgOnSkillAlone2040().EventName(), "MsgOnSkillAlone2040"},
      {MsgOnSkillAlone2042().EventName(), "MsgOnSkillAlone2042"},
      {MsgOnSkillAlone2043().EventName(), "MsgOnSkillAlone2043"},
      {MsgOnSkillAlone2044().EventName(), "MsgOnSkillAlone2044"},
      {MsgOnSkillAlone2045().EventName(), "MsgOnSkillAlone2045"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);
}

// Two upgrades of a volley, each changing its own fields.
struct BiggerBalls {
  void On(MsgOnSkillBeforeFireBall& m) {
    order.push_back("bigger");
    m.scale = 1.5f;
    m.damageMul *= 2;
  }
  std::vector<std::string>& order;
};
struct MoreBalls {
  void On(MsgOnSkillBeforeFireBall& m) {
    order.push_back("more");
    m.bulletCount = 3;
    m.damageMul += 1;  // sees the other listener's change when it comes later
  }
  std::vector<std::string>& order;
};

// The sender's volley: fills its own values, dispatches, uses what came back.
MsgOnSkillBeforeFireBall Volley() {
  MsgOnSkillBeforeFireBall m;
  m.bulletId = 5473;
  m.bulletCount = 1;
  m.scale = 1;
  m.crit = 0.1f;
  m.damageMul = 1;
  EventCenter::Dispatch(m);
  return m;
}

TEST_F(SkillMessagesTest, BeforeMessagesAreRewrittenLatestListenerFirstForOneVolley) {
  std::vector<std::string> order;
  BiggerBalls bigger{order};
  MoreBalls more{order};
  const auto biggerCb = engine::Callback<void(MsgOnSkillBeforeFireBall&)>(&bigger, &BiggerBalls::On);
  const auto moreCb = engine::Callback<void(MsgOnSkillBeforeFireBall&)>(&more, &MoreBalls::On);
  EventCenter::AddEventListener<MsgOnSkillBeforeFireBall>("MsgOnSkillBeforeFireBall", biggerCb);
  EventCenter::AddEventListener<MsgOnSkillBeforeFireBall>("MsgOnSkillBeforeFireBall", moreCb);

  const MsgOnSkillBeforeFireBall first = Volley();
  EXPECT_EQ(order, (std::vector<std::string>{"more", "bigger"}));
  EXPECT_EQ(first.bulletId, 5473);
  EXPECT_EQ(first.bulletCount, 3);
  EXPECT_FLOAT_EQ(first.scale, 1.5f);
  EXPECT_FLOAT_EQ(first.crit, 0.1f);
  EXPECT_FLOAT_EQ(first.damageMul, 4.0f);  // (1 + 1) x 2

  // Uninstalling the more-balls upgrade: the next volley is back to one ball.
  EventCenter::RemoveEventListener<MsgOnSkillBeforeFireBall>("MsgOnSkillBeforeFireBall", moreCb);
  const MsgOnSkillBeforeFireBall second = Volley();
  EXPECT_EQ(second.bulletCount, 1);
  EXPECT_FLOAT_EQ(second.damageMul, 2.0f);
  EventCenter::RemoveEventListener<MsgOnSkillBeforeFireBall>("MsgOnSkillBeforeFireBall", biggerCb);
  EXPECT_EQ(Volley().bulletCount, 1);
}

struct MarkerSkill {
  void Install() {
    if (EventCenter::HasEventListener(MsgOnSkillAlone2038::kEventName)) return;
    EventCenter::AddEventListener<MsgOnSkillAlone2038>(
        MsgOnSkillAlone2038::kEventName, engine::Callback<void(MsgOnSkillAlone2038&)>(this, &MarkerSkill::Mark));
    hooked = true;
  }
  void Uninstall() {
    EventCenter::RemoveEventListener<MsgOnSkillAlone2038>(
        MsgOnSkillAlone2038::kEventName, engine::Callback<void(MsgOnSkillAlone2038&)>(this, &MarkerSkill::Mark));
  }
  void Mark(MsgOnSkillAlone2038&) {}
  bool hooked = false;
};

TEST_F(SkillMessagesTest, AMarkerLetsOnlyTheFirstCopyHook) {
  MarkerSkill first, second;
  first.Install();
  second.Install();
  EXPECT_TRUE(first.hooked);
  EXPECT_FALSE(second.hooked);
  second.Uninstall();  // removing a handler never added changes nothing
  EXPECT_EQ(EventCenter::HandlerCount(MsgOnSkillAlone2038::kEventName), 1u);
}

struct RemovalWatch {
  void On(MsgOnRemoveBuff& m) {
    seen.push_back(m.buffId);
    attackWhenSeen.push_back(m.entity->m_EntityData->attribute->AttackValue.ValueCount());
  }
  std::vector<int32_t> seen;
  std::vector<int64_t> attackWhenSeen;
};

TEST_F(SkillMessagesTest, RemovalMessagesFollowTheUndoInTheOrderOfRemoval) {
  RemovalWatch watch;
  EventCenter::AddEventListener<MsgOnRemoveBuff>("MsgOnRemoveBuff",
                                                 engine::Callback<void(MsgOnRemoveBuff&)>(&watch, &RemovalWatch::On));
  EntityBase* e = Make();
  const int64_t attack = e->m_EntityData->attribute->AttackValue.ValueCount();
  Send(e, 102);  // Attack + 5, 3 s
  Send(e, 110);  // 1 s
  Send(e, 109);  // 1 s
  Send(e, 103);  // independent: no message
  Remove(e, 102);
  StepSeconds(1.05f);
  Remove(e, 102);  // gone: no second message
  EXPECT_EQ(watch.seen, (std::vector<int32_t>{102, 109, 110}));
  EXPECT_EQ(watch.attackWhenSeen.front(), attack + 7);  // 102's bonus already taken back
}

}  // namespace messages_test
}  // namespace
}  // namespace skilltest
