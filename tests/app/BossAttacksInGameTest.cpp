// Bosses of chapter 1 in a running headless chapter, each served as the next
// room, firing the weapons of their own classes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "attacks/bullets/Bullet1021_1115.h"
#include "attacks/bullets/Bullet1202_1220.h"
#include "attacks/bullets/Bullet1203_1331.h"
#include "attacks/bullets/Bullet1222.h"
#include "attacks/bullets/Bullet1310_3038.h"
#include "attacks/bullets/Bullet5208_5210.h"
#include "attacks/bullets/Bullet5301_5303.h"
#include "attacks/bullets/Bullet5308.h"
#include "attacks/bullets/Bullet5314_5322.h"
#include "attacks/bullets/Bullet5370.h"
#include "attacks/bullets/Bullet5376_5379.h"
#include "attacks/bullets/Bullet5412.h"
#include "attacks/bullets/Bullet5469_5471.h"
#include "attacks/weapons/Weapon1011_1117.h"
#include "attacks/weapons/Weapon1200_3038.h"
#include "attacks/weapons/Weapon1203_1352.h"
#include "attacks/weapons/Weapon1222_1333.h"
#include "attacks/weapons/Weapon1235_5210.h"
#include "attacks/weapons/Weapon5032_5207.h"
#include "attacks/weapons/Weapon5308_5312.h"
#include "attacks/weapons/Weapon5309_5313.h"
#include "attacks/weapons/Weapon5314_5315.h"
#include "attacks/weapons/Weapon5333_5336.h"
#include "attacks/weapons/Weapon5339_5341.h"
#include "attacks/weapons/Weapon5370_5441.h"
#include "attacks/weapons/Weapon5376_5380.h"
#include "attacks/weapons/Weapon5383_5387.h"
#include "attacks/weapons/Weapon5395_5399.h"
#include "attacks/weapons/Weapon5401_6003.h"
#include "attacks/weapons/Weapon5412_5416.h"
#include "attacks/weapons/Weapon5433_5514.h"
#include "attacks/weapons/Weapon5460_5527.h"
#include "attacks/weapons/Weapon5468_5471.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/BodyMask.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/MapCreator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "tables/Character_Char.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

// One shooter served its layout and the ids it must fire.
struct OwnWeaponCase {
  const char* layout;
  int32_t boss;
  std::function<bool(EntityWeapon*)> own;
  std::set<int32_t> enough;  // any of these fired ends the look
  std::set<int32_t> also;    // each of these too
  int32_t classed;           // a bullet of its own class, or 0
  std::function<bool(BulletBase*)> ownBullet;
  bool heroAway = false;  // the hero kept at the free cell farthest from the shooter
};

class BossAttacksInGameTest : public InGameFixture {
 protected:
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }
  // The boss of the id once it stands in the room served the layout.
  EntityMonsterBase* BossOf(const std::string& layout, int32_t charId) {
    PlayerPrefsEncrypt::SetString("TestTMXID", layout);
    EntityMonsterBase* boss = nullptr;
    StepUntil(
        [&] {
          for (EntityMonsterBase* m : Monsters())
            if (m->m_Data != nullptr && m->m_Data->CharID == charId && !m->GetIsDead()) boss = m;
          return boss != nullptr;
        },
        20000);
    return boss;
  }
  // Reads the bullets the shared pool handed out since the last look.
  template <class F>
  void Look(F&& f) {
    for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
      if (serial <= last_) continue;
      last_ = serial;
      engine::GameObject* o = ref.Get();
      if (BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr) f(b);
    }
  }

  // Serves each case's layout, keeps its shooter out of reach and the hero
  // unhurt, and looks at what the shooter fires until one of its `enough`
  // ids has left.
  void FireOwnWeapons(const std::vector<OwnWeaponCase>& cases) {
    using Case = OwnWeaponCase;
    bool heroShielded = false;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.layout);
      engine::Ref<EntityMonsterBase> boss(BossOf(c.layout, c.boss));
      ASSERT_NE(boss.Get(), nullptr);
      ASSERT_NE(Hero(), nullptr);
      boss->m_EntityData->Modify_Invincible(true);
      if (!heroShielded) Hero()->m_EntityData->Modify_Invincible(true);
      heroShielded = true;
      bool ownWeapon = false, ownBullets = true;
      const engine::Vector3 heroAt = Hero()->position();
      std::set<int32_t> fired;
      auto done = [&] {
        for (int32_t id : c.enough)
          if (fired.count(id) > 0) return true;
        return false;
      };
      StepUntil(
          [&] {
            if (c.heroAway) {
              const engine::Vector3 away = FarthestFreeCell(boss->position());
              Hero()->SetPosition(engine::Vector3(away.x, Hero()->position().y, away.z));
            }
            if (c.own(boss->m_Weapon.get())) ownWeapon = true;
            Look([&](BulletBase* b) {
              if (b->GetEntity() != boss.Get() || b->m_Data == nullptr) return;
              fired.insert(b->m_Data->WeaponID);
              if (b->m_Data->WeaponID == c.classed && !c.ownBullet(b)) ownBullets = false;
            });
            return done();
          },
          6000);
      EXPECT_TRUE(ownWeapon);
      EXPECT_TRUE(ownBullets);
      EXPECT_TRUE(done());
      for (int32_t id : c.also) {
        EXPECT_GT(fired.count(id), 0u) << id;
      }
      for (int32_t id : c.enough) {
        EXPECT_EQ(Problems(std::to_string(id)), 0) << id;
      }
      // The hero takes the boss and walks on to the next room; a boss the hero
      // was kept away from falls at once.
      boss->m_EntityData->Modify_Invincible(false);
      if (c.heroAway) {
        Hero()->SetPosition(heroAt);
        if (boss.Get() != nullptr) boss->ChangeHPMust(boss.Get(), -boss->m_EntityData->CurrentHP);
      }
    }
    if (EntityHero* hero = Hero()) hero->m_EntityData->Modify_Invincible(false);
  }

 private:
  uint64_t last_ = 0;
};

// Boss 5013 leaves its spawner, whose rocks fall on diamond rings round it;
// boss 5008 takes its grid or its sweeps (its AI draws which first), each
// weapon of its own class firing from its own row.
TEST_F(BossAttacksInGameTest, ChapterBossesFireTheirOwnAttacks) {
  engine::Ref<EntityMonsterBase> boss(BossOf("Lv_01_B08", 5013));
  ASSERT_NE(boss.Get(), nullptr);
  bool spawner = false;
  int rocks = 0;
  engine::Vector3 spawnedAt;
  StepUntil(
      [&] {
        Look([&](BulletBase* b) {
          if (b->GetEntity() != boss.Get() || b->m_Data == nullptr) return;
          if (b->m_Data->WeaponID == 5303 && dynamic_cast<Bullet5303*>(b) != nullptr) {
            spawner = true;
            spawnedAt = b->transform()->position();
          }
          if (b->m_Data->WeaponID == 5306 && spawner) {
            ++rocks;
            // On a diamond ring round the spawner, a whole number of cells out.
            const engine::Vector3 d = b->transform()->position() - spawnedAt;
            const float ring = std::fabs(d.x) + std::fabs(d.z);
            EXPECT_NEAR(ring, std::round(ring), 1e-3f);
            EXPECT_GE(ring, 0.99f);
          }
        });
        return rocks >= 16 || boss.Get() == nullptr;
      },
      6000);
  EXPECT_TRUE(spawner);
  EXPECT_GE(rocks, 16);

  boss = BossOf("Lv_01_B03", 5008);
  ASSERT_NE(boss.Get(), nullptr);
  bool ownWeapon = false;
  std::set<int32_t> fired;
  StepUntil(
      [&] {
        if (EntityMonsterBase* b = boss.Get()) {
          // Kept alive: the hero's skills of the seeded draw may kill it
          // before its first volley, and the check is what it fires.
          b->m_EntityData->CurrentHP = b->m_EntityData->MaxHP;
          EntityWeapon* w = b->m_Weapon.get();
          if (dynamic_cast<Weapon5333*>(w) != nullptr || dynamic_cast<Weapon53341*>(w) != nullptr) ownWeapon = true;
        }
        Look([&](BulletBase* b) {
          if (b->GetEntity() == boss.Get() && b->m_Data != nullptr) fired.insert(b->m_Data->WeaponID);
        });
        return boss.Get() == nullptr || fired.count(5338) > 0 || fired.count(53341) > 0 || fired.count(53342) > 0;
      },
      6000);
  EXPECT_TRUE(ownWeapon);
  EXPECT_TRUE(fired.count(5338) > 0 || fired.count(53341) > 0 || fired.count(53342) > 0);
  EXPECT_EQ(Problems("53341"), 0);
  EXPECT_EQ(Problems("53342"), 0);
}

// Boss 5011's scatter fan bounces off three walls; boss 5012's beams come
// six to a volley from its steering weapon.
TEST_F(BossAttacksInGameTest, LaterChapterBossesFireTheirFansAndBeams) {
  struct Case {
    const char* layout;
    int32_t boss, bullet;
    size_t enough;
  };
  const Case cases[] = {{"Lv_01_B06", 5011, 5341, 15}, {"Lv_01_B07", 5012, 5310, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    engine::Ref<EntityMonsterBase> boss(BossOf(c.layout, c.boss));
    ASSERT_NE(boss.Get(), nullptr);
    bool ownWeapon = false;
    size_t fired = 0;
    StepUntil(
        [&] {
          if (EntityMonsterBase* b = boss.Get()) {
            EntityWeapon* w = b->m_Weapon.get();
            if (c.bullet == 5341 ? dynamic_cast<Weapon5341*>(w) != nullptr : dynamic_cast<Weapon5310*>(w) != nullptr)
              ownWeapon = true;
          }
          Look([&](BulletBase* b) {
            if (b->GetEntity() != boss.Get() || b->m_Data == nullptr || b->m_Data->WeaponID != c.bullet) return;
            ++fired;
            if (c.bullet == 5341) {
              EXPECT_GE(b->mReboundWallMaxCount, 3);
            }
          });
          return fired >= c.enough || boss.Get() == nullptr;
        },
        6000);
    EXPECT_TRUE(ownWeapon);
    // The whole volley, unless the hero killed the boss in the middle of it.
    EXPECT_GT(fired, 0u);
    if (boss.Get() != nullptr) {
      EXPECT_GE(fired, c.enough);
    }
  }
}

// Boss 5012's charged chain runs on its clip's events: three dashes, each
// leaving a bullet that rides on the body, then the clip's end lets the
// attack fire and the leap follows. A chain whose clip is cut after its
// first dash never raises its end: the attack still finishes on its own.
TEST_F(BossAttacksInGameTest, DashChainRunsOnItsClipsEvents) {
  engine::Ref<EntityMonsterBase> boss(BossOf("Lv_01_B07", 5012));
  ASSERT_NE(boss.Get(), nullptr);
  EXPECT_TRUE(boss->isUseLoopAttackAnimation);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "clip cut" : "whole clip");
    Weapon5308* chain = nullptr;
    StepUntil(
        [&] {
          if (boss.Get() == nullptr) return true;
          chain = dynamic_cast<Weapon5308*>(boss->m_Weapon.get());
          return chain != nullptr;
        },
        20000);
    if (boss.Get() == nullptr) GTEST_SKIP() << "the hero killed the boss first";
    ASSERT_NE(chain, nullptr);
    int riders = 0, dashes = 0, frames = 0;
    bool finished = false;
    StepUntil(
        [&] {
          if (boss.Get() == nullptr) return true;
          ++frames;
          if (boss->m_Weapon.get() != chain) return true;  // fired: the next attack took over
          dashes = chain->index;
          finished = chain->isFinished;
          if (cut && dashes == 1 && !finished) {
            auto* body = dynamic_cast<BodyMask*>(boss->m_Body.Get());
            if (body != nullptr && body->ani != nullptr && !body->ani->IsPlaying("Idle")) body->ani->Play("Idle");
          }
          Look([&](BulletBase* b) {
            auto* rider = dynamic_cast<Bullet5308*>(b);
            if (b->GetEntity() == boss.Get() && rider != nullptr && rider->RiddenNode() != nullptr) ++riders;
          });
          return false;
        },
        3000);
    if (boss.Get() == nullptr) GTEST_SKIP() << "the hero killed the boss mid-chain";
    EXPECT_NE(boss->m_Weapon.get(), chain);
    EXPECT_TRUE(finished);
    EXPECT_EQ(dashes, cut ? 1 : 3);
    EXPECT_EQ(riders, cut ? 1 : 3);
    if (cut) {
      // It waited out its fallback, never much longer.
      EXPECT_LE(static_cast<float>(frames) / 60.0f, Weapon5308::kFinishTimeout + 2.0f);
    }
  }
  EXPECT_EQ(Problems("5308"), 0);
}

// Boss 5025's gear phase runs on its clip's events: the two walls of gears
// come up, the boss blinks, hidden from the blink's start to its end, and
// stands at the blink point when the coloured fan takes over.
TEST_F(BossAttacksInGameTest, GearPhaseRunsOnItsClipsEvents) {
  engine::Ref<EntityMonsterBase> boss(BossOf("Lv_01_B20", 5025));
  ASSERT_NE(boss.Get(), nullptr);
  Weapon5385* gears = nullptr;
  StepUntil(
      [&] {
        if (boss.Get() == nullptr) return true;
        gears = dynamic_cast<Weapon5385*>(boss->m_Weapon.get());
        return gears != nullptr;
      },
      20000);
  if (boss.Get() == nullptr) GTEST_SKIP() << "the hero killed the boss first";
  ASSERT_NE(gears, nullptr);
  int walls = 0;
  bool blinked = false, blinking = false;
  engine::Vector3 flashPoint;
  StepUntil(
      [&] {
        if (boss.Get() == nullptr || boss->m_Weapon.get() != gears) return true;
        if (gears->Blinking()) blinked = true;
        blinking = gears->Blinking();
        flashPoint = gears->flashPoint;
        Look([&](BulletBase* b) {
          if (b->GetEntity() == boss.Get() && b->m_Data != nullptr &&
              (b->m_Data->WeaponID == 5385 || b->m_Data->WeaponID == 5386))
            ++walls;
        });
        return false;
      },
      3000);
  if (boss.Get() == nullptr) GTEST_SKIP() << "the hero killed the boss mid-phase";
  EXPECT_NE(boss->m_Weapon.get(), gears);
  EXPECT_EQ(walls, 16);  // eight gears on each of the two walls
  EXPECT_TRUE(blinked);
  EXPECT_FALSE(blinking);
  EXPECT_NEAR((boss->position() - flashPoint).Magnitude(), 0.0f, 1.5f);
  EXPECT_EQ(Problems("5385"), 0);
}

// Bosses 5021, 5023, 5010, 5011, 5019 and 5026 and elite 3064 fire weapons
// of their own classes, whose clips' events and bullets run through: 5021's
// looped shot of its own class fires three times and lets the boss on to
// its lunges or its slam, 5023's lobs burst where they end after its
// opening spray, 5010 swings its fans or fires its twin volleys, 5011's
// feathers burst where they fell, 5019's string of bombs comes before its
// spread, whose bombs leave fire pools, elite 3064's cross lays its three
// steps, and 5026's rings of high lobs leave their bursts before its lines
// cross the room. The boss is out of reach while the test looks, the hero
// throughout.
TEST_F(BossAttacksInGameTest, MidChapterBossesFireTheirOwnWeapons) {
  const auto none = [](BulletBase*) { return true; };
  FireOwnWeapons({
      {"Lv_01_B16",
       5021,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5370*>(w) != nullptr; },
       {5372, 5373},
       {5370},
       5370,
       [](BulletBase* b) { return dynamic_cast<GameAI::AIBullets::Bullet5370*>(b) != nullptr; }},
      {"Lv_01_B18",
       5023,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5376*>(w) != nullptr; },
       {5377},
       {5376, 6001},
       5376,
       [](BulletBase* b) { return dynamic_cast<GameAI::AIBullets::Bullet5376*>(b) != nullptr; }},
      {"Lv_01_B05",
       5010,
       [](EntityWeapon* w) {
         return dynamic_cast<Weapon5460*>(w) != nullptr || dynamic_cast<Weapon5461*>(w) != nullptr;
       },
       {5460, 5461},
       {},
       0,
       none},
      {"Lv_01_B06",
       5011,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5468*>(w) != nullptr; },
       {90300801},
       {5469},
       5469,
       [](BulletBase* b) { return dynamic_cast<Bullet5469*>(b) != nullptr; }},
      {"Lv_01_B14",
       5019,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5314*>(w) != nullptr; },
       {5322},
       {5314, 5315},
       5315,
       [](BulletBase* b) { return dynamic_cast<Bullet5315*>(b) != nullptr; }},
      {"Lv_01_N18",
       3064,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5395*>(w) != nullptr; },
       {5396},
       {5395},
       0,
       none},
      {"Lv_01_B21",
       5026,
       [](EntityWeapon* w) {
         return dynamic_cast<Weapon5412*>(w) != nullptr || dynamic_cast<Weapon5416*>(w) != nullptr;
       },
       {5416},
       {5412, 5413},
       5412,
       [](BulletBase* b) { return dynamic_cast<GameAI::AIBullets::Bullet5412*>(b) != nullptr; }},
  });
}

// Soldiers 3039 and 3044 of the later pool fire their spinning shot, and
// their dash and single lob; soldier 3014 dashes with the blade that rides
// on its body and sweeps its front; boss 5007's aimed shots leave on its clip's
// events and rebound twice. Its AI takes them only while the hero stands
// more than 6 away, so there the hero is kept at the room's farthest free
// cell.
TEST_F(BossAttacksInGameTest, LaterPoolSoldiersAndTheAimingBossFireTheirOwnWeapons) {
  const auto none = [](BulletBase*) { return true; };
  FireOwnWeapons({
      {"Lv_01_N40",
       3039,
       [](EntityWeapon* w) { return dynamic_cast<Weapon1311*>(w) != nullptr; },
       {1311},
       {},
       1311,
       [](BulletBase* b) { return dynamic_cast<Bullet1311*>(b) != nullptr; }},
      {"Lv_01_N40",
       3044,
       [](EntityWeapon* w) { return dynamic_cast<Weapon1235*>(w) != nullptr; },
       {1235},
       {1234},
       0,
       none},
      {"Lv_01_N37",
       3014,
       [](EntityWeapon* w) { return dynamic_cast<Weapon1222*>(w) != nullptr; },
       {1222},
       {},
       1222,
       [](BulletBase* b) {
         auto* blade = dynamic_cast<Bullet1222*>(b);
         return blade != nullptr && blade->Followed() != nullptr;
       }},
      {"Lv_01_B02",
       5007,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5210*>(w) != nullptr; },
       {5210},
       {},
       5210,
       [](BulletBase* b) { return dynamic_cast<Bullet5210*>(b) != nullptr && b->mReboundWallMaxCount == 2; },
       true},
  });
}

// Monster 3036, a guard boss 5012 calls once it has lost a third of its
// life, fires its uncharged chain through its own AI: three dashes on its
// clip's events, each leaving a bullet that rides on its body.
TEST_F(BossAttacksInGameTest, TheGuardsChainRunsOnItsClipsEvents) {
  engine::Ref<EntityMonsterBase> boss(BossOf("Lv_01_B07", 5012));
  ASSERT_NE(boss.Get(), nullptr);
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);
  boss->m_EntityData->CurrentHP = boss->m_EntityData->MaxHP * 6 / 10;
  std::set<EntityMonsterBase*> shielded;
  engine::Ref<EntityMonsterBase> guard;
  Weapon5312* chain = nullptr;
  int riders = 0;
  StepUntil(
      [&] {
        for (EntityMonsterBase* m : Monsters()) {
          if (m->m_Data == nullptr || m->m_Data->CharID != 3036 || m->GetIsDead()) continue;
          if (shielded.insert(m).second) m->m_EntityData->Modify_Invincible(true);
          if (guard.Get() == nullptr) guard = m;
        }
        EntityMonsterBase* g = guard.Get();
        if (g == nullptr) return false;
        if (auto* w = dynamic_cast<Weapon5312*>(g->m_Weapon.get())) chain = w;
        Look([&](BulletBase* b) {
          auto* rider = dynamic_cast<Bullet5308*>(b);
          if (b->GetEntity() == g && rider != nullptr && rider->RiddenNode() != nullptr) ++riders;
        });
        return riders >= 3;
      },
      6000);
  Hero()->m_EntityData->Modify_Invincible(false);
  ASSERT_NE(guard.Get(), nullptr) << "boss 5012 called no guard";
  EXPECT_NE(chain, nullptr);
  EXPECT_GE(riders, 3);
  EXPECT_EQ(Problems("5312"), 0);
}

// The first bosses, each served its own layout: 5001 charges (leaving its
// dash's trail) before its sweeping shard or its rock, 5004 lobs its bombs,
// which leave their burning areas where they land, then throws its short
// burst, 5005 sends its aimed waves of wall-bursting shots, and 5006 sprays
// its two scatter volleys before its turning rings.
TEST_F(BossAttacksInGameTest, FirstBossesFireTheirOwnWeapons) {
  const auto none = [](BulletBase*) { return true; };
  FireOwnWeapons({
      {"Lv_01_B26",
       5001,
       [](EntityWeapon* w) {
         return dynamic_cast<Weapon5206*>(w) != nullptr || dynamic_cast<Weapon1114*>(w) != nullptr ||
                dynamic_cast<Weapon5437*>(w) != nullptr;
       },
       {1114, 5437},
       {5436},
       1114,
       [](BulletBase* b) { return dynamic_cast<Bullet1114*>(b) != nullptr; }},
      {"Lv_01_B28",
       5004,
       [](EntityWeapon* w) { return dynamic_cast<Weapon1205*>(w) != nullptr; },
       {1207},
       {1205, 1204},
       1205,
       [](BulletBase* b) { return dynamic_cast<Bullet1205*>(b) != nullptr; }},
      {"Lv_01_B29",
       5005,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5434*>(w) != nullptr; },
       {1211},
       {},
       1211,
       [](BulletBase* b) { return dynamic_cast<Bullet1211*>(b) != nullptr; }},
      {"Lv_01_B32",
       5006,
       [](EntityWeapon* w) { return dynamic_cast<Weapon1215*>(w) != nullptr; },
       {1214},
       {1215, 1216},
       0,
       none},
  });
}

// The first bosses' health phases in their own rooms: 5003, once below 90 %
// of its life, calls its wave of bats (three at once, then two more; the
// hero may shoot some down before the second call); 5004, hit
// below 90 %, fires its ring of eight shield shots. Each is held just below
// the threshold so it lives while the test looks.
TEST_F(BossAttacksInGameTest, FirstBossesAnswerTheirHealthPhases) {
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);
  {
    SCOPED_TRACE("5003");
    engine::Ref<EntityMonsterBase> boss(BossOf("Lv_01_B27", 5003));
    ASSERT_NE(boss.Get(), nullptr);
    std::set<EntityMonsterBase*> bats;
    StepUntil(
        [&] {
          if (EntityMonsterBase* b = boss.Get()) b->m_EntityData->CurrentHP = b->m_EntityData->MaxHP * 85 / 100;
          for (EntityMonsterBase* m : Monsters())
            if (m->m_Data != nullptr && m->m_Data->CharID == 3002 && !m->GetIsDead()) bats.insert(m);
          return bats.size() >= 3 || boss.Get() == nullptr;
        },
        6000);
    EXPECT_NE(boss.Get(), nullptr);
    EXPECT_GE(bats.size(), 3u);
    if (EntityMonsterBase* b = boss.Get()) b->ChangeHPMust(b, -b->m_EntityData->CurrentHP);
  }
  {
    SCOPED_TRACE("5004");
    engine::Ref<EntityMonsterBase> boss(BossOf("Lv_01_B28", 5004));
    ASSERT_NE(boss.Get(), nullptr);
    std::vector<float> ring;
    StepUntil(
        [&] {
          if (EntityMonsterBase* b = boss.Get()) b->m_EntityData->CurrentHP = b->m_EntityData->MaxHP * 85 / 100;
          Look([&](BulletBase* b) {
            if (b->GetEntity() == boss.Get() && b->m_Data != nullptr && b->m_Data->WeaponID == 1208) {
              EXPECT_NE(dynamic_cast<Bullet1208*>(b), nullptr);
              ring.push_back(b->transform()->eulerAngles().y);
            }
          });
          return ring.size() >= 8 || boss.Get() == nullptr;
        },
        6000);
    // One ring only: the boss is held in its first phase.
    ASSERT_EQ(ring.size(), 8u);
    for (size_t i = 1; i < ring.size(); ++i) {
      const float step = std::fmod(ring[i] - ring[i - 1] + 720.0f, 360.0f);
      EXPECT_NEAR(step, 45.0f, 0.5f) << i;
    }
    EXPECT_EQ(Problems("1208"), 0);
  }
  Hero()->m_EntityData->Modify_Invincible(false);
}

}  // namespace
