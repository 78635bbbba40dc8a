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
#include "maps/RVOManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "skills/BuffCtrl.h"
#include "weapons/BulletBase.h"
#include "weapons/RedLineCtrl.h"

namespace aitest {
namespace {

// Runs survivor AIs in an open room and checks what they leave: the crowd move they stay on, the
// monsters they make and the bullets they fire. Run creates an AI by class name, binds it to its
// entity and then calls Init; the test owns the result and ends it with DeInit, except where
// dropping it is the point. Bullets are read by calling Watch and then looking through fired,
// which a test clears when it wants to count afresh. Later tests call single steps such as Warn
// and Fire directly, and a derived fixture adds a crowd agent and a frame-by-frame shot timer.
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
  // Calls Watch itself, so callers need not. The count covers everything in fired since it was
  // last cleared, not just the latest frames.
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
    // Hidden first, so that being findable at the end can only come from the AI's own opening.
    m->SetFindable(false);
    auto ai = Run(cls, m);
    Steps(60 * 12);
    EXPECT_TRUE(m->IsFindable());
    EXPECT_EQ(ai->GetActionList().size(), 2u);
    // Indexes start at 0, so 1 is the second and last action. Still being there after 12 seconds,
    // with the move not ended, shows that the list does not come round to the opening again.
    EXPECT_EQ(ai->GetActionIndex(), 1);
    ASSERT_NE(m->survivorMoveAction, nullptr);
    EXPECT_FALSE(m->survivorMoveAction->Ended());
    ai->DeInit();
  }
  EXPECT_EQ(Reports("no move class"), 0);
}

TEST_F(SurvivorFormsTest, AFormOfAPlainSoldierDoesNotShowAHiddenMonster) {
  EntityBase* m = MakeEntity(3008, 0, -6);
  // Starts hidden like the crowd chasers, but must stay so even though a crowd move is running:
  // the showing belongs to the opening, not to the move.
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
    // Taken before the test makes its own monster, which Made does not count: the size must be
    // unchanged after a death that spawns nothing and one higher after a death that spawns.
    const size_t madeBefore = Made().size();
    EntityBase* m = MakeEntity(c.id, 2, -3);
    auto ai = Run(c.cls, m);
    Steps(10);
    // The hook is called directly instead of draining the monster's health, so what appears comes
    // from the hook alone.
    ai->DeadBefore();
    Steps(2);
    const auto made = Made();
    if (c.spawned != 0) {
      ASSERT_EQ(made.size(), madeBefore + 1);
      EXPECT_EQ(made.back()->ClassID, c.spawned);
      // The monster stands at (2, -3), away from the origin, so a spawn left at a default position
      // would not match.
      EXPECT_NEAR(made.back()->position().x, 2, 0.01f);
      EXPECT_NEAR(made.back()->position().z, -3, 0.01f);
    } else {
      EXPECT_EQ(made.size(), madeBefore);
    }
    // A count of 0 is a real check: 3503 must leave one 5430 and no 1232. The spawning cases list
    // no bullets and so check none.
    for (const auto& [id, n] : c.bullets) EXPECT_EQ(Count(id), n) << "bullet " << id;
    ai->DeInit();
  }
}

TEST_F(SurvivorFormsTest, TheTrailIsLaidEverySevenUnitsWalkedAndTheBurstOnlyAtDeath) {
  EntityBase* m = MakeEntity(3503, 0, -6);
  auto ai = Run("AISurvivor3503", m);
  Steps(60 * 2);
  // Setting the same position again adds no distance, so no trail may follow.
  m->SetPosition(m->position());  // standing still
  EXPECT_EQ(Count(5431), 0);
  // A single jump of 7.5 units passes seven once and falls short of fourteen, so exactly one trail
  // bullet is due.
  m->SetPosition(engine::Vector3(7.5f, 0, -6));
  Steps(12);
  EXPECT_EQ(Count(5431), 1);
  ai->DeInit();

  EntityBase* b = MakeEntity(3513, 0, -6);
  auto burst = Run("AISurvivor3513", b);
  Steps(30);
  // Half the health and a hit event imitate a heavy blow without a death. DeadBefore is not called
  // in this part, so any 1236 here would mean that the burst answers to hits.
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
    // Cleared every frame, or each shot would be added to the list again on all later frames.
    fired.clear();
  }
  ASSERT_GE(shots.size(), 3u);
  // The first shot has a longer wait than the rest: 5.5 to 6.6 seconds, then gaps of 3.5 to 4.6.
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
  // The hero stands away from the origin, while the distances below are measured from the origin.
  hero->SetPosition(engine::Vector3(3, 0, 3));
  EntityBase* m = MakeEntity(3525, 0, 0);
  auto ai = Run("AISurvivor3525", m);
  auto* s = static_cast<AISurvivor3525*>(ai.get());
  // Built with the flag set: the first lap within reach summons, the next
  // walks, and so on.
  std::vector<bool> walks;
  // Each call flips the answer for the next one, so an extra call, even in a check, would shift
  // the whole pattern.
  for (int k = 0; k < 4; ++k) walks.push_back(s->CheckIsInCD());
  EXPECT_EQ(walks, (std::vector<bool>{false, true, false, true}));
  const size_t before = Made().size();
  s->Summon();
  const auto made = Made();
  ASSERT_EQ(made.size(), before + 6);
  for (size_t k = before; k < made.size(); ++k) {
    const engine::Vector3 p = made[k]->position();
    // The limit is eight units from the origin, with a hundredth for rounding.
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
  // Warn fixes the direction and Fire uses it, so they must run in this order. With the hero at
  // (5, 0, 0) the middle is 90, and two bullets 45 apart fly at 90 - 22.5 = 67.5 and 90 + 22.5 =
  // 112.5. Aiming again at Fire would centre them on 0, where the hero now stands.
  s->Warn();
  hero->SetPosition(engine::Vector3(0, 0, 5));  // the hero moves before the shots
  s->Fire();
  Watch();
  std::vector<float> headings;
  for (const Fired& f : fired)
    if (f.id == 5450) headings.push_back(f.heading);
  // Sorted because the order in which the two bullets are made does not matter here.
  std::sort(headings.begin(), headings.end());
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_NEAR(headings[0], 67.5f, 0.05f);
  EXPECT_NEAR(headings[1], 112.5f, 0.05f);
  ai->DeInit();
}

}  // namespace
}  // namespace aitest

namespace aitest {
namespace {

class SurvivorShootersTest : public SurvivorFormsTest {
 protected:
  // A still monster at the origin that walks as a crowd agent of the room,
  // so that its timed crowd moves end.
  EntityBase* Agent() {
    EntityBase* m = MakeEntity(3005, 0, 0);
    MakeBattle()->Entity().Add(m);
    RVOManager::Instance()->AddAgent(m);
    return m;
  }
  // The times (from now) at which bullets of the id were made, read one
  // frame at a time over `seconds`.
  std::vector<float> Shots(int32_t id, float seconds) {
    std::vector<float> times;
    const float start = Zek::Util::Updater::AliveTime();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Steps(1);
      Watch();
      for (const Fired& f : fired)
        if (f.id == id) times.push_back(f.at - start);
      fired.clear();
    }
    return times;
  }
};

TEST_F(SurvivorShootersTest, ShootersWithinReachFireTheirOwnBulletsInVolleys) {
  MakeBattle()->Entity().SetSelf(hero);
  struct Case {
    const char* cls;
    int32_t bullet;
    size_t volley;  // bullets made on the frame of the first shot
  };
  const std::vector<Case> cases = {{"AISurvivor3509", 5304, 1}, {"AISurvivor3404", 5304, 1},
                                   {"AISurvivor3419", 5304, 1}, {"AISurvivor3510", 5488, 2},
                                   {"AISurvivor3515", 1048, 1}, {"AISurvivor3518", 5321, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    StopAll();
    // Put back for each case, five units from the agent at the origin, so that every shooter
    // starts within reach.
    hero->SetPosition(engine::Vector3(0, 0, 5));
    EntityBase* m = Agent();
    auto ai = Run(c.cls, m);
    const std::vector<float> shots = Shots(c.bullet, 8);
    ASSERT_GE(shots.size(), c.volley);
    // Bullets made on one frame carry the same time, so comparing floats for equality counts the
    // volley. The size check above also makes sure that there is a first shot to read.
    EXPECT_EQ(std::count(shots.begin(), shots.end(), shots.front()), static_cast<long>(c.volley));
    ai->DeInit();
  }
}

TEST_F(SurvivorShootersTest, TheFollowerMovesTheSameDrawnWhileBeforeEveryShot) {
  MakeBattle()->Entity().SetSelf(hero);
  hero->SetPosition(engine::Vector3(0, 0, 5));
  EntityBase* m = Agent();
  auto ai = Run("AISurvivor3509", m);
  const std::vector<float> shots = Shots(5304, 14);
  ASSERT_GE(shots.size(), 3u);
  // The first gap becomes the measure for all later ones. They may differ from it by 0.05 seconds,
  // three frames, which a wait drawn anew for each shot between 2.5 and 3.6 would hardly keep to.
  const float lap = shots[1] - shots[0];
  EXPECT_GE(lap, 2.5f);
  EXPECT_LE(lap, 3.6f);
  for (size_t k = 2; k < shots.size(); ++k) EXPECT_NEAR(shots[k] - shots[k - 1], lap, 0.05f);
  ai->DeInit();
}

TEST_F(SurvivorShootersTest, TheAimedShotFliesWhereTheHeroStoodWhenTheLineAppeared) {
  MakeBattle()->Entity().SetSelf(hero);
  hero->SetPosition(engine::Vector3(6, 0, 0));  // heading 90
  EntityBase* m = Agent();
  auto ai = Run("AISurvivor3515", m);
  auto* s = static_cast<AISurvivor3515*>(ai.get());
  s->ShowAim();
  EXPECT_NE(s->mRedLinesCtrl, nullptr);
  // The hero moves between the line and the shot: a shot that aimed again would head 0 instead of
  // 90.
  hero->SetPosition(engine::Vector3(0, 0, 6));
  Watch();
  fired.clear();
  s->ShootAim();
  Watch();
  EXPECT_EQ(s->mRedLinesCtrl, nullptr);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].id, 1048);
  EXPECT_NEAR(fired[0].heading, 90.0f, 0.05f);
  // An aim line still shown when the AI ends goes with it.
  s->ShowAim();
  ai->DeInit();
  EXPECT_EQ(s->mRedLinesCtrl, nullptr);
}

TEST_F(SurvivorShootersTest, TheRingLivesNineAndAHalfSecondsGrowingTurningAndShrinking) {
  MakeBattle()->Entity().SetSelf(hero);
  EntityBase* m = Agent();
  auto ai = Run("AISurvivor3520", m);
  auto* s = static_cast<AISurvivor3520*>(ai.get());
  // Up to the first ring.
  for (int i = 0; i < 60 * 3 && s->_bulletBases.empty(); ++i) Steps(1);
  ASSERT_EQ(s->_bulletBases.size(), 4u);
  ASSERT_NE(s->EncircleBallParent.Get(), nullptr);
  EXPECT_EQ(s->EncircleBallParent->name(), "3520Bullets");
  EXPECT_EQ(s->EncircleBallParent->transform()->parent(), m->transform());
  std::vector<BulletBase*> ring;
  // Kept separately because the AI empties its own list when the ring ends, and the last check
  // still needs the bullets.
  for (const auto& ref : s->_bulletBases) ring.push_back(ref.Get());
  // Measured in the parent's space and on the floor plane, so neither the turning ring nor a
  // walking monster changes the result.
  auto radius = [&](size_t k) {
    const engine::Vector3 p = ring[k]->transform()->localPosition();
    return std::sqrt(p.x * p.x + p.z * p.z);
  };
  struct Mark {
    float at;  // seconds after the ring step
    float radius;
    bool turning;
  };
  const std::vector<Mark> marks = {{0.25f, 5, false}, {5.0f, 10, true}, {9.4f, 2.1f, true}};
  float t = 0;
  const float yaw0 = s->EncircleBallParent->transform()->eulerAngles().y;
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.at);
    // t runs on from mark to mark and is never reset, so marks must be in rising order; from 0.25
    // to 5.0 this steps about 285 frames.
    for (; t < mark.at; t += 1.0f / 60) Steps(1);
    EXPECT_EQ(s->isRotate, mark.turning);
    for (size_t k = 0; k < ring.size(); ++k) EXPECT_NEAR(radius(k), mark.radius, 0.25f);
  }
  EXPECT_NE(s->EncircleBallParent->transform()->eulerAngles().y, yaw0);
  // Just past the ring's end at 9.5 seconds.
  for (; t < 9.6f; t += 1.0f / 60) Steps(1);
  EXPECT_FALSE(s->isRotate);
  EXPECT_TRUE(s->_bulletBases.empty());
  // The bullets must have been taken off the ring's parent, not merely dropped from the list.
  for (BulletBase* b : ring) EXPECT_NE(b->transform()->parent(), s->EncircleBallParent->transform());
  ai->DeInit();
}

TEST_F(SurvivorShootersTest, EndingTheRingsAITakesTheRingAndItsBulletsAway) {
  MakeBattle()->Entity().SetSelf(hero);
  for (const char* cls : {"AISurvivor3520", "AISurvivor3528"}) {
    SCOPED_TRACE(cls);
    StopAll();
    EntityBase* m = Agent();
    auto ai = Run(cls, m);
    // AISurvivor3528 is read through the same unchecked cast, so it must derive from
    // AISurvivor3520.
    auto* s = static_cast<AISurvivor3520*>(ai.get());
    Steps(60 * 2);
    ASSERT_EQ(s->_bulletBases.size(), 4u);
    // The ring and its bullets are noted before DeInit, which empties the AI's list. This
    // reference does not keep the object alive: it reads null once the ring is destroyed.
    const engine::Ref<engine::GameObject> ring = s->EncircleBallParent;
    // Only compared as an address later, never followed, because the ring is gone by then.
    const engine::Transform* ringAt = ring->transform();
    const std::vector<engine::Ref<BulletBase>> held = s->_bulletBases;
    ai->DeInit();
    Steps(2);
    EXPECT_EQ(ring.Get(), nullptr);
    EXPECT_TRUE(s->_bulletBases.empty());
    EXPECT_FALSE(s->isRotate);
    // The bullets went back to their pool whole rather than with the ring.
    for (const auto& b : held) {
      ASSERT_NE(b.Get(), nullptr);
      EXPECT_NE(b->transform()->parent(), ringAt);
    }
  }
}

TEST_F(SurvivorShootersTest, ARingAIDroppedWithoutEndingLeavesNoTimelineBehind) {
  MakeBattle()->Entity().SetSelf(hero);
  auto ai = Run("AISurvivor3520", Agent());
  auto* s = static_cast<AISurvivor3520*>(ai.get());
  Steps(60);
  ASSERT_NE(s->seq, nullptr);
  // A weak pointer, so that the test does not itself keep the timeline alive and hide whether the
  // AI let go of it.
  const std::weak_ptr<engine::Sequence> timeline = s->seq;
  // Destroys the AI without DeInit, so its destructor has to stop the timeline. From here on s
  // points at freed memory and must not be used.
  ai.reset();
  // Left playing, it would call into the freed AI at 5.5 and 9.5 s.
  const auto left = timeline.lock();
  // Either outcome will do: the timeline is freed, or something else still holds it but it no
  // longer plays.
  EXPECT_TRUE(left == nullptr || !left->IsActive());
  // Steps past both callback times, so that a timeline still running would show itself within this
  // test.
  Steps(60 * 10);
}

TEST_F(SurvivorShootersTest, TheShieldGiverTriesEveryFiveSecondsAndNeverRenewsEarly) {
  MakeBattle()->Entity().SetSelf(hero);
  EntityBase* m = Agent();
  // The buff controller is added before the AI runs, so that a shield has somewhere to be held.
  m->AddController<BuffCtrl>();
  auto ai = Run("AISurvivor3518", m);
  // The shield lasts 8 s: given at 5, still held at the try at 10, gone at
  // 13 and given again at 15.
  const std::vector<std::pair<float, bool>> marks = {{4.8f, false},  {5.3f, true},   {12.8f, true},
                                                     {13.4f, false}, {14.8f, false}, {15.3f, true}};
  float t = 0;
  for (const auto& [at, shielded] : marks) {
    SCOPED_TRACE(at);
    // The marks lie 0.2 to 0.4 seconds either side of each change, which leaves room for a few
    // frames of delay. They must stay in rising order, because t only moves forward.
    for (; t < at; t += 1.0f / 60) Steps(1);
    EXPECT_EQ(m->getBuffType(AISurvivor3518::kShieldBuff), shielded);
  }
  ai->DeInit();
}

TEST_F(SurvivorShootersTest, TheAreaStrikersRainOrShootAndStrikeFromPointsRoundTheHero) {
  MakeBattle()->Entity().SetSelf(hero);
  struct Case {
    const char* cls;
    std::vector<int32_t> bullets;  // what its first volley may be made of
  };
  const std::vector<Case> cases = {
      {"AISurvivor3522", {5447, 5446}}, {"AISurvivor3530", {5447, 5446}}, {"AISurvivor3523", {5448, 5449}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    StopAll();
    hero->SetPosition(engine::Vector3(0, 0, 5));
    EntityBase* m = Agent();
    auto ai = Run(c.cls, m);
    int own = 0, other = 0;
    for (int i = 0; i < 60 * 8; ++i) {
      Steps(1);
      Watch();
      for (const Fired& f : fired) {
        const bool mine = std::find(c.bullets.begin(), c.bullets.end(), f.id) != c.bullets.end();
        own += mine ? 1 : 0;
        // 5450 counts as neither own nor other, so it may appear without failing the test but
        // cannot stand in for the striker's own bullets.
        other += mine || f.id == 5450 ? 0 : 1;
      }
      fired.clear();
    }
    // Needed beside the check below, which a striker that never fired would pass as well.
    EXPECT_GT(own, 0);
    EXPECT_EQ(other, 0);
    ai->DeInit();
  }
}

}  // namespace
}  // namespace aitest
