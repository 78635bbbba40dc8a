// The volley swaps on a hero holding a weapon: the grenade takes the place
// of the weapon's own bullet on every period-th volley from the next one
// on, the fire grenade's period shortened by its tag, and an uninstalled
// swap counts no more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAction.h"
#include "tables/generated/Weapon_weapon.h"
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

}  // namespace
}  // namespace skilltest
