// The effect that softens bullet hits by where the hitter faces, on live
// entities through the life controller's hit path: a table of facings in
// and out of the band, the rate's floor at zero, and arguments that leave
// it without a hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityLifeCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/effects/SkillAlone1113.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

class HitRatioEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    weapon.WeaponID = 1001;
    weapon.BulletType = 0;
    weapon.BackRatio = 1;
    part.weapon = &weapon;
    part.bullet = &bullet;
  }
  // The HP the owner loses to one bullet hit of -1000 from a hitter whose
  // body faces `hitterYaw` while the owner's faces 0.
  int64_t LossFrom(EntityBase* owner, float hitterYaw) {
    EntityBase* hitter = Live();
    owner->Child()->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 0));
    hitter->Child()->transform()->SetRotation(engine::Quaternion::Euler(0, hitterYaw, 0));
    StepSeconds(2);  // past the owner's grace after a blow
    const int64_t before = owner->m_EntityData->CurrentHP;
    HitStruct h;
    h.source = engine::Ref<EntityBase>(hitter);
    h.before_hit = -1000;
    h.sourcetype = HitSourceType::eBullet;
    h.bulletdata = &part;
    EntityLifeCtrl::OnEntityHittedOnce(*owner, h);
    return before - owner->m_EntityData->CurrentHP;
  }

  TableTool::Weapon_weapon weapon;
  BulletBase bullet;
  HitBulletStruct part;
};

TEST_F(HitRatioEffectsTest, HitsFromHittersFacingWithinTheBandAreSoftened) {
  EntityBase* hero = Live(1001);
  ASSERT_NE(hero->Child(), nullptr);
  const int64_t plain = LossFrom(hero, 0);
  ASSERT_GT(plain, 0);
  Install(hero, Row(1113, {"-1", "60", "0.5"}));
  struct Case {
    const char* name;
    float hitterYaw;
    double share;
  };
  for (const Case& c : {Case{"from straight behind", 0, 0.5}, Case{"inside the band", 45, 0.5},
                        Case{"at the band's edge", 60, 1}, Case{"face to face", 180, 1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(static_cast<double>(LossFrom(hero, c.hitterYaw)), c.share * static_cast<double>(plain), 1.0);
  }
}

TEST_F(HitRatioEffectsTest, ARateAboveOneLeavesTheLeastAHitDoesAndBadArgumentsHookNothing) {
  EntityBase* hero = Live(1001);
  const int64_t plain = LossFrom(hero, 0);
  SkillBase* strong = Install(hero, Row(1113, {"-1", "10", "1.5"}));
  EXPECT_LE(LossFrom(hero, 0), 1);  // no more than the least a hit does
  strong->Uninstall();
  EXPECT_EQ(LossFrom(hero, 0), plain);

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-1", "x", "0.5"}, std::vector<std::string>{"-1", "60"}}) {
    SkillBase* bad = Install(hero, Row(1113, args));
    auto* effect = dynamic_cast<SkillAlone1113*>(bad->Effects().front().get());
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->bInit);
    EXPECT_EQ(LossFrom(hero, 0), plain);
    bad->Uninstall();
  }
}

}  // namespace
}  // namespace skilltest
