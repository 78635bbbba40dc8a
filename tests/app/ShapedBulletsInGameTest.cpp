// The splitting and waiting bullets of the content in a running headless
// chapter: the later layout whose stalker and caster fire them is served as
// the run's next room, and every bullet of theirs is watched with the
// behaviour class its template gives it.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/Weapon_weapon.h"
#include "weapons/Bullet1003.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletCallBase.h"
#include "weapons/BulletDivideBase.h"
#include "weapons/BulletDivideRangeBase.h"
#include "weapons/BulletFlyDivideBase.h"
#include "weapons/BulletFlySwordBase.h"
#include "weapons/BulletWaitBase.h"

namespace {

// What one watched bullet was: its shooter's character id and whether its
// behaviour did what its class promises while it was watched.
struct ShapedWatched {
  int32_t shooter = 0;
  bool kind = false;
  bool behaved = false;
};

// Whether `b` is the behaviour class the content gives weapon `id`.
bool ShapedHasItsClass(BulletBase* b, int32_t id) {
  switch (id) {
    case 1401:
      return dynamic_cast<BulletFlyDivideBase*>(b) != nullptr;
    case 1403:
      return dynamic_cast<BulletDivideRangeBase*>(b) != nullptr;
    case 1404:
      return dynamic_cast<BulletWaitMove4*>(b) != nullptr;
    case 1405:
      return dynamic_cast<BulletDivideBase*>(b) != nullptr;
    case 1406:
      return dynamic_cast<BulletWaitFly2Self*>(b) != nullptr;
    case 3018:
      return dynamic_cast<BulletFlySwordBase*>(b) != nullptr;
    case 1081:
      return dynamic_cast<BulletCallBase*>(b) != nullptr;
    case 1009:
      return dynamic_cast<Bullet1003*>(b) != nullptr;
    default:
      return false;
  }
}

// What the class shows while it flies: the four-way shard once started
// heads along an axis, the returning shard once started heads for its
// shooter, the sword flies once grown in and started, the others fly.
bool ShapedBehaves(BulletBase* b, int32_t id) {
  switch (id) {
    case 1404: {
      auto* shard = static_cast<BulletWaitMove4*>(b);
      if (!shard->bStart) return false;
      const float a = std::fmod(std::fabs(shard->bulletAngle), 90.0f);
      return a < 1e-3f || a > 90.0f - 1e-3f;
    }
    case 1406: {
      auto* shard = static_cast<BulletWaitFly2Self*>(b);
      EntityBase* shooter = shard->GetEntity();
      if (!shard->bStart || shooter == nullptr) return false;
      const engine::Vector3 p = shard->transform()->position(), q = shooter->position();
      const float toShooter = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z);
      const float off = std::fmod(std::fabs(toShooter - shard->bulletAngle), 360.0f);
      return std::min(off, 360.0f - off) < 5.0f;
    }
    case 3018: {
      // Grown in and started, it flies.
      auto* sword = static_cast<BulletFlySwordBase*>(b);
      return sword->bStart && sword->transform()->localScale().x > 0.99f && b->CurrentDistance > 0;
    }
    case 1081:
      // The summoning shot rises over its straight line to the call point.
      return b->transform()->position().y > 0.5f;
    default:
      return b->CurrentDistance > 0;
  }
}

class ShapedBulletsInGameTest : public InGameFixture {
 protected:
  // The layout every room after the start room is: by default the later
  // layout of the stalker 3101 and the caster 3064.
  virtual const char* Layout() const { return "Lv_01_N18"; }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    PlayerPrefsEncrypt::SetString("TestTMXID", Layout());
    ASSERT_TRUE(StepUntil([] {
      KeepAlive();
      return Hero() != nullptr && Monster() != nullptr;
    }));
  }
  // The soldiers and the hero are kept alive: the test watches what the
  // soldiers fire, not who wins.
  static void KeepAlive() {
    for (EntityMonsterBase* m : Monsters()) {
      m->m_EntityData->MaxHP = 1000000;
      m->m_EntityData->CurrentHP = m->m_EntityData->MaxHP;
    }
    if (EntityHero* hero = Hero()) hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP;
  }
  // Steps the room, its soldiers kept alive, until every one of `wanted`
  // has been seen behaving (at most 9000 frames); what was seen of each.
  std::map<int32_t, ShapedWatched> WatchBullets(const std::set<int32_t>& wanted) {
    std::map<int32_t, ShapedWatched> seen;
    StepUntil(
        [&] {
          KeepAlive();
          for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) {
            if (!b->gameObject()->activeSelf() || !b->GetInit() || b->m_Data == nullptr) continue;
            const int32_t id = b->m_Data->WeaponID;
            if (!wanted.count(id)) continue;
            ShapedWatched& w = seen[id];
            if (EntityBase* shooter = b->GetEntity()) w.shooter = shooter->ClassID;
            w.kind = w.kind || ShapedHasItsClass(b, id);
            if (ShapedHasItsClass(b, id)) w.behaved = w.behaved || ShapedBehaves(b, id);
          }
          for (int32_t id : wanted)
            if (!seen.count(id) || !seen[id].behaved) return false;
          return true;
        },
        9000);
    return seen;
  }
  // Each bullet of `cases` was seen from its shooter, of its class and
  // behaving.
  struct Case {
    int32_t bullet;
    int32_t shooter;
  };
  static void ExpectSeen(std::map<int32_t, ShapedWatched> seen, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.bullet);
      ASSERT_TRUE(seen.count(c.bullet)) << "never fired";
      EXPECT_EQ(seen[c.bullet].shooter, c.shooter);
      EXPECT_TRUE(seen[c.bullet].kind);
      EXPECT_TRUE(seen[c.bullet].behaved);
    }
  }
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }
};

TEST_F(ShapedBulletsInGameTest, TheLaterSoldiersFireTheirSplittingAndWaitingBullets) {
  const std::map<int32_t, ShapedWatched> seen = WatchBullets({1401, 1403, 1404, 1405, 1406});
  // Each bullet and its shooter: the stalker's orb, the fan orb it drops as
  // it flies and the shards each fan orb bursts into where it ends; the
  // caster's orb and the shards it bursts into, which come back to it.
  ExpectSeen(seen, {{1401, 3101}, {1403, 3101}, {1404, 3101}, {1405, 3064}, {1406, 3064}});
  EXPECT_EQ(Problems("DivideID == 0"), 0);
  EXPECT_EQ(Problems("DivideCount == 0"), 0);
  EXPECT_EQ(Problems("1401"), 0);
  EXPECT_EQ(Problems("1403"), 0);
  EXPECT_EQ(Problems("1405"), 0);
}

// The caster 3100, made in the live room as the map builder makes a called
// monster, summons by its shot: the shot arcs to the call point its AI chose
// and the called monster 3002 stands there once the shot ends.
TEST_F(ShapedBulletsInGameTest, TheSummonersShotArcsToItsCallPointAndCallsItsMonsterThere) {
  MapCreator* map = GameLogic::Release()->MapCreatorIfAny();
  ASSERT_NE(map, nullptr);
  const engine::Vector3 at = Monster()->position();
  EntityMonsterBase* caster = map->CreateEntityCall(3100, at.x, at.z, false, false);
  ASSERT_NE(caster, nullptr);
  BulletCallBase* shot = nullptr;
  engine::Vector3 callPoint;
  ASSERT_TRUE(StepUntil(
      [&] {
        KeepAlive();
        for (BulletCallBase* b : engine::FindObjectsOfType<BulletCallBase>())
          if (b->GetInit() && b->GetEntity() == caster) {
            shot = b;
            callPoint = b->endpos;
          }
        return shot != nullptr;
      },
      6000));
  EXPECT_EQ(shot->m_Data->WeaponID, 1081);
  EXPECT_EQ(callPoint.x, caster->CallEndPos().x);
  EXPECT_EQ(callPoint.z, caster->CallEndPos().z);
  // It rises over its straight line while it flies and ends at the point.
  float highest = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        KeepAlive();
        if (shot->GetInit()) highest = std::max(highest, shot->transform()->position().y);
        return !shot->GetInit();
      },
      600));
  EXPECT_GT(highest, 0.5f);
  bool called = false;
  for (EntityMonsterBase* m : Monsters()) {
    const engine::Vector3 p = m->position();
    if (m->ClassID == 3002 && std::hypot(p.x - callPoint.x, p.z - callPoint.z) < 0.5f) called = true;
  }
  EXPECT_TRUE(called);
  EXPECT_EQ(Problems("3002"), 0);
  EXPECT_EQ(Problems("1081"), 0);
}

// The sniper 3024 of chapter 1 throws the flying sword: it grows in where it
// is thrown, waits and then flies.
class SwordBulletsInGameTest : public ShapedBulletsInGameTest {
 protected:
  const char* Layout() const override { return "Lv_01_N09"; }
};

TEST_F(SwordBulletsInGameTest, TheSniperThrowsTheFlyingSword) {
  ExpectSeen(WatchBullets({3018}), {{3018, 3024}});
  EXPECT_EQ(Problems("3018"), 0);
}

// The summoning caster 3100 stands in Lv_01_N36, which the twelfth room of
// chapter 1 draws from on a first pass too, and fires its call shot there.
class FirstPassSummonerInGameTest : public ShapedBulletsInGameTest {
 protected:
  const char* Layout() const override { return "Lv_01_N36"; }
};

TEST_F(FirstPassSummonerInGameTest, TheSummonerOfTheFirstPassFiresItsCallShot) {
  ExpectSeen(WatchBullets({1081}), {{1081, 3100}});
  EXPECT_EQ(Problems("3100"), 0);
}

// The slimes of the first rooms lob their weapon 1009 as the landing lob.
class SlimeLobsInGameTest : public ShapedBulletsInGameTest {
 protected:
  const char* Layout() const override { return "Lv_01_N01"; }
};

TEST_F(SlimeLobsInGameTest, TheSlimeLobsTheLandingLob) { ExpectSeen(WatchBullets({1009}), {{1009, 3001}}); }

}  // namespace
