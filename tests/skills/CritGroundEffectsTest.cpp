// The effects that answer the owner's critical hits with bullets on the
// ground, on live entities: fire stones on the enemies in view, one now and
// the repeats later, and mines beside the struck enemy, at most one a
// second, swept away when a survivor wave is completed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "attacks/bullets/Bullet1160_1172.h"
#include "entities/EntityAction.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1165_1171.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

class CritGroundEffectsTest : public EffectSendsTest {
 public:
  void SetUp() override {
    EffectSendsTest::SetUp();
    hero = Live(1001);
    monster = Live();
    Place(hero, 0);
    Place(monster, 3);
  }
  void Crit(const HitStruct& hit = {}) { hero->m_EntityAction->OnMakeCritHurt.Invoke(monster, hit); }
  template <class B>
  static std::vector<B*> Lying() {
    std::vector<B*> out;
    for (B* b : engine::FindObjectsOfType<B>())
      if (b->GetInit()) out.push_back(b);
    return out;
  }
  static int Stones() { return static_cast<int>(Lying<Bullet1165>().size()); }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

TEST_F(CritGroundEffectsTest, StonesOnARepeatedTargetFallOneNowAndTheRestLater) {
  Tag(hero, "FireBallAddStone + 2");
  Install(hero, Row(1165));
  Crit();
  EXPECT_EQ(Stones(), 1);
  for (Bullet1165* s : Lying<Bullet1165>()) {
    // Twice the hero's attack, in fire.
    EXPECT_EQ(s->mBulletTransmit.GetAttack(), 2 * hero->m_EntityData->attribute->AttackValue.ValueLong());
    EXPECT_FLOAT_EQ(s->transform()->position().x, 3);
  }
  // A second critical hit within the rest lays nothing.
  Crit();
  StepSeconds(0.45f);
  EXPECT_EQ(Stones(), 2);
  StepSeconds(0.5f);
  EXPECT_EQ(Stones(), 2);
  StepSeconds(0.35f);
  EXPECT_EQ(Stones(), 3);
  StepSeconds(1.5f);
  EXPECT_EQ(Stones(), 3);
}

TEST_F(CritGroundEffectsTest, StonesRestThenFallAgainAndReachFarEnemies) {
  Place(monster, 40);
  SkillBase* s = Install(hero, Row(1165, {"3", "1"}));
  Crit();
  ASSERT_EQ(Stones(), 1);
  for (Bullet1165* b : Lying<Bullet1165>()) {
    EXPECT_FLOAT_EQ(b->transform()->position().x, 40);
    EXPECT_EQ(b->mBulletTransmit.GetAttack(), 3 * hero->m_EntityData->attribute->AttackValue.ValueLong());
  }
  StepSeconds(0.5f);
  Crit();
  EXPECT_EQ(Stones(), 1);
  StepSeconds(0.7f);
  Crit();
  EXPECT_EQ(Stones(), 2);
  s->Uninstall();
  StepSeconds(1.5f);
  Crit();
  EXPECT_EQ(Stones(), 2);
}

struct MineCase {
  int32_t effect;
  const char* what;
  bool needsBullet;  // only hits carrying another bullet lay a mine
  bool fire;
};

TEST_F(CritGroundEffectsTest, MinesAtMostOneASecondBesideTheTargetAndSweptAtTheWaveEnd) {
  TableTool::Weapon_weapon arrow;
  arrow.WeaponID = 1001;
  HitBulletStruct byArrow{&arrow, nullptr};
  HitStruct arrowHit;
  arrowHit.bulletdata = &byArrow;
  const std::vector<MineCase> table = {
      {1167, "the plain mine", false, false},
      {1171, "the fire mine", true, true},
  };
  Tag(hero, "LandmineDamage + 50%");
  for (const MineCase& c : table) {
    SCOPED_TRACE(c.what);
    SkillBase* skill = Install(hero, Row(c.effect, {"2"}));
    ASSERT_EQ(skill->Effects().size(), 1u);
    auto* fx = dynamic_cast<SkillAloneMineBase*>(skill->Effects().front().get());
    ASSERT_NE(fx, nullptr);
    const auto laid = [fx] { return fx->BulletList.size(); };
    Crit();
    EXPECT_EQ(laid(), c.needsBullet ? 0u : 1u);
    if (c.needsBullet) Crit(arrowHit);
    ASSERT_EQ(laid(), 1u);
    auto* m = dynamic_cast<Bullet1167*>(fx->BulletList.front().Get());
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->m_Data, nullptr);
    EXPECT_EQ(m->m_Data->WeaponID, c.effect);
    // (2 + 0.5) x base attack, beside the struck monster.
    EXPECT_EQ(m->mBulletTransmit.GetAttack(),
              static_cast<int64_t>(std::ceil(2.5 * static_cast<double>(hero->m_EntityData->GetAttackBase()))));
    EXPECT_FLOAT_EQ(m->transform()->position().x, 3.5f);
    EXPECT_FLOAT_EQ(m->transform()->position().y, 0.6f);
    EXPECT_FLOAT_EQ(m->transform()->position().z, 0.3f);
    EXPECT_FLOAT_EQ(m->mBulletTransmit.CritRate, c.fire ? 1.0f : 0.0f);
    ASSERT_NE(m->collider, nullptr);
    EXPECT_FLOAT_EQ(m->collider->radius(), c.fire ? 3.5f : 3.0f);
    if (c.fire) {
      // A hit by the fire mine itself lays nothing more, even out of its
      // rest.
      HitBulletStruct byMine{m->m_Data, m};
      HitStruct mineHit;
      mineHit.bulletdata = &byMine;
      StepSeconds(1.1f);
      Crit(mineHit);
      EXPECT_EQ(laid(), 1u);
    }
    // Two critical hits half a second apart lay one mine; after the next
    // tick of the rest's 1 s timer another.
    StepSeconds(1.1f);
    Crit(arrowHit);
    StepSeconds(0.5f);
    Crit(arrowHit);
    EXPECT_EQ(laid(), 2u);
    StepSeconds(0.6f);
    Crit(arrowHit);
    ASSERT_EQ(laid(), 3u);
    const std::vector<engine::Ref<BulletBase>> mines = fx->BulletList;
    hero->m_EntityAction->OnSurvivorWaveCompleted.Invoke();
    EXPECT_EQ(laid(), 0u);
    for (const engine::Ref<BulletBase>& r : mines) {
      EXPECT_TRUE(r.Get() == nullptr || !r.Get()->GetInit());
    }
    // Uninstalled, the effect goes with its skill: a critical hit lays no
    // mine any more.
    skill->Uninstall();
    StepSeconds(1.1f);
    Crit(arrowHit);
    size_t live = 0;
    for (Bullet1167* mine : engine::FindObjectsOfType<Bullet1167>()) {
      if (mine->GetInit()) ++live;
    }
    EXPECT_EQ(live, 0u);
  }
}

}  // namespace
}  // namespace skilltest
