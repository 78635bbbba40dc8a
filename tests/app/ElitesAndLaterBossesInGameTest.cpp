// The later elites and bosses 5027 and 5028 in a running headless chapter,
// each served the layout it stands in, firing the weapons of their own
// classes from their own rows; the event shots leave on their clips' events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "attacks/bullets/Bullet5328_5368.h"
#include "attacks/bullets/Bullet5403_5424.h"
#include "attacks/bullets/Bullet5469_5471.h"
#include "attacks/bullets/Bullet5527.h"
#include "attacks/bullets/ModelEvents.h"
#include "attacks/weapons/Weapon5316_5332.h"
#include "attacks/weapons/Weapon5327_5330.h"
#include "attacks/weapons/Weapon5358_5389.h"
#include "attacks/weapons/Weapon5391_5403.h"
#include "attacks/weapons/Weapon5401_6003.h"
#include "attacks/weapons/Weapon5405_5411.h"
#include "attacks/weapons/Weapon5418_5423.h"
#include "attacks/weapons/Weapon5433_5514.h"
#include "attacks/weapons/Weapon5460_5527.h"
#include "attacks/weapons/Weapon5468_5471.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/Character_Char.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

struct Case;

class ElitesAndLaterBossesInGameTest : public InGameFixture {
 protected:
  void FireTheirOwnWeapons(const std::vector<Case>& cases);
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }
  EntityMonsterBase* ShooterOf(const std::string& layout, int32_t charId) {
    PlayerPrefsEncrypt::SetString("TestTMXID", layout);
    EntityMonsterBase* found = nullptr;
    StepUntil(
        [&] {
          for (EntityMonsterBase* m : Monsters())
            if (m->m_Data != nullptr && m->m_Data->CharID == charId && !m->GetIsDead()) found = m;
          return found != nullptr;
        },
        20000);
    return found;
  }
  template <class F>
  void Look(F&& f) {
    for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
      if (serial <= last_) continue;
      last_ = serial;
      engine::GameObject* o = ref.Get();
      if (BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr) f(b);
    }
  }

 private:
  uint64_t last_ = 0;
};

template <class... W>
std::function<bool(EntityWeapon*)> OneOf() {
  return [](EntityWeapon* w) { return ((dynamic_cast<W*>(w) != nullptr) || ...); };
}

template <class B>
std::function<bool(BulletBase*)> Is() {
  return [](BulletBase* b) { return dynamic_cast<B*>(b) != nullptr; };
}

const auto any = [](BulletBase*) { return true; };

// A shooter of a layout: its weapons' class, the bullets that end the look
// (any of `enough`, once each of `also` has come) and the bullet id whose
// bullets must carry their own class (0: none).
struct Case {
  const char* layout;
  int32_t shooter;
  std::function<bool(EntityWeapon*)> own;
  std::set<int32_t> enough;
  std::set<int32_t> also;
  int32_t classed;
  std::function<bool(BulletBase*)> ownBullet;
};

// Each shooter, kept out of reach while the test looks (the hero too, and
// the shooters of its room that the next case looks at), fires a weapon of
// its own class from its own row. One run reaches a handful of rooms, so
// the cases come in two runs.
void ElitesAndLaterBossesInGameTest::FireTheirOwnWeapons(const std::vector<Case>& cases) {
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);
  std::vector<engine::Ref<EntityMonsterBase>> shielded;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.layout + std::string(" ") + std::to_string(c.shooter));
    engine::Ref<EntityMonsterBase> shooter(ShooterOf(c.layout, c.shooter));
    ASSERT_NE(shooter.Get(), nullptr);
    ASSERT_NE(Hero(), nullptr);
    for (EntityMonsterBase* m : Monsters()) {
      m->m_EntityData->Modify_Invincible(true);
      shielded.emplace_back(m);
    }
    bool ownWeapon = false, ownBullets = true;
    std::set<int32_t> fired;
    auto done = [&] {
      for (int32_t id : c.also)
        if (fired.count(id) == 0) return false;
      for (int32_t id : c.enough)
        if (fired.count(id) > 0) return true;
      return false;
    };
    StepUntil(
        [&] {
          if (shooter.Get() == nullptr) return true;
          if (c.own(shooter->m_Weapon.get())) ownWeapon = true;
          Look([&](BulletBase* b) {
            if (b->GetEntity() != shooter.Get() || b->m_Data == nullptr) return;
            fired.insert(b->m_Data->WeaponID);
            if (b->m_Data->WeaponID == c.classed && !c.ownBullet(b)) ownBullets = false;
          });
          return done();
        },
        9000);
    ASSERT_NE(shooter.Get(), nullptr);
    EXPECT_TRUE(ownWeapon);
    EXPECT_TRUE(ownBullets);
    EXPECT_TRUE(done());
    for (int32_t id : c.also) {
      EXPECT_GT(fired.count(id), 0u) << id;
    }
    for (int32_t id : c.enough) {
      EXPECT_EQ(Problems(std::to_string(id)), 0) << id;
    }
    // The room is the hero's to clear once no later case looks into it.
    if (i + 1 == cases.size() || std::string(cases[i + 1].layout) != c.layout) {
      for (const engine::Ref<EntityMonsterBase>& m : shielded)
        if (m.Get() != nullptr) m->m_EntityData->Modify_Invincible(false);
      shielded.clear();
    }
  }
  if (EntityHero* hero = Hero()) hero->m_EntityData->Modify_Invincible(false);
}

TEST_F(ElitesAndLaterBossesInGameTest, ElitesAndBossesFireTheirOwnWeapons) {
  FireTheirOwnWeapons({
      {"Lv_01_N45", 3025, OneOf<Weapon5316, Weapon5317>(), {5316, 5317}, {}, 0, any},
      {"Lv_01_N45", 3040, OneOf<Weapon5327, Weapon5328>(), {5327, 5328}, {}, 5328, Is<GameAI::AIBullets::Bullet5328>()},
      {"Lv_01_N45", 3043, OneOf<Weapon5391, Weapon5394>(), {5391, 5394}, {}, 0, any},
      {"Lv_01_N46", 3047, OneOf<Weapon5358>(), {5359}, {5358}, 5358, Is<GameAI::AIBullets::Bullet5358>()},
      {"Lv_01_N46", 3052, OneOf<Weapon5360>(), {5362}, {5360}, 5360, Is<GameAI::AIBullets::Bullet5360>()},
      {"Lv_01_N46", 3053, OneOf<Weapon5363>(), {5364}, {5363}, 5363, Is<GameAI::AIBullets::Bullet5363>()},
      {"Lv_01_N47", 3066, OneOf<Weapon5401, Weapon5403>(), {5401, 5404}, {}, 5403, Is<GameAI::AIBullets::Bullet5403>()},
      {"Lv_01_N47", 3026, OneOf<Weapon5318, Weapon5319>(), {5318, 5319}, {}, 0, any},
      // The beam behind its aim line, the twin shot either side of the
      // hero, and the two fans a soaked-up shield charges.
      {"Lv_01_N41", 3055, OneOf<Weapon5367>(), {5367}, {}, 5367, Is<GameAI::AIBullets::Bullet5367>()},
      {"Lv_01_N41", 3057, OneOf<Weapon5389>(), {5389}, {}, 0, any},
      {"Lv_01_N41", 3027, OneOf<Weapon5321>(), {5321}, {}, 0, any},
      {"Lv_01_N41", 3041, OneOf<Weapon5493>(), {5493}, {}, 0, any},
      {"Lv_01_B30",
       5027,
       OneOf<Weapon5405, Weapon5407, Weapon5409, Weapon5411>(),
       {5406},
       {5405},
       5405,
       Is<GameAI::AIBullets::Bullet5405>()},
  });
}

// Boss 5028's spinning dash and lobs; boss 5042 sprints on boss 5010's
// building blocks with its trail, sprays and throws its splitting shots;
// 5037 fires boss 5011's bouncers.
TEST_F(ElitesAndLaterBossesInGameTest, LaterBossesFireTheirOwnWeapons) {
  FireTheirOwnWeapons({
      {"Lv_01_B31",
       5028,
       OneOf<Weapon5418, Weapon5420, Weapon5422, Weapon5423>(),
       {5419, 5421},
       {5422},
       5422,
       Is<GameAI::AIBullets::Bullet5422>()},
      {"Lv_01_B44",
       5042,
       OneOf<Weapon5460, Weapon5461, Weapon5526, Weapon5527>(),
       {5527},
       {5525, 5526},
       5527,
       Is<GameAI::AIBullets::Bullet5527>()},
      {"Lv_01_B43",
       5037,
       [](EntityWeapon* w) { return dynamic_cast<Weapon5471*>(w) != nullptr; },
       {5471},
       {},
       5471,
       Is<Bullet5471>()},
  });
}

// The models of boss 5027's wave shot and boss 5028's patch raise their
// events from their own clips: the wave swells toward its range, and the
// patch slows the hero by a fifth the moment it raises its event.
TEST_F(ElitesAndLaterBossesInGameTest, TheShotModelsClipsSwellTheWaveAndSlowTheHero) {
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);

  engine::Ref<EntityMonsterBase> boss(ShooterOf("Lv_01_B30", 5027));
  ASSERT_NE(boss.Get(), nullptr);
  boss->m_EntityData->Modify_Invincible(true);
  float swelled = 0;
  int waves = 0;
  std::vector<engine::Ref<BulletBase>> seen;
  StepUntil(
      [&] {
        if (boss.Get() == nullptr) return true;
        Look([&](BulletBase* b) {
          if (b->GetEntity() != boss.Get() || dynamic_cast<GameAI::AIBullets::Bullet5405*>(b) == nullptr) return;
          ++waves;
          seen.emplace_back(b);
        });
        for (const engine::Ref<BulletBase>& b : seen)
          if (b.Get() != nullptr && b->GetInit()) swelled = std::max(swelled, b->transform()->localScale().x);
        return swelled >= 1.45f;
      },
      6000);
  EXPECT_GT(waves, 0);
  EXPECT_GE(swelled, 1.45f);
  if (boss.Get() != nullptr) boss->m_EntityData->Modify_Invincible(false);

  boss = ShooterOf("Lv_01_B31", 5028);
  ASSERT_NE(boss.Get(), nullptr);
  boss->m_EntityData->Modify_Invincible(true);
  float before = Hero()->m_EntityData->GetSpeed();
  float ratio = 0;
  int raised = 0;
  StepUntil(
      [&] {
        if (boss.Get() == nullptr) return true;
        Look([&](BulletBase* b) {
          if (b->GetEntity() != boss.Get() || dynamic_cast<GameAI::AIBullets::Bullet5419*>(b) == nullptr) return;
          engine::LegacyAnimation* clip = ModelEvents::Clip(*b);
          ASSERT_NE(clip, nullptr);
          // Heard after the patch's own listener, which has slowed the hero.
          clip->AddEventListener("ChangeMoveSpeed", [&](const engine::AnimationEvent&) {
            if (++raised > 1) return;
            if (EntityHero* hero = Hero()) ratio = hero->m_EntityData->GetSpeed() / before;
          });
        });
        if (raised > 0) return true;
        before = Hero()->m_EntityData->GetSpeed();
        return false;
      },
      6000);
  EXPECT_GE(raised, 1);
  EXPECT_NEAR(ratio, 0.8f, 0.05f);
  if (boss.Get() != nullptr) boss->m_EntityData->Modify_Invincible(false);
  Hero()->m_EntityData->Modify_Invincible(false);
}

// Boss 5028's spinning dashes run on the loop road of its clips: eight
// orbiters ride its nodes while it dashes, each dash's end ends them, and
// the boss goes on to its next attack.
TEST_F(ElitesAndLaterBossesInGameTest, TheSpinningDashEndsAndTheBossGoesOn) {
  engine::Ref<EntityMonsterBase> boss(ShooterOf("Lv_01_B31", 5028));
  ASSERT_NE(boss.Get(), nullptr);
  ASSERT_NE(Hero(), nullptr);
  Hero()->m_EntityData->Modify_Invincible(true);
  boss->m_EntityData->Modify_Invincible(true);
  Weapon5418* dash = nullptr;
  StepUntil(
      [&] {
        dash = dynamic_cast<Weapon5418*>(boss->m_Weapon.get());
        return dash != nullptr;
      },
      6000);
  ASSERT_NE(dash, nullptr);
  std::vector<GameAI::AIBullets::Bullet5418*> orbiters;
  bool finished = false;
  // Every dash installs a fresh weapon; the look lasts until the boss holds
  // another kind of weapon.
  const bool over = StepUntil(
      [&] {
        auto* now = dynamic_cast<Weapon5418*>(boss->m_Weapon.get());
        if (now == nullptr) return true;
        finished = now->IsFinished();
        Look([&](BulletBase* b) {
          auto* orbiter = dynamic_cast<GameAI::AIBullets::Bullet5418*>(b);
          if (b->GetEntity() == boss.Get() && orbiter != nullptr) orbiters.push_back(orbiter);
        });
        return false;
      },
      900);
  EXPECT_TRUE(over);
  EXPECT_TRUE(finished);
  // Eight to each dash of the skill.
  EXPECT_GE(orbiters.size(), 8u);
  EXPECT_EQ(orbiters.size() % 8, 0u);
  // Ended with the dash: none rides a node any more.
  for (GameAI::AIBullets::Bullet5418* b : orbiters) {
    EXPECT_EQ(b->_transform, nullptr);
  }
  EXPECT_EQ(Problems("5418"), 0);
  boss->m_EntityData->Modify_Invincible(false);
  Hero()->m_EntityData->Modify_Invincible(false);
}

}  // namespace
