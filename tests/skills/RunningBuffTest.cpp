// The running buff: its time window (whole-second delay, ice on a boss),
// the 0.08 s throttle of its ticks with catch-up, the amount of each hit
// type and the source's element bonus, stuns counted across buffs, element
// looks, and the services skills use to retune a running buff.
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "skills/BuffCtrl.h"

namespace skilltest {
namespace {

using RunningBuffTest = SkillsTest;

TEST_F(RunningBuffTest, TimeWindowTakesTheDelayInWholeSecondsAndHalvesIceOnBosses) {
  EntityBase* e = Make();
  const int64_t count = e->m_EntityData->attribute->AttackValue.ValueCount();
  const float t0 = Now();
  Send(e, 107);  // Time 3000, Delay_time 1, a hit every 0.1 s
  BuffAloneBase* b = Buffs(e)->GetBuff(107);
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->startTime, t0 + 1.0f);
  EXPECT_FLOAT_EQ(b->endTime, t0 + 4.0f);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), count + 50);  // at once
  StepSeconds(0.95f);
  EXPECT_TRUE(hits.empty());
  StepSeconds(0.2f);
  EXPECT_FALSE(hits.empty());

  struct Case {
    int32_t charId;
    float duration;
  };
  for (const Case c : {Case{5018, 2.0f}, Case{3002, 4.0f}}) {
    EntityBase* target = Make(c.charId);
    Send(target, 108);  // ice, Time 4000
    EXPECT_FLOAT_EQ(Buffs(target)->GetBuff(108)->endTime, Now() + c.duration) << c.charId;
  }
}

TEST_F(RunningBuffTest, TicksComeAtMostOncePerThrottleAndLateEffectsCatchUp) {
  EntityBase* e = Make();
  Send(e, 111);  // fires on every effective tick
  std::vector<int> frames;
  for (int frame = 1; frame <= 60; ++frame) {
    const size_t before = hits.size();
    Steps(1);
    if (hits.size() > before) frames.push_back(frame);
  }
  // 1/60 s frames: the timer passes 0.08 s on every fifth.
  ASSERT_EQ(frames.size(), 12u);
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 5 * static_cast<int>(i + 1));

  // Every 0.5 s a hit of 30, the first no earlier than 0.5 s after the add.
  EntityBase* f = Make();
  const float t0 = Now();
  Send(f, 112);
  std::vector<float> at;
  while (Now() < t0 + 3.05f) {
    const size_t before = hits.size();
    Steps(1);
    if (hits.size() > before && hits.back().target == f) at.push_back(Now() - t0);
  }
  ASSERT_EQ(at.size(), 6u);
  EXPECT_GE(at[0], 0.5f);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.5f, 0.09f);
  for (int64_t v : HitsOn(f)) EXPECT_EQ(v, -30);

  // A late effect catches up one interval per tick (107: 1 s delay, 0.1 s
  // period): ten tick-spaced firings follow the delay, not one lump.
  EntityBase* g = Make();
  Send(g, 107);
  StepSeconds(1.02f);
  Steps(1);
  const size_t first = HitsOn(g).size();
  EXPECT_LE(first, 1u);
  StepSeconds(0.17f);  // two more ticks
  EXPECT_EQ(HitsOn(g).size(), first + 2);
}

TEST_F(RunningBuffTest, EachHitTypeIsMeasuredAgainstItsOwnNumber) {
  EntityBase* source = Make(3002, 100);
  EntityBase* holder = Make(3002, 40);
  holder->m_EntityData->CurrentHP = 800;
  source->m_EntityData->CurrentHP = 600;
  const EntityData& s = *source->m_EntityData;
  const EntityData& h = *holder->m_EntityData;
  struct Case {
    int32_t id;
    const char* type;
    int64_t withSource;
    int64_t withoutSource;  // 1 for "nothing sent"
  };
  const Case cases[] = {
      {200, "FixedDamage", -25, -25},
      {201, "HPRecover", -25, -25},
      {202, "Attack%", -10, 1},
      {203, "SelfAttack%", -10, 1},
      {204, "AttackBase%", -10, 1},
      {205, "BodyHit%", -s.attribute->BodyHit.ValueLong() / 10, 1},
      {206, "SourceHP%", -60, 1},
      {207, "SourceHPMax%", -s.MaxHP / 10, 1},
      {208, "TargetHP%", -80, -80},
      {209, "TargetHPMax%", -h.MaxHP / 10, -h.MaxHP / 10},
      {210, "HPRecover%", -h.MaxHP / 10, -h.MaxHP / 10},
      {211, "HPRecoverBase%", -h.attribute->HPValue.ValueCount() / 10, -h.attribute->HPValue.ValueCount() / 10},
      {212, "Unknown", 1, 1},
  };
  // The hits land: each case starts from the same HP.
  const auto measured = [&] {
    holder->m_EntityData->CurrentHP = 800;
    source->m_EntityData->CurrentHP = 600;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    hits.clear();
    measured();
    Send(holder, c.id, source);
    if (c.withSource == 1) {
      EXPECT_TRUE(hits.empty());
    } else {
      ASSERT_EQ(hits.size(), 1u);
      EXPECT_EQ(hits[0].value, c.withSource);
      EXPECT_EQ(hits[0].source, source);
      EXPECT_EQ(hits[0].buffId, c.id);
    }
    hits.clear();
    measured();
    Send(holder, c.id);
    if (c.withoutSource == 1) {
      EXPECT_TRUE(hits.empty());
    } else {
      ASSERT_EQ(hits.size(), 1u);
      EXPECT_EQ(hits[0].value, c.withoutSource);
    }
  }

  // Fire: (amount - the source's fire add) x (1 + its fire add percent).
  source->m_EntityData->ExcuteAttributes("Att_Fire_Add", 5);
  source->m_EntityData->ExcuteAttributes("Att_Fire_Add%", 1000);
  hits.clear();
  Send(holder, 220, source);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].value, -33);
  EXPECT_EQ(hits[0].element, EElementType::eFire);

  // A heal of 5 % of the maximum HP each second.
  hits.clear();
  Send(holder, 118);
  StepSeconds(2.05f);
  EXPECT_EQ(HitsOn(holder), (std::vector<int64_t>{h.MaxHP / 20, h.MaxHP / 20}));
}

TEST_F(RunningBuffTest, StunsCountAcrossBuffsAndSkipBossesButFirstEffectsStillRun) {
  EntityBase* e = Make();
  e->m_EntityData->ExcuteAttributes("DizzyDelay", -3000);
  const int64_t count = e->m_EntityData->attribute->AttackValue.ValueCount();
  Send(e, 105);  // 2 s, shows look 4001
  EXPECT_TRUE(Buffs(e)->GetBuff(105)->GetbDizzyTrue());
  EXPECT_EQ(e->m_EntityData->DizzyCount, 1);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), count + 3);
  EXPECT_EQ(Live("Effect/Look"), 1);
  Send(e, 106);  // 4 s
  EXPECT_EQ(e->m_EntityData->DizzyCount, 2);
  StepSeconds(2.05f);
  EXPECT_EQ(e->m_EntityData->DizzyCount, 1);
  EXPECT_TRUE(e->m_EntityData->IsDizzy());
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), count);
  EXPECT_EQ(Live("Effect/Look"), 0);  // given back
  StepSeconds(2.0f);
  EXPECT_EQ(e->m_EntityData->DizzyCount, 0);

  EntityBase* boss = Make(5018);
  boss->m_EntityData->ExcuteAttributes("DizzyDelay", -3000);
  const int64_t bossCount = boss->m_EntityData->attribute->AttackValue.ValueCount();
  Send(boss, 119);
  EXPECT_EQ(boss->m_EntityData->DizzyCount, 0);
  EXPECT_EQ(Live("Effect/Look"), 0);
  EXPECT_EQ(boss->m_EntityData->attribute->AttackValue.ValueCount(), bossCount);
  EXPECT_EQ(HitsOn(boss), std::vector<int64_t>{-40});
}

struct ElementLog {
  void On(GameEvents::Msgs::MSGOnAfterAddElement& m) { types.push_back(m.Type); }
  std::vector<int32_t> types;
};

TEST_F(RunningBuffTest, FireAndIceLayTheirLookWhileTheyRunPoisonLaysNone) {
  ElementLog log;
  GameEvents::EventCenter::AddEventListener<GameEvents::Msgs::MSGOnAfterAddElement>(
      "MSGOnAfterAddElement", engine::Callback<void(GameEvents::Msgs::MSGOnAfterAddElement&)>(&log, &ElementLog::On));
  EntityBase* e = Make();
  SkillsTestBody* body = Body(e);
  ASSERT_NE(body, nullptr);
  Send(e, 109);  // fire, 1 s
  Send(e, 108);  // ice, 4 s
  Send(e, 110);  // poison, 1 s
  EXPECT_EQ(body->looks[EElementType::eFire], 1);
  EXPECT_EQ(body->looks[EElementType::eIce], 1);
  EXPECT_EQ(body->looks[EElementType::ePoison], 0);
  EXPECT_EQ(log.types, (std::vector<int32_t>{2, 3, 4}));
  StepSeconds(1.05f);
  EXPECT_EQ(body->looks[EElementType::eFire], 0);
  EXPECT_EQ(body->looks[EElementType::eIce], 1);
  StepSeconds(3.0f);
  EXPECT_EQ(body->looks[EElementType::eIce], 0);
}

TEST_F(RunningBuffTest, SkillsRetuneARunningBuff) {
  EntityBase* e = Make();
  Send(e, 112);  // a hit every 0.5 s
  BuffAloneBase* b = Buffs(e)->GetBuff(112);
  b->ExcuteBuffByIdx(0);  // the next tick after 0.01 s
  b->ExcuteBuffByIdx(5);  // past the list: nothing
  StepSeconds(0.1f);
  EXPECT_EQ(HitsOn(e).size(), 1u);
  b->SetBuffCheckFrequency(0.2f, "FixedDamage");
  b->AddBuffCheckFrequency(0.05f, "FixedDamage");
  b->SetBuffCheckFrequency(9.0f, "Check");  // no such effect
  EXPECT_FLOAT_EQ(b->mEffects[0].updatetime, 0.25f);
  const size_t before = HitsOn(e).size();
  StepSeconds(1.0f);
  EXPECT_GE(HitsOn(e).size(), before + 3);
}

}  // namespace
}  // namespace skilltest

namespace skilltest {

// Takes its holder's logic down from inside its own tick.
class BuffAlone122 : public BuffAloneBase {
 public:
  void OnBuffUpdate(float) override {
    if (m_Entity != nullptr) m_Entity->FakeDeInitLogic();
  }
};
SKILLS_REGISTER_CLASS(BuffAlone122);

namespace {

TEST_F(RunningBuffTest, ATickThatTakesItsHolderDownEndsEveryBuffOfIt) {
  EntityBase* e = Make();
  const int64_t count = e->m_EntityData->attribute->AttackValue.ValueCount();
  Send(e, 103);  // independent, Attack + 7
  Send(e, 102);  // keyed, Attack + 5
  Send(e, 122);  // takes the holder down at its first tick
  StepSeconds(0.2f);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), count);
  EXPECT_FALSE(e->getBuffType(102));
}

}  // namespace
}  // namespace skilltest
