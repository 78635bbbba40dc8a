// The volley effects on a hero: the grenade takes the place of the weapon's
// own bullet on every period-th volley from the next one on, the fire
// grenade's period shortened by its tag, and an uninstalled swap counts no
// more; a laser goes with the volley after a completed charge, one for any
// number of charges.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAction.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/WeaponBase.h"

namespace skilltest {
namespace {

struct SwapCase {
  int32_t effect;
  const char* tag;  // a skill tag given to the hero first, or none
  int32_t period;
  int32_t bullet;
};

class VolleySwapEffectsTest : public EffectSendsTest {};

TEST_F(VolleySwapEffectsTest, EveryPeriodthVolleyFiresTheGrenadeNext) {
  const std::vector<SwapCase> table = {
      {1160, nullptr, 5, 1160},
      {1160, "GrenadeFireShootReduce + 100%", 4, 1160},
      {1160, "GrenadeFireShootReduce + 50%", 5, 1160},
      {1170, "GrenadeFireShootReduce + 100%", 5, 1170},
  };
  TableTool::Weapon_weapon row;
  row.WeaponID = 1001;
  for (const SwapCase& c : table) {
    SCOPED_TRACE(std::to_string(c.effect) + (c.tag != nullptr ? c.tag : ""));
    EntityBase* hero = Live(1001);
    auto weapon = std::make_unique<WeaponBase>();
    weapon->m_Data = &row;
    weapon->ChangeBulletId(1001);
    WeaponBase* w = weapon.get();
    hero->m_Weapon = std::move(weapon);
    if (c.tag != nullptr) Tag(hero, c.tag);
    SkillBase* s = Install(hero, Row(c.effect));
    std::vector<int32_t> next;
    for (int volley = 0; volley < 2 * c.period; ++volley) {
      hero->m_EntityAction->FireOnce.Invoke();
      next.push_back(w->GetBulletId());
    }
    for (int volley = 0; volley < 2 * c.period; ++volley) {
      SCOPED_TRACE(volley);
      EXPECT_EQ(next[volley], (volley + 1) % c.period == 0 ? c.bullet : 1001);
    }
    // The weapon keeps the last swap after an uninstall, and no more
    // volleys are counted.
    for (int volley = 0; volley < c.period - 1; ++volley) hero->m_EntityAction->FireOnce.Invoke();
    s->Uninstall();
    hero->m_EntityAction->FireOnce.Invoke();
    EXPECT_EQ(w->GetBulletId(), 1001);
  }
}

struct LaserCase {
  int32_t effect;
  EElementType element;
};

TEST_F(VolleySwapEffectsTest, AChargedVolleyFiresOneLaserAboveTheHero) {
  const auto lasers = [](int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id) out.push_back(b);
    return out;
  };
  const std::vector<LaserCase> table = {{1164, EElementType::eNone}, {1172, EElementType::eThunder}};
  for (const LaserCase& c : table) {
    SCOPED_TRACE(c.effect);
    EntityBase* hero = Live(1001);
    Place(hero, 4);
    Tag(hero, "LaserFireDamage + 50%");
    SkillBase* s = Install(hero, Row(c.effect, {"2"}));
    hero->m_EntityAction->FireOnce.Invoke();
    EXPECT_TRUE(lasers(c.effect).empty());  // no charge, no laser
    hero->m_EntityAction->OnCharged.Invoke();
    hero->m_EntityAction->OnCharged.Invoke();
    hero->m_EntityAction->FireOnce.Invoke();
    hero->m_EntityAction->FireOnce.Invoke();
    const std::vector<BulletBase*> fired = lasers(c.effect);
    ASSERT_EQ(fired.size(), 1u);
    const BulletBase* l = fired.front();
    EXPECT_EQ(l->mBulletTransmit.GetAttack(),
              static_cast<int64_t>(std::ceil(2.5 * static_cast<double>(hero->m_EntityData->GetAttackBase()))));
    EXPECT_EQ(l->mBulletTransmit.trailType, c.element);
    EXPECT_FLOAT_EQ(l->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(l->transform()->position().y, 2);
    EXPECT_NE(l->transform()->parent(), hero->transform());
    s->Uninstall();
    hero->m_EntityAction->OnCharged.Invoke();
    hero->m_EntityAction->FireOnce.Invoke();
    EXPECT_EQ(lasers(c.effect).size(), 1u);
  }
}

}  // namespace
}  // namespace skilltest
