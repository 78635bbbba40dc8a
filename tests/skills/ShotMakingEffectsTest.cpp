// The effects that make bullets of their own, on live entities with their
// table rows: the ice ring every six seconds, the ice splash an ice hit sets
// off (never from a splash), the fire shot toward the target at each attack,
// the spinning rings after a volley with their rest, and the homing shell at
// install.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/effects/SkillAlone1016_1093.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

// Puts a hero at x 0 and a monster at x 3 before each test, installs an effect from its table row,
// and then either steps the clock or invokes the hero event that the effect waits on. The bullets
// launched are looked up by weapon id, and their attack, element, heading and place are read from
// the bullets themselves. Tags are set on the hero before the effect goes in. Expected attacks are
// worked out from the hero's live Attack or Base, so they follow the fixture's rows.
class ShotMakingEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    hero = Live(1001);
    monster = Live();
    Place(hero, 0);
    Place(monster, 3);
  }
  // A bullet counts only while GetInit() holds and it has a weapon row; the null check has to come
  // before WeaponID is read. Tests rely on stopped bullets dropping out of this list.
  static std::vector<BulletBase*> Flying(int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id) out.push_back(b);
    return out;
  }
  int64_t Attack() const { return hero->m_EntityData->attribute->AttackValue.ValueLong(); }
  int64_t Base() const { return hero->m_EntityData->GetAttackBase(); }
  // Damage is expected rounded up, not to the nearest: a ratio of 0.75 on an attack of 101 gives
  // 75.75 and so 76.
  static int64_t Ceil(double v) { return static_cast<int64_t>(std::ceil(v)); }
  static const TableTool::Weapon_weapon* WeaponRow(int32_t id) {
    return TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(id);
  }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

TEST_F(ShotMakingEffectsTest, TheIceRingBurstsEverySixSecondsUntilUninstalled) {
  Tag(hero, "IceSkillMaxDamagePlus + 50%");
  SkillBase* s = Install(hero, Row(1016));
  // The burst is pinned between two steps: nothing at 5.8 s, one ring at 6.1 s.
  StepSeconds(5.8f);
  EXPECT_TRUE(Flying(1000180).empty());
  StepSeconds(0.3f);
  std::vector<BulletBase*> rings = Flying(1000180);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->mBulletTransmit.GetAttack(), Ceil(2.5 * static_cast<double>(Base())));
  EXPECT_EQ(rings[0]->mBulletTransmit.trailType, EElementType::eIce);
  EXPECT_FLOAT_EQ(rings[0]->transform()->position().x, 0);
  s->Uninstall();
  // Longer than one whole period, so a timer that outlived the uninstall would have burst again.
  // The empty list also shows that the first ring has ended.
  StepSeconds(6.5f);
  EXPECT_EQ(Flying(1000180).size(), 0u);
}

struct SplashCase {
  const char* what;
  int32_t effect;
  EElementType element;
  int32_t fromWeapon;
  std::vector<int32_t> heroSkills;  // installed on the hero beforehand
  bool splashes;
  // Read only when splashes is true, because the loop moves on before that check otherwise.
  bool ignoresTarget;
  // It also picks the expected damage ratio: 1.25 when a chill is due, 0.75 when not.
  int32_t chill;  // the buff the hit entity gets, or 0
};

TEST_F(ShotMakingEffectsTest, AnIceHitSplashesUnlessItCameFromASplash) {
  // Element and source weapon are varied one at a time. The third row keeps the ice element but
  // comes from weapon 5490, the id the splashes themselves carry; the fourth keeps weapon 1001 and
  // changes the element to fire.
  const std::vector<SplashCase> table = {
      {"an ice arrow splashes round the struck foe", 1089, EElementType::eIce, 1001, {}, true, true, 0},
      {"the alias splashes alike", 1090, EElementType::eIce, 1001, {}, true, true, 0},
      {"a splash never splashes again", 1089, EElementType::eIce, 5490, {}, false, false, 0},
      {"a fire hit does not splash", 1089, EElementType::eFire, 1001, {}, false, false, 0},
      {"the wide splash strikes the foe too and chills it",
       1089,
       EElementType::eIce,
       1001,
       {1000176},
       true,
       false,
       2182},
      {"the deep one chills harder", 1090, EElementType::eIce, 1001, {1000176, 1150010}, true, false, 2183},
  };
  for (const SplashCase& c : table) {
    SCOPED_TRACE(c.what);
    // New entities for each row, so tags and listed skills of the previous row cannot add to this
    // one. The record of sends is emptied too, since the chill counts below start from zero.
    TearDown();
    SetUp();
    sent.clear();
    // Always by chance, twice as wide and worth 0.5 + 0.25 of the attack.
    Tag(hero, "IceSkill2Percent + 100%");
    Tag(hero, "IceSkill2Range + 100%");
    Tag(hero, "IceSkill2HitRatio + 25%");
    Tag(hero, "IceSkill4MainDamagePlus + 50%");
    // A bare SkillBase under the id is enough to make the hero own the skill. It is never
    // installed, so it brings no attributes or effects that could blur the damage check.
    for (int32_t id : c.heroSkills) hero->skillsList[id] = std::make_unique<SkillBase>();
    Install(hero, Row(c.effect));
    // The hit keeps a pointer to this local, so it has to live until Run has returned.
    HitBulletStruct bullet{WeaponRow(c.fromWeapon), nullptr};
    HitStruct hit;
    hit.source = hero;
    hit.real_hit = -40;
    hit.element = c.element;
    hit.bulletdata = &bullet;
    const HitStruct out = hero->m_EntityAction->OnMakeHitWithData.Run(hit, monster);
    // The blow itself comes back unchanged; the splash is added beside it and does not alter the
    // hit.
    EXPECT_EQ(out.real_hit, -40);
    const std::vector<BulletBase*> splashes = Flying(5490);
    ASSERT_EQ(splashes.size(), c.splashes ? 1u : 0u);
    // Checked before the loop skips rows without a splash, so those rows also prove that no chill
    // was sent.
    EXPECT_EQ(SentCount(monster, 2182), c.chill == 2182 ? 1 : 0);
    EXPECT_EQ(SentCount(monster, 2183), c.chill == 2183 ? 1 : 0);
    if (!c.splashes) continue;
    BulletBase* splash = splashes[0];
    // A plain splash leaves out the foe already struck, while the wide one may hit it as well.
    EXPECT_EQ(splash->IgnoreEntity(), c.ignoresTarget ? monster : nullptr);
    EXPECT_FLOAT_EQ(splash->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(splash->transform()->localScale().x, 2);
    // It looks along the line from the hero to the struck foe (+x).
    EXPECT_NEAR(splash->transform()->forward().x, 1, 1e-4);
    // The plain ratio is 0.5 + 0.25 = 0.75. The tag worth 50% is set in each row but counts only
    // for the wide splash, giving 1.25; an attack of 101 then makes 126.25, rounded up to 127.
    const double ratio = c.chill != 0 ? 1.25 : 0.75;
    EXPECT_EQ(splash->mBulletTransmit.GetAttack(), Ceil(ratio * static_cast<double>(Attack())));
    EXPECT_EQ(splash->mBulletTransmit.trailType, EElementType::eIce);
    EXPECT_FLOAT_EQ(splash->mBulletTransmit.CritRate, 0);
  }
}

TEST_F(ShotMakingEffectsTest, EachAttackSendsAFireShotTowardTheTarget) {
  // Yaw is in degrees from +z, positive toward +x. A target at (3, 0, 4) gives atan2(3, 4) =
  // 36.87, and one behind at (-4, 0, -3) gives -126.87, which a plain atan of x/z would get wrong.
  struct HeadingCase {
    engine::Vector3 target;
    float yaw;
  };
  Tag(hero, "FireSkill6DamageRatio + 1");
  Tag(hero, "BulletFireStatusPlus + 30%");
  SkillBase* s = Install(hero, Row(1093));
  // No target, no shot.
  hero->Event_OnAttack.Invoke();
  EXPECT_TRUE(Flying(1210).empty());
  hero->SetHatredTarget(monster);
  for (const HeadingCase& c :
       {HeadingCase{{3, 0, 4}, 36.8699f}, HeadingCase{{-3, 0, 4}, -36.8699f}, HeadingCase{{-4, 0, -3}, -126.8699f}}) {
    SCOPED_TRACE(c.yaw);
    EXPECT_NEAR(SkillAlone1093::HeadingToward({0, 0, 0}, c.target), c.yaw, 1e-3);
  }
  // The target is 5 away, so the unit heading is (-3/5, 0, 4/5), the -0.6 and 0.8 expected below.
  monster->transform()->SetPosition({-3, 0, 4});
  hero->Event_OnAttack.Invoke();
  std::vector<BulletBase*> shots = Flying(1210);
  ASSERT_EQ(shots.size(), 1u);
  const engine::Vector3 ahead = shots[0]->transform()->forward();
  EXPECT_NEAR(ahead.x, -0.6f, 1e-3);
  EXPECT_NEAR(ahead.z, 0.8f, 1e-3);
  EXPECT_EQ(shots[0]->mBulletTransmit.trailType, EElementType::eFire);
  EXPECT_FLOAT_EQ(shots[0]->mBulletTransmit.GetFireStatusPlus(), 0.3f);
  EXPECT_EQ(shots[0]->mBulletTransmit.GetAttack(), Ceil(1.5 * static_cast<double>(Attack())));
  s->Uninstall();
  hero->Event_OnAttack.Invoke();
  // No time has passed, so the first shot is still in the air; a count of one means that this
  // attack added none.
  EXPECT_EQ(Flying(1210).size(), 1u);
}

struct RingCase {
  int32_t effect;
  int32_t bullet;
  EElementType element;
};

TEST_F(ShotMakingEffectsTest, AVolleySetsARingSpinningThenRestsSixSeconds) {
  for (const RingCase& c : {RingCase{1162, 5472, EElementType::eNone}, RingCase{1169, 5492, EElementType::eIce}}) {
    SCOPED_TRACE(c.effect);
    TearDown();
    SetUp();
    Tag(hero, "FullFireDamage + 20%");
    // The second argument is the chance: 1 launches at each volley that the rest allows, and the
    // last part of the test passes 0.
    SkillBase* s = Install(hero, Row(c.effect, {"0.8", "1"}));
    StepSeconds(6.3f);
    hero->m_EntityAction->FireOnce.Invoke();
    std::vector<BulletBase*> rings = Flying(c.bullet);
    ASSERT_EQ(rings.size(), 1u);
    engine::Transform* t = rings[0]->transform();
    // Being a child of the hero, the ring moves along with him, held one unit above his origin.
    EXPECT_EQ(t->parent(), hero->transform());
    EXPECT_FLOAT_EQ(t->localPosition().y, 1);
    EXPECT_EQ(rings[0]->mBulletTransmit.GetAttack(), Ceil(1.0 * static_cast<double>(Base())));
    EXPECT_EQ(rings[0]->mBulletTransmit.trailType, c.element);
    // However many volleys follow within the rest, none launches; the
    // first ring has stopped after its three seconds.
    for (int i = 0; i < 5; ++i) {
      // These volleys come 1 to 5 s after the launch, all inside the six seconds of rest.
      StepSeconds(1);
      hero->m_EntityAction->FireOnce.Invoke();
    }
    EXPECT_TRUE(Flying(c.bullet).empty());
    // Now 6.5 s after the launch but only 1.5 s after the last refused volley, so a ring here also
    // shows that refused volleys do not restart the rest.
    StepSeconds(1.5f);
    hero->m_EntityAction->FireOnce.Invoke();
    EXPECT_EQ(Flying(c.bullet).size(), 1u);
    s->Uninstall();
  }
  // With no chance, no ring however long the rest.
  TearDown();
  SetUp();
  // The same wait as above goes before the volley, so it is the chance of 0 and not the rest that
  // holds the ring back.
  Install(hero, Row(1162, {"0.8", "0"}));
  StepSeconds(6.3f);
  hero->m_EntityAction->FireOnce.Invoke();
  EXPECT_TRUE(Flying(5472).empty());
}

TEST_F(ShotMakingEffectsTest, TheShellFliesAtAFoeInViewOrAheadWhenThereIsNone) {
  Install(hero, Row(2024));
  std::vector<BulletBase*> shells = Flying(90300810);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_NEAR(shells[0]->transform()->forward().x, 1, 1e-4);
  // Ends the first shell so that the lookup after the second install finds just the new one.
  shells[0]->BulletDestroyNoEffect();
  // Alone in the room, the hero's facing.
  release->Entity().Remove(monster);
  // Half a turn makes the hero face -z, at right angles to the +x line of the first shell, so the
  // two ways of aiming cannot be confused.
  hero->transform()->SetRotation(engine::Quaternion::Yaw(180));
  Install(hero, Row(2024));
  shells = Flying(90300810);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_NEAR(shells[0]->transform()->forward().z, -1, 1e-4);
}

}  // namespace
}  // namespace skilltest
