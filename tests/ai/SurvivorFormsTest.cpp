// The survivor forms of the soldiers in a fixture room with the game's own
// moves: crowd chasers show themselves and stay on their endless crowd move,
// forms of plain soldiers have no opening, and the death, split and trail
// hooks leave what they should where they should.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "AIFixture.h"
#include "ai/AIBase.h"
#include "ai/SurvivorPatterns.h"
#include "ai/survivor/AISurvivorShooters.h"
#include "ai_moves/AIMoveInSurvivorBase.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"

namespace aitest {
namespace {

class SurvivorFormsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    MakeOpenRoom();
  }
  std::unique_ptr<AIBase> Run(const std::string& cls, EntityBase* m) {
    auto ai = AIBase::Registry::Instance().Create(cls);
    EXPECT_NE(ai, nullptr) << cls;
    ai->SetEntity(m);
    ai->Init(false);
    return ai;
  }
  int Count(int32_t id) {
    Watch();
    int n = 0;
    for (const Fired& f : fired) n += f.id == id ? 1 : 0;
    return n;
  }
};

TEST_F(SurvivorFormsTest, CrowdChasersShowThemselvesAndNeverLeaveTheirCrowdMove) {
  // The forms that are another class's "same as" play on that class's row.
  const std::vector<std::pair<const char*, int32_t>> forms = {
      {"AISurvivor3401", 3401}, {"AISurvivor3002", 3002}, {"AISurvivor3403", 3401}, {"AISurvivor3421", 3401},
      {"AISurvivor3501", 3501}, {"AISurvivor3405", 3405}, {"AISurvivor3502", 3502}, {"AISurvivor3503", 3503},
      {"AISurvivor3414", 3503}, {"AISurvivor3504", 3504}, {"AISurvivor3513", 3513}, {"AISurvivor3415", 3513},
      {"AISurvivor3514", 3514}, {"AISurvivor3524", 3524}};
  for (const auto& [cls, id] : forms) {
    SCOPED_TRACE(cls);
    StopAll();
    EntityBase* m = MakeEntity(id, 0, -6);
    m->SetFindable(false);
    auto ai = Run(cls, m);
    Steps(60 * 12);
    EXPECT_TRUE(m->IsFindable());
    EXPECT_EQ(ai->GetActionList().size(), 2u);
    EXPECT_EQ(ai->GetActionIndex(), 1);
    ASSERT_NE(m->survivorMoveAction, nullptr);
    EXPECT_FALSE(m->survivorMoveAction->Ended());
    ai->DeInit();
  }
  EXPECT_EQ(Reports("no move class"), 0);
}

TEST_F(SurvivorFormsTest, AFormOfAPlainSoldierDoesNotShowAHiddenMonster) {
  EntityBase* m = MakeEntity(3008, 0, -6);
  m->SetFindable(false);
  auto ai = Run("AISurvivor3008", m);
  Steps(60 * 3);
  EXPECT_FALSE(m->IsFindable());
  ASSERT_NE(m->survivorMoveAction, nullptr);
  EXPECT_FALSE(m->survivorMoveAction->Ended());
  ai->DeInit();
}

TEST_F(SurvivorFormsTest, DeathHooksLeaveTheirMonstersAndBullets) {
  struct Case {
    const char* cls;
    int32_t id;
    int32_t spawned;                               // monster left behind, 0 for none
    std::vector<std::pair<int32_t, int>> bullets;  // id and how many
  };
  Summonable({3001, 3401, 3501});
  const std::vector<Case> cases = {
      {"AISurvivor3405", 3405, 3401, {}},
      {"AISurvivor3502", 3502, 3501, {}},
      {"AISurvivor3021", 3021, 3001, {}},
      {"AISurvivor3503", 3503, 0, {{5430, 1}, {1232, 0}}},
      {"AISurvivor3513", 3513, 0, {{1230, 1}, {1236, 6}}},
      {"AISurvivor3514", 3514, 0, {{1331, 1}}},
      {"AISurvivor3017", 3017, 0, {{1230, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    StopAll();
    Watch();
    fired.clear();
    const size_t madeBefore = Made().size();
    EntityBase* m = MakeEntity(c.id, 2, -3);
    auto ai = Run(c.cls, m);
    Steps(10);
    ai->DeadBefore();
    Steps(2);
    const auto made = Made();
    if (c.spawned != 0) {
      ASSERT_EQ(made.size(), madeBefore + 1);
      EXPECT_EQ(made.back()->ClassID, c.spawned);
      EXPECT_NEAR(made.back()->position().x, 2, 0.01f);
      EXPECT_NEAR(made.back()->position().z, -3, 0.01f);
    } else {
      EXPECT_EQ(made.size(), madeBefore);
    }
    for (const auto& [id, n] : c.bullets) EXPECT_EQ(Count(id), n) << "bullet " << id;
    ai->DeInit();
  }
}

TEST_F(SurvivorFormsTest, TheTrailIsLaidEverySevenUnitsWalkedAndTheBurstOnlyAtDeath) {
  EntityBase* m = MakeEntity(3503, 0, -6);
  auto ai = Run("AISurvivor3503", m);
  Steps(60 * 2);
  m->SetPosition(m->position());  // standing still
  EXPECT_EQ(Count(5431), 0);
  m->SetPosition(engine::Vector3(7.5f, 0, -6));
  Steps(12);
  EXPECT_EQ(Count(5431), 1);
  ai->DeInit();

  EntityBase* b = MakeEntity(3513, 0, -6);
  auto burst = Run("AISurvivor3513", b);
  Steps(30);
  b->m_EntityData->CurrentHP = b->m_EntityData->MaxHP / 2;
  b->Event_OnHitted.Invoke();
  Steps(5);
  EXPECT_EQ(Count(1236), 0);
  burst->DeInit();
}

}  // namespace
}  // namespace aitest

namespace aitest {
namespace {

TEST_F(SurvivorFormsTest, TheKeepAwayShooterFiresOnItsOwnTimer) {
  EntityBase* m = MakeEntity(3508, 0, -3);
  auto ai = Run("AISurvivor3508", m);
  std::vector<float> shots;
  const float start = Zek::Util::Updater::AliveTime();
  for (int i = 0; i < 60 * 20; ++i) {
    Steps(1);
    Watch();
    for (const Fired& f : fired)
      if (f.id == 1002) shots.push_back(f.at - start);
    fired.clear();
  }
  ASSERT_GE(shots.size(), 3u);
  EXPECT_GE(shots[0], 5.5f);
  EXPECT_LE(shots[0], 6.6f);
  for (size_t k = 1; k < shots.size(); ++k) {
    EXPECT_GE(shots[k] - shots[k - 1], 3.5f);
    EXPECT_LE(shots[k] - shots[k - 1], 4.6f);
  }
  ai->DeInit();
}

TEST_F(SurvivorFormsTest, TheSummonerAlternatesSummonsAndPlacesThemRoundTheCentre) {
  Summonable({3402});
  MakeBattle()->Entity().SetSelf(hero);
  hero->SetPosition(engine::Vector3(3, 0, 3));
  EntityBase* m = MakeEntity(3525, 0, 0);
  auto ai = Run("AISurvivor3525", m);
  auto* s = static_cast<AISurvivor3525*>(ai.get());
  // Built with the flag set: the first lap within reach summons, the next
  // walks, and so on.
  std::vector<bool> walks;
  for (int k = 0; k < 4; ++k) walks.push_back(s->CheckIsInCD());
  EXPECT_EQ(walks, (std::vector<bool>{false, true, false, true}));
  const size_t before = Made().size();
  s->Summon();
  const auto made = Made();
  ASSERT_EQ(made.size(), before + 6);
  for (size_t k = before; k < made.size(); ++k) {
    const engine::Vector3 p = made[k]->position();
    EXPECT_LE(std::sqrt(p.x * p.x + p.z * p.z), 8.01f);
  }
  ai->DeInit();
}

}  // namespace
}  // namespace aitest

namespace aitest {
namespace {

TEST_F(SurvivorFormsTest, TheFanFliesFortyFiveDegreesApartAboutWhereTheHeroWasWarned) {
  MakeBattle()->Entity().SetSelf(hero);
  hero->SetPosition(engine::Vector3(5, 0, 0));  // heading 90 from the origin
  EntityBase* m = MakeEntity(3525, 0, 0);
  auto ai = Run("AISurvivor3521", m);
  auto* s = static_cast<AISurvivor3521*>(ai.get());
  Watch();
  fired.clear();
  s->Warn();
  hero->SetPosition(engine::Vector3(0, 0, 5));  // the hero moves before the shots
  s->Fire();
  Watch();
  std::vector<float> headings;
  for (const Fired& f : fired)
    if (f.id == 5450) headings.push_back(f.heading);
  std::sort(headings.begin(), headings.end());
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_NEAR(headings[0], 67.5f, 0.05f);
  EXPECT_NEAR(headings[1], 112.5f, 0.05f);
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
