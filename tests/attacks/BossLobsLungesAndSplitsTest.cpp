// Bosses 5021, 5023, 5010 and 5026 on the real engine: the shot that bursts
// into shards unless it hit, the looped triple shot, the lunge stopped by
// walls, the dash slam that is out of reach and without colliders only for
// its while, the drill that sinks the boss and lets it up again, the lob
// that lands with nobody to shoot at, the shot that splits when its time is
// up, the ring of high lobs and the line that crosses the room.
#include <algorithm>
#include <cmath>
#include <set>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5370.h"
#include "attacks/bullets/Bullet5376_5379.h"
#include "attacks/bullets/Bullet5412.h"
#include "attacks/bullets/Bullet5527.h"
#include "attacks/weapons/Weapon5370_5374.h"
#include "attacks/weapons/Weapon5376_5380.h"
#include "attacks/weapons/Weapon5412_5416.h"
#include "attacks/weapons/Weapon5460_5527.h"
#include "maps/MapCreator.h"
#include "weapons/FollowingBullet.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty5021;
using AIProperties::Comps::AIProperty5026;
using engine::Vector3;
using Zek::Util::Updater;

class BossLobsLungesAndSplitsTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  void RunFor(float seconds) {
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < seconds) Run(1);
  }
  // An open room of cols x rows cells round the origin.
  MapCreator& Room(int cols, int rows) {
    MapCreator& map = release->MapCreatorCtrl();
    map.width = cols;
    map.height = rows;
    map.CombineOffset = {static_cast<float>(-(cols / 2)), static_cast<float>(rows / 2)};
    map.findpathRect.Reset(cols, rows, 0);
    map.tiledata.Reset(cols, rows, 0);
    map.mCallRect.Reset(cols, rows, 0);
    map.TmxGoodsList.Reset(cols, rows);
    return map;
  }
  static std::vector<float> SortedYaws(const std::vector<Shot>& shots) {
    std::vector<float> yaws;
    for (const Shot& s : shots) yaws.push_back(std::fmod(s.yaw + 360.0f, 360.0f));
    std::sort(yaws.begin(), yaws.end());
    return yaws;
  }
};

// Boss 5021's shot bursts into sk1_splitCount shards 360 / count apart
// wherever it ends, unless it hit someone; a fractional count rounds the
// loop up; a shooter without the boss's component bursts nothing.
TEST_F(BossLobsLungesAndSplitsTest, TheShotBurstsIntoShardsUnlessItHit) {
  struct Case {
    const char* name;
    bool tuned;
    float splitCount;
    bool hits;
    size_t shards;
  };
  const Case cases[] = {{"ends unhit", true, 8, false, 8},
                        {"fractional count", true, 8.5f, false, 9},
                        {"hits the hero", true, 8, true, 0},
                        {"no component", false, 8, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    EntityBase* e = Shooter();
    if (c.tuned) e->gameObject()->AddComponent<AIProperty5021>()->sk1_splitCount = c.splitCount;
    WeaponBase* w = Arm(e, 5370);
    ASSERT_NE(w, nullptr);
    // Next to the hero when it is to hit; flying away from it otherwise.
    auto* b = dynamic_cast<GameAI::AIBullets::Bullet5370*>(
        c.hits ? w->CreateBulletAdvance({0, 0.5f, -19}, hero->position(), true, false)
               : w->CreateBulletAdvance({0, 0.5f, 0}, {0, 0, 20}, true, false));
    ASSERT_NE(b, nullptr);
    if (c.hits) {
      Run(60);
      EXPECT_TRUE(b->isHitHero);
    } else {
      Run(10);
      b->BulletDestroy();
      Run(1);
    }
    const std::vector<Shot> shards = Fired(5371);
    ASSERT_EQ(shards.size(), c.shards);
    const std::vector<float> yaws = SortedYaws(shards);
    for (size_t i = 0; i < yaws.size(); ++i) {
      EXPECT_NEAR(yaws[i], 360.0f / c.splitCount * static_cast<float>(i), 0.05f);
    }
  }
}

// The looped shot fires at each start event, turned to the target, and
// lets the loop go only at the end event after its third shot; a loop whose
// events stop coming is let go after its timeout.
TEST_F(BossLobsLungesAndSplitsTest, TheLoopEndsAtTheThirdShotsEnd) {
  // The boss's second looped shot is the first with its own bullet.
  for (const int32_t id : {5370, 5441}) {
    SCOPED_TRACE(id);
    Fresh();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5021>();
    auto* w = dynamic_cast<Weapon5370*>(Arm(e, id));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->UseLoopAnimation());
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(w->IsFinished()) << i;
      w->End();  // an end before its shot lets nothing go
      w->Shot();
      Run(1);
    }
    EXPECT_FALSE(w->IsFinished());
    w->End();
    EXPECT_TRUE(w->IsFinished());
    const std::vector<Shot> shots = Fired(id);
    ASSERT_EQ(shots.size(), 3u);
    for (const Shot& s : shots) {
      EXPECT_NEAR(std::fabs(s.yaw), 180, 0.5f) << "at the hero behind";
      EXPECT_NE(dynamic_cast<GameAI::AIBullets::Bullet5370*>(s.bullet.Get()), nullptr);
    }
  }

  Fresh();
  EntityBase* quiet = Shooter();
  auto* cut = dynamic_cast<Weapon5370*>(Arm(quiet, 5370));
  ASSERT_NE(cut, nullptr);
  RunFor(Weapon5370::kFinishTimeout - 0.5f);
  EXPECT_FALSE(cut->IsFinished());
  RunFor(1);
  EXPECT_TRUE(cut->IsFinished());
}

// A lunge runs sk2_attackSprintDis toward the target, past the target when
// it is nearer, and stops at a stone or the outer wall nearer than that;
// its bullet rides on its start node. A way the dash does not know is
// reported and moves nothing.
TEST_F(BossLobsLungesAndSplitsTest, TheLungeStopsAtAStoneOrTheOuterWall) {
  struct Case {
    const char* name;
    int wallLayer;  // -1: none
    float hero;     // the hero's z
    float endZ;
  };
  const Case cases[] = {{"open", -1, -20, -1.3f},
                        {"hero nearer than the lunge", -1, -0.5f, -1.3f},
                        {"stone", LayerManager::Stone(), -20, -0.7f},
                        {"outer wall", LayerManager::MapOutWall(), -20, -0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    hero->SetPosition({0, 0, c.hero});
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    if (c.wallLayer >= 0) Wall({0, 0, -0.8f}, {4, 2, 0.2f}, c.wallLayer);
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5021>();
    auto* w = dynamic_cast<Weapon5372*>(Arm(e, 5372));
    ASSERT_NE(w, nullptr);
    w->Sprint01();
    Run(1);
    const std::vector<Shot> riders = Fired(5372);
    ASSERT_EQ(riders.size(), 1u);
    auto* rider = dynamic_cast<GameFunctional::FunctionalBullets::FollowingBullet*>(riders[0].bullet.Get());
    ASSERT_NE(rider, nullptr);
    EXPECT_NE(rider->Followed(), nullptr);
    RunFor(0.5f);
    EXPECT_NEAR(e->position().z, c.endZ, 0.05f);
    EXPECT_NEAR(e->position().x, 0, 1e-3f);
  }

  Fresh();
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon5372*>(Arm(e, 5372));
  ASSERT_NE(w, nullptr);
  w->SprintAttack(5372, static_cast<WepaonSprint::SprintWay>(7), hero->position(), e->transform(), false, 1, 6, true,
                  nullptr);
  RunFor(0.5f);
  EXPECT_NEAR(e->position().z, 0, 1e-4f);
  EXPECT_TRUE(Fired(5372).empty());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("sprintWay"), std::string::npos);
}

// On a body whose clip raises no lunge events the attack lunges twice all
// the same, the second once the first has had its time, each throwing its
// own bullet at the hero; a stone stops the second.
TEST_F(BossLobsLungesAndSplitsTest, TheAttackLungesTwiceWhereTheClipRaisesNoLungeEvents) {
  struct Case {
    float stoneZ;  // 0: nothing in the way
    float endZ;
  };
  for (const Case& c : {Case{0, -1.3f * 2}, Case{-1.5f, -1.4f}}) {
    SCOPED_TRACE(c.stoneZ);
    Fresh();
    if (c.stoneZ != 0) Wall({0, 0, c.stoneZ}, {4, 4, 0.2f}, LayerManager::Stone());
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5021>();
    Arm(e, 5372)->Attack();
    Run(90);
    // Two lunges of 1.3 at 6 a second toward the hero, each with its bullet.
    EXPECT_NEAR(e->position().z, c.endZ, 0.05f);
    EXPECT_NEAR(e->position().x, 0, 1e-3f);
    ASSERT_EQ(Fired(5372).size(), 1u);
    ASSERT_EQ(Fired(53722).size(), 1u);
    EXPECT_NEAR(Wrap(Fired(5372).back().yaw - 180), 0, 1e-2f);
    EXPECT_NEAR(Wrap(Fired(53722).back().yaw - 180), 0, 1e-2f);
  }
}

// The slam dashes to 2 past the hero out of reach and without colliders,
// slams 0.3 s after landing and gets its colliders back then; a slam whose
// weapon is taken away mid-dash gives back both at once.
TEST_F(BossLobsLungesAndSplitsTest, TheDashSlamGivesBackItsCollidersAndReach) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed mid-dash" : "whole slam");
    Fresh();
    hero->SetPosition({0, 0, 4});
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    EntityBase* e = Shooter();
    const int32_t colliders = e->collidercount;
    auto* w = dynamic_cast<Weapon5373*>(Arm(e, 5373));
    ASSERT_NE(w, nullptr);
    w->SprintStart();
    EXPECT_NEAR(w->dashPoint.z, 6, 1e-3f);
    EXPECT_EQ(e->collidercount, colliders - 1);
    if (removed) {
      Run(6);
      e->ChangeWeapon(5370);
      EXPECT_EQ(e->collidercount, colliders);
      EXPECT_TRUE(e->GetColliderEnable());
      RunFor(1);
      EXPECT_TRUE(Fired(5373).empty());
      continue;
    }
    RunFor(0.45f);
    EXPECT_NEAR(e->position().z, 6, 0.05f);
    EXPECT_TRUE(Fired(5373).empty());
    EXPECT_EQ(e->collidercount, colliders - 1);
    RunFor(0.35f);
    ASSERT_EQ(Fired(5373).size(), 1u);
    EXPECT_NEAR(Fired(5373)[0].pos.z, 6, 0.1f);
    EXPECT_EQ(e->collidercount, colliders);
    w->SprintEnd();
    EXPECT_TRUE(e->GetColliderEnable());
  }
}

// The drill sinks the boss out of reach; it is up again at the ambush's
// drill-out, or when the ambush is taken away before it.
TEST_F(BossLobsLungesAndSplitsTest, TheDrillLetsTheBossUpAgain) {
  for (const bool drilledOut : {true, false}) {
    SCOPED_TRACE(drilledOut ? "drilled out" : "cut before its drill-out");
    Fresh();
    EntityBase* e = Shooter();
    ASSERT_NE(dynamic_cast<Weapon5380*>(Arm(e, 5380)), nullptr);
    EXPECT_FALSE(e->GetColliderEnable());
    auto* ambush = dynamic_cast<Weapon5379*>(Arm(e, 5379));
    ASSERT_NE(ambush, nullptr);
    EXPECT_NEAR((e->position() - hero->position()).Magnitude(), 0, 1e-3f) << "under the hero";
    EXPECT_FALSE(e->GetColliderEnable());
    if (drilledOut) {
      ambush->DrillOut();
      EXPECT_TRUE(e->GetColliderEnable());
    }
    e->ChangeWeapon(5370);
    EXPECT_TRUE(e->GetColliderEnable());
  }
}

// The drill's lob stops at landing with its colliders off and, with no
// hero to shoot at, ends there without a follow-up shot; the bomb of the
// volley warns at its landing point and bursts wherever it ends.
TEST_F(BossLobsLungesAndSplitsTest, TheLobsEndWhereTheyShould) {
  EntityBase* e = Shooter();
  hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  WeaponBase* w = Arm(e, 5379);
  ASSERT_NE(w, nullptr);
  auto* lob =
      dynamic_cast<GameAI::AIBullets::Bullet5379*>(w->CreateBulletAdvance({0, 0.5f, 0}, {0, 0, 6}, true, false));
  ASSERT_NE(lob, nullptr);
  EXPECT_TRUE(lob->bBoxEnable);
  for (int i = 0; i < 600 && lob->GetInit(); ++i) Run(1);
  EXPECT_FALSE(lob->GetInit());
  EXPECT_FALSE(lob->bBoxEnable);
  EXPECT_TRUE(Fired(5381).empty());

  Fresh();
  EntityBase* boss = Shooter();
  hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  WeaponBase* volley = Arm(boss, 5376);
  ASSERT_NE(dynamic_cast<Weapon5376*>(volley), nullptr);
  auto* bomb = dynamic_cast<GameAI::AIBullets::Bullet5376*>(
      volley->CreateBulletAdvance({0, 0.5f, 0}, hero->position(), true, false));
  ASSERT_NE(bomb, nullptr);
  EXPECT_NEAR(bomb->v3.z, -20, 0.05f);
  EXPECT_NEAR(bomb->v3.y, 0, 1e-4f);
  Run(5);
  bomb->BulletDestroy();
  Run(1);
  ASSERT_EQ(Fired(5377).size(), 1u);
  EXPECT_NEAR(Fired(5377)[0].yaw, 0, 1e-3f);
}

// Without the hero as target the volley counts its shots and fires none,
// and stops counting at its cap.
TEST_F(BossLobsLungesAndSplitsTest, TheVolleyCountsToItsCap) {
  EntityBase* e = Shooter();
  e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5023>()->skill1_attackCount = 2;
  auto* w = dynamic_cast<Weapon5376*>(Arm(e, 5376));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->maxAttackCount, 2);
  for (int i = 0; i < 5; ++i) w->Fire();
  EXPECT_EQ(w->attackCount, 2);
  Run(1);
  EXPECT_TRUE(Fired(5376).empty());
}

// Boss 5010's splitting shot splits into four at world headings 0, 90, 180
// and 270 when its 2 s are up, whatever its own heading; one ended sooner
// splits into nothing.
TEST_F(BossLobsLungesAndSplitsTest, TheSplittingShotSplitsOnlyWhenItsTimeIsUp) {
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "ended early" : "time up");
    Fresh();
    EntityBase* e = Shooter();
    auto* b =
        dynamic_cast<GameAI::AIBullets::Bullet5527*>(BulletPools::Bullet().CreateBullet(e, 5527, {0, 0.5f, 0}, 33));
    ASSERT_NE(b, nullptr);
    if (early) {
      Run(30);
      b->BulletDestroy();
      RunFor(3);
      EXPECT_TRUE(Fired(5528).empty());
      continue;
    }
    RunFor(1.9f);
    EXPECT_TRUE(Fired(5528).empty());
    RunFor(0.2f);
    EXPECT_FALSE(b->GetInit());
    const std::vector<float> yaws = SortedYaws(Fired(5528));
    ASSERT_EQ(yaws.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(yaws[i], 90.0f * static_cast<float>(i), 0.05f);
    }
  }
}

// The ring of high lobs spreads sk1_count shots sk1_perAngle apart round
// the target's heading, each flying as far as the target but at least 3;
// with one shot it flies at the target. Every lob leaves its burst where
// it ends.
TEST_F(BossLobsLungesAndSplitsTest, TheRingOfLobsFliesAtLeastThreeAndLeavesItsBursts) {
  struct Case {
    int32_t count;
    float heroZ;
    float flight;
  };
  for (const Case& c : {Case{12, -20, 20}, Case{1, -20, 20}, Case{3, -1, 3}}) {
    SCOPED_TRACE(c.count);
    Fresh();
    hero->SetPosition({0, 0, c.heroZ});
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5026>()->sk1_count = c.count;
    WeaponBase* w = Arm(e, 5412);
    ASSERT_NE(w, nullptr);
    w->Attack();
    Run(1);
    const std::vector<Shot> lobs = Fired(5412);
    ASSERT_EQ(static_cast<int32_t>(lobs.size()), c.count);
    std::set<long> headings;
    for (const Shot& s : lobs) {
      auto* b = dynamic_cast<GameAI::AIBullets::Bullet5412*>(s.bullet.Get());
      ASSERT_NE(b, nullptr);
      EXPECT_NEAR(b->PosFromStart2Target, c.flight, 0.05f);
      EXPECT_FLOAT_EQ(b->Parabola_MaxHeight, 4);
      headings.insert(std::lround(std::fmod(s.yaw + 360.0f, 360.0f)) % 360);
    }
    if (c.count == 1) {
      EXPECT_EQ(*headings.begin(), 180) << "straight at the hero behind";
    }
    if (c.count == 12) {
      EXPECT_EQ(headings.size(), 12u) << "a full circle";
    }
    RunFor(6);
    EXPECT_EQ(Fired(5413).size(), lobs.size());
  }
}

// The rising spots keep 2 from the hero's position and from each other,
// and each shot there faces the hero.
TEST_F(BossLobsLungesAndSplitsTest, TheRisingSpotsKeepAwayFromTheHeroAndFaceIt) {
  Room(11, 15);
  hero->SetPosition({1, 0, 2});
  EntityBase* e = Shooter();
  e->gameObject()->AddComponent<AIProperty5026>();
  auto* w = dynamic_cast<Weapon5414*>(Arm(e, 5414));
  ASSERT_NE(w, nullptr);
  w->Attack();
  Run(1);
  const std::vector<Shot> spots = Fired(5414);
  ASSERT_EQ(spots.size(), 5u);
  ASSERT_EQ(w->points.size(), 5u);
  for (size_t i = 0; i < spots.size(); ++i) {
    const Vector3 at = w->points[i];
    EXPECT_GE(Vector3::Distance(at, hero->position()), 2 - 1e-3f) << i;
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GE(Vector3::Distance(at, w->points[j]), 2 - 1e-3f);
    }
    const float toHero = std::atan2(1 - at.x, 2 - at.z) * 57.29578f;
    EXPECT_NEAR(Wrap(spots[i].yaw - toHero), 0, 0.05f) << i;
  }
}

// The crossing line is sk3_count shots sk3_edge apart leaving the room's
// +x edge toward -x; a room narrower than the line still gets all of them.
TEST_F(BossLobsLungesAndSplitsTest, TheCrossingLineLeavesThePlusXEdge) {
  for (const int rows : {15, 3}) {
    SCOPED_TRACE(rows);
    Fresh();
    MapCreator& map = Room(11, rows);
    const auto [lo, hi] = map.GetCorners();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5026>();
    WeaponBase* w = Arm(e, 5416);
    ASSERT_NE(w, nullptr);
    w->Attack();
    Run(1);
    std::vector<Shot> line = Fired(5416);
    ASSERT_EQ(line.size(), 4u);
    std::sort(line.begin(), line.end(), [](const Shot& a, const Shot& b) { return a.pos.z < b.pos.z; });
    for (size_t i = 0; i < line.size(); ++i) {
      // One step of the row's flight on.
      EXPECT_NEAR(line[i].pos.x, std::max(lo.x, hi.x),
                  TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(5416)->Speed / 60 + 0.01f);
      EXPECT_NEAR(line[i].yaw, -90, 0.05f + Spread(5416));
      if (i > 0) {
        EXPECT_NEAR(line[i].pos.z - line[i - 1].pos.z, 2, 1e-3f);
      }
    }
  }
}

}  // namespace
}  // namespace attackstest
