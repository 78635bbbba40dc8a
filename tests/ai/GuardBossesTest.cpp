// The bosses 5010 to 5012 in a fixture room: the sprinter's and the caster's
// offered steps, and the guard waves of the shielded boss: when a wave comes,
// how big it is, where its guards stand and when the shield lifts, also when
// a guard cannot be made, leaves without dying or outlives the AI.
#include <cmath>
#include <set>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/bosses/AIBosses5010To5012.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"

namespace aitest {
namespace {

using AIProperties::Comps::AIProperty5011;

class GuardBossesTest : public BossRunTest {
 protected:
  // The boss with 1000 HP at the given share, its guard AI started.
  AI5012* StartGuarded(int64_t hp) {
    boss = MakeEntity(5012, 3, 0);
    boss->m_EntityData->MaxHP = 1000;
    boss->m_EntityData->CurrentHP = hp;
    auto ai = Run("AI5012", boss);
    auto* raw = static_cast<AI5012*>(ai.get());
    owned.push_back(std::move(ai));
    return raw;
  }
  // Steps until the wave is out or the bound passes.
  static void UntilGuards(AI5012& ai, size_t n, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps && ai.mosntersList.size() < n; ++i) Steps(1);
  }
  static void Kill(EntityBase* guard) { guard->ChangeHP(nullptr, -1000000); }
  bool Invincible() const { return boss->m_EntityData->GetInvincible(); }
  void TearDown() override {
    for (auto& ai : owned) ai->DeInit();
    owned.clear();
    BossRunTest::TearDown();
  }

  EntityBase* boss = nullptr;
  std::vector<std::unique_ptr<AIBase>> owned;
};

TEST_F(GuardBossesTest, TheSprinterAndTheCasterPlayTheirOfferedSteps) {
  struct Case {
    const char* name;
    std::function<AIBase*(EntityBase*)> start;
    std::vector<std::string> lap;
  };
  const std::string sprint = Mv("AIMove1313"), away = Mv("AIMoveKeepAway");
  const Case cases[] = {
      {"three sprints",
       [this](EntityBase* m) { return Using<AI5010>(m, [](AI5010& b) { return b.Attack01(); }); },
       {sprint, sprint, sprint}},
      {"dash",
       [this](EntityBase* m) { return Using<AI5010>(m, [](AI5010& b) { return b.Attack02(); }); },
       {Mv("AIMove1314")}},
      {"keep-away volley",
       [this](EntityBase* m) {
         m->gameObject()->AddComponent<AIProperty5011>()->skillId1 = 5339;
         return Using<AI5011>(m, [](AI5011& b) { return b.Attack01(); });
       },
       {Wp(5339), away, Wp(5339), away, Wp(5339)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopAll();
    Record().clear();
    AIBase* ai = c.start(MakeEntity(5010));
    MarkLaps(*ai);
    const auto laps = RunLaps(3);
    ASSERT_GE(laps.size(), 3u);
    for (const auto& lap : laps) EXPECT_EQ(lap, c.lap);
    if (c.lap.front() == sprint) {
      // The sprints set their clips and put the skill clip back at the end.
      EXPECT_GE(Count("string Skill=Skill01_01"), 3 * static_cast<int>(laps.size()));
      EXPECT_GE(Count("string Skill="), static_cast<int>(laps.size()));
    }
  }
}

TEST_F(GuardBossesTest, TheTrailFlagIsUpOnlyWhileASprintRuns) {
  AI5010* ai = Using<AI5010>(MakeEntity(5010), [](AI5010& b) { return b.Attack01New(); });
  MarkLaps(*ai);
  // Each recorded sprint lasts 0.5 s and the 0.7 s pauses come between them.
  float up = 0;
  float last = Zek::Util::Updater::AliveTime();
  for (int i = 0; i < 3000 && Laps(Acts()).size() < 1; ++i) {
    const bool flag = ai->isCreateMucus;
    Steps(1);
    const float now = Zek::Util::Updater::AliveTime();
    if (flag) up += now - last;
    last = now;
  }
  EXPECT_NEAR(up, 1.5f, 0.15f);
  EXPECT_FALSE(ai->isCreateMucus);
}

TEST_F(GuardBossesTest, AWaveComesForEach30PercentLostAndTheShieldHoldsUntilItsLastGuard) {
  Summonable({3036, 3037});
  struct Case {
    bool flag;
    size_t guards;
  };
  for (const Case c : {Case{false, 4}, Case{true, 8}}) {
    SCOPED_TRACE(c.flag ? "flag set" : "flag clear");
    DDALogic::IsBossAI = c.flag;
    AI5012* ai = StartGuarded(1000);
    boss->m_EntityData->CurrentHP = 750;
    Steps(400);  // more than a lap: 25 % lost, nothing comes
    EXPECT_TRUE(ai->mosntersList.empty());
    EXPECT_FALSE(Invincible());
    boss->m_EntityData->CurrentHP = 690;
    UntilGuards(*ai, 1);
    ASSERT_EQ(ai->mosntersList.size(), c.guards);
    EXPECT_EQ(ai->spawnCount, static_cast<int32_t>(c.guards));
    EXPECT_TRUE(Invincible());
    EXPECT_EQ(Shown("Effect/Test/Fx1008012"), 1);
    // Where they stand: 3036 1 to 5 from the origin, 3037 5 to 7.
    for (const auto& r : ai->mosntersList) {
      const engine::Vector3 p = r.Get()->position();
      const float d = std::sqrt(p.x * p.x + p.z * p.z);
      if (r.Get()->ClassID == 3036) {
        EXPECT_GE(d, 0.99f);
        EXPECT_LE(d, 5.01f);
      } else {
        EXPECT_GE(d, 4.99f);
        EXPECT_LE(d, 7.01f);
      }
    }
    std::vector<EntityBase*> guards;
    for (const auto& r : ai->mosntersList) guards.push_back(r.Get());
    for (size_t i = 0; i < guards.size(); ++i) {
      EXPECT_TRUE(Invincible());
      Kill(guards[i]);
    }
    EXPECT_FALSE(Invincible());
    EXPECT_EQ(Shown("Effect/Test/Fx1008012"), 0);
    EXPECT_TRUE(ai->mosntersList.empty());
    owned.back()->DeInit();
    owned.clear();
    StopAll();
  }
}

TEST_F(GuardBossesTest, ALossWhileGuardsLiveWaitsAndBringsNoLaterWave) {
  Summonable({3036, 3037});
  AI5012* ai = StartGuarded(1000);
  boss->m_EntityData->CurrentHP = 650;
  UntilGuards(*ai, 4);
  ASSERT_EQ(ai->mosntersList.size(), 4u);
  const size_t made = summoned.size();
  boss->m_EntityData->CurrentHP = 300;  // 35 % more, guards still out
  Steps(400);
  EXPECT_FLOAT_EQ(ai->lastHpPercent, 0.3f);
  for (const auto& r : std::vector<engine::Ref<EntityBase>>(ai->mosntersList)) Kill(r.Get());
  Steps(400);
  EXPECT_EQ(summoned.size(), made);  // no wave for that loss
  EXPECT_FALSE(Invincible());
}

TEST_F(GuardBossesTest, TheShieldNeverOutlastsItsGuardsOrTheAI) {
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
    // What happens to the wave: every made guard dies, one leaves without
    // dying, or the AI ends while they live.
    enum { AllDie, OneLeaves, AIEnds } end;
    size_t made;
  };
  const Case cases[] = {
      {"a guard cannot be made", {3036, 3036, 3999, 3999}, Case::AllDie, 2},
      {"a guard is taken away", {3036, 3036, 3037, 3037}, Case::OneLeaves, 4},
      {"the AI ends first", {3036, 3036, 3037, 3037}, Case::AIEnds, 4},
  };
  Summonable({3036, 3037});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AI5012* ai = StartGuarded(1000);
    ai->ids = c.ids;
    boss->m_EntityData->CurrentHP = 600;
    UntilGuards(*ai, c.made);
    Steps(10);
    ASSERT_EQ(ai->mosntersList.size(), c.made);
    EXPECT_TRUE(Invincible());
    std::vector<EntityBase*> guards;
    for (const auto& r : ai->mosntersList) guards.push_back(r.Get());
    if (c.end == Case::AIEnds) {
      owned.back()->DeInit();
      EXPECT_FALSE(Invincible());
      for (EntityBase* g : guards) Kill(g);  // after the AI: changes nothing
      EXPECT_FALSE(Invincible());
    } else {
      if (c.end == Case::OneLeaves) {
        guards.front()->DeInit();
        guards.erase(guards.begin());
      }
      for (EntityBase* g : guards) Kill(g);
      EXPECT_FALSE(Invincible());
      owned.back()->DeInit();
    }
    EXPECT_EQ(boss->m_EntityData->InvincibleCount, 0);
    owned.clear();
  }
  EXPECT_EQ(Reports("guard 3999 could not be made"), 1);
}

TEST_F(GuardBossesTest, BossesWhoseIdHasNoRowStandWithOneReportPerIdWhileOthersAct) {
  Summonable({3036, 3037});
  std::vector<std::unique_ptr<AIBase>> lost;
  for (const char* cls : {"AI5012", "AI5008", "AI5017"}) {
    EntityBase* e = MakeEntity(5999, 1, 1);  // no character row
    lost.push_back(Run(cls, e));
    EXPECT_TRUE(lost.back()->GetActionList().empty()) << cls;
  }
  AI5012* acting = StartGuarded(500);
  UntilGuards(*acting, 4);
  EXPECT_EQ(acting->mosntersList.size(), 4u);
  EXPECT_EQ(Reports("entity 5999 has no character row"), 1);
  for (auto& ai : lost) ai->DeInit();
}

}  // namespace
}  // namespace aitest
