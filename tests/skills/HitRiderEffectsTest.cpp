// Effects that ride on the owner's outgoing hits (marks laid by poison and
// thunder hits, the thunder strike with its rest, damage that grows on
// burning or slowed targets, the burning-kill heal) and the small effects of
// shots and looks (element sources, split numbers, looks on the hero, the
// special bullet every Nth attack), through real entities, their hit chains
// and the fixture's compiled rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EBattleAction.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "framework/clocks/TimeClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "tables/Weapon_weapon.h"
#include "weapons/WeaponBase.h"

namespace skilltest {
namespace {

// Skills are put on an owner, hits are sent out, and the tests read the returned amount, the
// target's buffs, the hits the fixture recorded or the owner's data. Hits travel in two ways: Deal
// runs the owner's outgoing chain alone, while Blow sends a hit through the target's life rules.
// The later tests use no hits at all and look at element counts, effect objects and the weapon's
// bullet ID. Most checks come in pairs, with the skill on and again after RemoveSkill, so an
// effect that stays hooked shows up.
class HitRiderEffectsTest : public SkillsTest {
 protected:
  static HitStruct Own(EntityBase* owner, int64_t value, EElementType element = EElementType::eNone,
                       HitType type = HitType::Normal, HitSourceType kind = HitSourceType::eSkill, int32_t buff = 0) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(owner);
    hit.before_hit = value;
    hit.real_hit = value;
    hit.type = type;
    hit.element = element;
    hit.sourcetype = kind;
    hit.buffid = buff;
    return hit;
  }
  // The owner's outgoing chain, as the life rules run it on a hit it deals.
  static HitStruct Deal(EntityBase* owner, const HitStruct& hit, EntityBase* target) {
    return owner->m_EntityAction->OnMakeHitWithData.Run(hit, target);
  }
  // A hit through the target's life rules.
  static void Blow(EntityBase* target, EntityBase* source, int64_t value, EElementType element) {
    // The record is a local passed by address, so it is good only for the length of the call. Blow
    // takes no buff ID; a hit that needs one is built with Own and run through Deal.
    const HitStruct hit =
        GameLogic::GetHitStruct(source, value, HitType::Normal, nullptr, HitSourceType::eSkill, element, 0, 0);
    target->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
  }
  int StrikesOn(EntityBase* target) const {
    // Counts over the whole test, as the recorded hits are not cleared in between; callers compare
    // running totals, and an unchanged total means no new strike.
    int n = 0;
    for (const Hit& h : hits)
      if (h.target == target && h.buffId == 2143) ++n;
    return n;
  }
  static int Count(EntityBase* e, EElementType element) { return e->m_EntityData->mBuffAttrList[element].count; }
};

TEST_F(HitRiderEffectsTest, PoisonAndThunderHitsLayTheirMarksOnlyWhenTheyShould) {
  // Static, so the record's pointers to the row and the shot stay valid however long a hit is
  // kept.
  static TableTool::Weapon_weapon unmarked;
  unmarked.WeaponID = 1166;
  static const HitBulletStruct unmarkedShot{&unmarked, nullptr};
  struct Case {
    const char* what;
    int32_t skill;
    EElementType element;
    HitSourceType kind;
    int32_t fromBuff;
    bool bullet1166;
    bool ownHit;
    int64_t value;
    int32_t mark;
    bool laid;
  };
  using E = EElementType;
  using K = HitSourceType;
  // Poison skill 1102701 lays 2162 and thunder skill 1102703 lays 3300. Thunder from buffs 2143
  // and 3229 is left out, but thunder from 2181 still marks, so being buff damage is not what
  // rules a hit out.
  const Case cases[] = {
      {"poison hit", 1102701, E::ePoison, K::eSkill, 0, false, true, -10, 2162, true},
      {"fire hit", 1102701, E::eFire, K::eSkill, 0, false, true, -10, 2162, false},
      {"poison of weapon 1166", 1102701, E::ePoison, K::eBullet, 0, true, true, -10, 2162, false},
      {"someone else's poison hit", 1102701, E::ePoison, K::eSkill, 0, false, false, -10, 2162, false},
      {"a poison heal", 1102701, E::ePoison, K::eSkill, 0, false, true, 10, 2162, false},
      {"thunder hit", 1102703, E::eThunder, K::eSkill, 0, false, true, -10, 3300, true},
      {"thunder of buff 2143", 1102703, E::eThunder, K::eBuff, 2143, false, true, -10, 3300, false},
      {"thunder of buff 3229", 1102703, E::eThunder, K::eBuff, 3229, false, true, -10, 3300, false},
      {"thunder of buff 2181", 1102703, E::eThunder, K::eBuff, 2181, false, true, -10, 3300, true},
      {"ice hit", 1102703, E::eIce, K::eSkill, 0, false, true, -10, 3300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* owner = Make(1001);
    EntityBase* other = Make(3002);
    EntityBase* target = Make(3002);
    owner->AddSkill(c.skill);
    HitStruct hit = Own(c.ownHit ? owner : other, c.value, c.element, HitType::Normal, c.kind, c.fromBuff);
    if (c.bullet1166) hit.bulletdata = &unmarkedShot;
    const HitStruct out = Deal(owner, hit, target);
    EXPECT_EQ(target->getBuffType(c.mark), c.laid);
    EXPECT_EQ(out.real_hit, c.value);  // the record goes on unchanged
    owner->RemoveSkill(c.skill);
    // The mark goes before the same hit is dealt again; otherwise the one laid above would hide
    // whether the skill had let go of the chain.
    Remove(target, c.mark);
    Deal(owner, hit, target);  // nothing hooked any more
    EXPECT_FALSE(target->getBuffType(c.mark));
  }
}

TEST_F(HitRiderEffectsTest, TheThunderStrikeRestsThreeSecondsAndDoesNotFeedItself) {
  EntityBase* owner = Make(1001, 100);
  // Adds a fifth to the strike's damage, which is where the factor 1.2 below comes from.
  owner->m_EntityData->AddOrUpdateTag("ThunderSkill2DamagePlus", 0, 0.2f);
  // The strike chains from the struck target to its neighbour.
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.Reset();
  layers.SetLayerName(8, "Player");
  EntityBase* target = Make(3002);
  EntityBase* neighbour = Make(3002);
  for (EntityBase* e : {target, neighbour}) {
    // A pool far above the blows of 10, so that neither entity dies partway and ends the chain of
    // strikes.
    e->m_EntityData->ExcuteAttributes("HPMax", 100000);
    e->m_EntityData->Reborn();
    e->gameObject()->SetLayer(8);
    e->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    release->Entity().Add(e);
  }
  neighbour->SetPosition({1, 0, 0});
  // Colliders were added and the neighbour moved after creation; the physics scene must take over
  // these positions before a strike looks for targets.
  engine::Physics::SyncTransforms();
  // Taken before the skill is added, so that the one clock the skill starts, and its release on
  // removal, can be told from clocks already running.
  const size_t clocks = Zek::Util::TimeClock::Count();
  owner->AddSkill(1102702);
  EXPECT_EQ(Zek::Util::TimeClock::Count(), clocks + 1);
  const int64_t base = owner->m_EntityData->GetAttackBase();

  Blow(target, owner, -10, EElementType::eThunder);
  ASSERT_EQ(StrikesOn(neighbour), 1);  // the strike's own thunder hit did not strike again
  // Half the attack base, raised by the tag: a base of 100 would give -60. The tolerance of 1
  // leaves room for cutting to a whole number.
  EXPECT_NEAR(static_cast<double>(HitsOn(neighbour).back()), -0.5 * 1.2 * static_cast<double>(base), 1.0);
  StepSeconds(1.0f);
  // This blow must not start the rest over. If it did, only 2.2 seconds would have passed at the
  // next thunder blow, and that one would not strike.
  Blow(target, owner, -10, EElementType::eThunder);
  EXPECT_EQ(StrikesOn(neighbour), 1);  // resting
  Blow(target, owner, -10, EElementType::eFire);
  StepSeconds(2.2f);
  Blow(target, owner, -10, EElementType::eThunder);
  EXPECT_EQ(StrikesOn(neighbour), 2);  // 3.2 s after the first

  // Rested again: buff 3229's thunder strikes, 2143's and 2181's do not.
  StepSeconds(3.2f);
  // The two refused hits come first and no time passes before the third. Its strike proves that
  // the rest was over and that refused hits do not start a new one.
  Deal(owner, Own(owner, -10, EElementType::eThunder, HitType::Normal, HitSourceType::eBuff, 2143), target);
  Deal(owner, Own(owner, -10, EElementType::eThunder, HitType::Normal, HitSourceType::eBuff, 2181), target);
  EXPECT_EQ(StrikesOn(neighbour), 2);
  Deal(owner, Own(owner, -10, EElementType::eThunder, HitType::Normal, HitSourceType::eBuff, 3229), target);
  EXPECT_EQ(StrikesOn(neighbour), 3);

  owner->RemoveSkill(1102702);
  EXPECT_EQ(Zek::Util::TimeClock::Count(), clocks);
  // Waits out the rest, so that a missing strike can only mean the effect is gone.
  StepSeconds(3.2f);
  Blow(target, owner, -10, EElementType::eThunder);
  EXPECT_EQ(StrikesOn(neighbour), 3);
}

TEST_F(HitRiderEffectsTest, DamageGrowsOnBurningAndSlowedTargetsAndWithTheBurnedHealth) {
  EntityBase* hero = Make(1001);
  // The bonus sits on the hero, while each hit below is dealt by a separate owner: 0.3 turns -100
  // into -130 on a slowed target.
  hero->m_EntityData->AddOrUpdateTag("ReduceMoveSpeedDamagePlus", 0, 0.3f);
  struct Case {
    const char* what;
    int32_t skill;
    bool burning;
    bool slowed;
    HitType type;
    EElementType element;
    HitSourceType kind;
    int32_t buff;
    int64_t expected;
  };
  using E = EElementType;
  using K = HitSourceType;
  // Each amount starts at -100. A crit on a burning target gains half and ends at -150; the burn
  // of 2132 gains a flat 50, which is 5 % of 1000, and also ends at -150. Fire and the buff ID are
  // both needed for the latter.
  const Case cases[] = {
      {"crit on a burning target", 1102720, true, false, HitType::Crit, E::eNone, K::eBullet, 0, -150},
      {"head shot on a burning target", 1102720, true, false, HitType::HeadShot, E::eNone, K::eBullet, 0, -100},
      {"crit on a target not burning", 1102720, false, false, HitType::Crit, E::eNone, K::eBullet, 0, -100},
      {"hit on a slowed target", 1102723, false, true, HitType::Normal, E::eNone, K::eBullet, 0, -130},
      {"hit on a target at speed", 1102723, false, false, HitType::Normal, E::eNone, K::eBullet, 0, -100},
      // 5 % of the target's base maximum HP of 1000 on the burn of 2132.
      {"burn of 2132", 1107003, false, false, HitType::Normal, E::eFire, K::eBuff, 2132, -150},
      {"other fire damage", 1107003, false, false, HitType::Normal, E::eFire, K::eSkill, 0, -100},
      {"buff 2132 without fire", 1107003, false, false, HitType::Normal, E::eNone, K::eBuff, 2132, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* owner = Make(3002);
    EntityBase* target = Make(3002);
    if (c.burning) Send(target, 2132);
    // Percent attributes count in 1/10000, so this takes a fifth off the move speed.
    if (c.slowed) target->m_EntityData->ExcuteAttributes("MoveSpeed%", -2000);
    owner->AddSkill(c.skill);
    EXPECT_EQ(Deal(owner, Own(owner, -100, c.element, c.type, c.kind, c.buff), target).real_hit, c.expected);
    // Others' hits are not the owner's to change.
    EXPECT_EQ(Deal(owner, Own(hero, -100, c.element, c.type, c.kind, c.buff), target).real_hit, -100);
    owner->RemoveSkill(c.skill);
    EXPECT_EQ(Deal(owner, Own(owner, -100, c.element, c.type, c.kind, c.buff), target).real_hit, -100);
  }
}

TEST_F(HitRiderEffectsTest, BurningCritsGrowMoreWhenTheHeroHasItsFireSkill) {
  // The cast is needed because the skill list belongs to EntityHero and not to the base entity;
  // the assert stops the test before a null hero is used.
  auto* hero = dynamic_cast<EntityHero*>(EntityCreator::Create("Game/Monster/SkillsHero", 1001).Get());
  ASSERT_NE(hero, nullptr);
  hero->SetEntityType(EntityType::Hero);
  // Makes this entity the manager's own hero. The owner that deals the crit is a different entity,
  // so the effect has to find the skill through the hero.
  EntityManager::Create()->SetSelf(hero);
  hero->mHeroSkillList.push_back(1150001);
  EntityBase* owner = Make(3002);
  EntityBase* target = Make(3002);
  Send(target, 2132);
  owner->AddSkill(1102720);
  // With 1150001 in the hero's list the crit gains 70 % where it gains 50 % without it.
  EXPECT_EQ(Deal(owner, Own(owner, -100, EElementType::eNone, HitType::Crit), target).real_hit, -170);
}

TEST_F(HitRiderEffectsTest, AKillingBlowOnABurningTargetHealsTheOwner) {
  EntityBase* owner = Make(1001);
  owner->m_EntityData->AddOrUpdateTag("KillFireEnemyRecover1", 0, 0.05f);
  owner->m_EntityData->ExcuteAttributes("HPMax", 1000);
  owner->AddSkill(1102724);
  struct Case {
    const char* what;
    bool burning;
    int64_t blow;  // against a target with 50 HP left
    bool heals;
  };
  for (const Case& c : {Case{"past its HP", true, -51, true}, Case{"to exactly 0", true, -50, false},
                        Case{"not burning", false, -51, false}}) {
    SCOPED_TRACE(c.what);
    // Set again for each case, as a heal in an earlier one would carry over; 100 of a much larger
    // maximum leaves room for the heal to show.
    owner->m_EntityData->CurrentHP = 100;
    EntityBase* target = Make(3002);
    if (c.burning) Send(target, 2132);
    target->m_EntityData->CurrentHP = 50;
    // The chain runs before any HP is taken, so the effect has to judge the kill from the blow and
    // the 50 HP left: -51 goes past it and heals, while -50 only reaches 0 and does not.
    Deal(owner, Own(owner, c.blow), target);
    if (c.heals)
      EXPECT_GT(owner->m_EntityData->CurrentHP, 100);
    else
      EXPECT_EQ(owner->m_EntityData->CurrentHP, 100);
  }
}

// ---- Shots and looks ----------------------------------------------------------------------------

TEST_F(HitRiderEffectsTest, ElementSourcesAndSplitNumbersFollowInstallAndUninstall) {
  using E = EElementType;
  struct Grant {
    int32_t skill;
    E element;
  };
  for (const Grant& g :
       {Grant{1109001, E::eFire}, Grant{1109002, E::eThunder}, Grant{1109003, E::eIce}, Grant{1109004, E::ePoison}}) {
    EntityBase* owner = Make(1001);
    owner->AddSkill(g.skill);
    EXPECT_EQ(Count(owner, g.element), 1);
    owner->RemoveSkill(g.skill);
    EXPECT_EQ(Count(owner, g.element), 0);
  }
  // Two sources of ice, one taken away: one stays.
  EntityBase* owner = Make(1001);
  owner->AddSkill(1109003);
  // Both skills give ice, so the element is held as a count: 1, then 2, then 1 again. A plain flag
  // would be lost with the first removal.
  owner->AddSkill(1119003);
  owner->RemoveSkill(1119003);
  EXPECT_EQ(Count(owner, E::eIce), 1);

  EntityData& d = *Make(1001)->m_EntityData;
  EntityBase* splitter = d.m_Entity;
  splitter->AddSkill(1102711);  // only chance and strength
  EXPECT_EQ(d.HitCreate2(), 0);
  EXPECT_FLOAT_EQ(d.mHitCreate2Percent, 0.25f);
  EXPECT_FLOAT_EQ(d.mHitCreate2Probability, 0.5f);
  // The newer skill's chance replaces the older one's: 0.5 becomes 0.3, not 0.8.
  splitter->AddSkill(1102710);
  EXPECT_EQ(d.HitCreate2(), 2);
  EXPECT_FLOAT_EQ(d.mHitCreate2Probability, 0.3f);
  EXPECT_EQ(Count(splitter, E::eIce), 1);
  // Removal sets the number, strength and chance to 0 and does not bring back the 0.25 and 0.5 of
  // 1102711, which is still installed.
  splitter->RemoveSkill(1102710);
  EXPECT_EQ(d.HitCreate2(), 0);
  EXPECT_FLOAT_EQ(d.mHitCreate2Percent, 0);
  EXPECT_FLOAT_EQ(d.mHitCreate2Probability, 0);
  EXPECT_EQ(Count(splitter, E::eIce), 1);  // the ice it gave stays counted
}

TEST_F(HitRiderEffectsTest, WeaponLooksSitOnTheHeroAndTheOwnersHandUntilUninstall) {
  EntityBase* hero = Make(1001);
  EntityBase* pet = Make(3002);
  pet->m_WeaponHand = engine::GameObject::Create("hand");
  engine::GameObject* hand = pet->m_WeaponHand.Get();
  pet->AddSkill(1109200);
  // Exactly one of each must be live, or the search below could take its answer from a second
  // object of the same name.
  ASSERT_EQ(Live("Effect/HeroAura"), 1);
  ASSERT_EQ(Live("Effect/HandGlow"), 1);
  engine::Transform* node = hero->GetKetNode(2);
  bool onHero = false, onHand = false;
  for (engine::GameObject* o : engine::GameObject::AllObjects()) {
    // Inactive objects are passed over, so a look that is no longer shown cannot decide the
    // result.
    if (!o->activeSelf()) continue;
    if (o->name() == "Effect/HeroAura") onHero = o->transform()->parent() == node;
    if (o->name() == "Effect/HandGlow") onHand = o->transform()->parent() == hand->transform();
  }
  EXPECT_TRUE(onHero);  // the hero's node, not the pet's
  EXPECT_TRUE(onHand);  // the pet's own hand
  pet->RemoveSkill(1109200);
  EXPECT_EQ(Live("Effect/HeroAura"), 0);
  EXPECT_EQ(Live("Effect/HandGlow"), 0);

  hero->AddSkill(1109201);
  EXPECT_EQ(Live("Effect/HeroAura2"), 1);
  hero->RemoveSkill(1109201);
  EXPECT_EQ(Live("Effect/HeroAura2"), 0);
  // An owner without a weapon hand: the hero's look alone.
  EntityBase* bare = Make(3002);
  // The hand reference must be empty here, as the case checks that a missing hand drops only the
  // glow and not the hero's aura.
  ASSERT_FALSE(bare->m_WeaponHand);
  bare->AddSkill(1109200);
  EXPECT_EQ(Live("Effect/HeroAura"), 1);
  EXPECT_EQ(Live("Effect/HandGlow"), 0);
}

TEST_F(HitRiderEffectsTest, EveryThirdAttackFiresTheSpecialBullet) {
  static TableTool::Weapon_weapon row;
  row.WeaponID = 1001;
  EntityBase* owner = Make(1001);
  auto weapon = std::make_unique<WeaponBase>();
  weapon->m_Data = &row;
  weapon->BulletID = 1001;
  // The owner takes the weapon over in the move below; this plain pointer serves for reading
  // BulletID and is valid while the owner keeps the weapon.
  WeaponBase* w = weapon.get();
  owner->m_Weapon = std::move(weapon);
  owner->AddSkill(1109202);  // its effect row's argument: 3
  std::vector<int32_t> fired;
  for (int i = 0; i < 7; ++i) {
    owner->m_EntityAction->OnReplaceFire.Invoke();
    fired.push_back(w->BulletID);
  }
  // Attacks 3 and 6 fire the special bullet, and attacks 4 and 7 put the weapon's own 1001 back.
  EXPECT_EQ(fired, (std::vector<int32_t>{1001, 1001, 9030003, 1001, 1001, 9030003, 1001}));
  owner->RemoveSkill(1109202);
  // These are attacks 8 and 9, and the ninth would be special if the removed effect still counted.
  owner->m_EntityAction->OnReplaceFire.Invoke();
  owner->m_EntityAction->OnReplaceFire.Invoke();
  EXPECT_EQ(w->BulletID, 1001);  // left as the last attack set it, and no longer counted
  // Taken away right after a special attack: the weapon's own bullet again,
  // not the special one for good.
  owner->AddSkill(1109202);
  // Three attacks reach the special bullet again, so a new install counts from zero and does not
  // go on from the seven before.
  for (int i = 0; i < 3; ++i) owner->m_EntityAction->OnReplaceFire.Invoke();
  ASSERT_EQ(w->BulletID, 9030003);
  owner->RemoveSkill(1109202);
  EXPECT_EQ(w->BulletID, 1001);
}

}  // namespace
}  // namespace skilltest
