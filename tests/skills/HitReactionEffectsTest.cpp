// The effects that answer the owner's ice and fire hits: the frost slow laid
// by ice hits, the tenth more on frost-slowed targets and the rock dropped on
// every few fire hits, through real entities, their outgoing hit chains and
// the fixture's compiled rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

// Hand-made hit records run through the owner's outgoing chain, where an installed skill answers
// them, and the tests read what comes out: the amount on the returned record, buff 2021 on the
// target, or the rocks now live. The helpers do not go through the target's life rules, so no
// check rests on the target losing HP. Both tests are tables that make new entities for each case,
// since buffs and hit counts would otherwise carry over. Negative amounts are damage and positive
// ones are heals.
class HitReactionEffectsTest : public SkillsTest {
 protected:
  static HitStruct Own(EntityBase* source, int64_t value, EElementType element,
                       HitSourceType kind = HitSourceType::eSkill, int32_t buff = 0) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(source);
    hit.before_hit = value;
    hit.real_hit = value;
    hit.element = element;
    hit.sourcetype = kind;
    hit.buffid = buff;
    return hit;
  }
  static HitStruct Deal(EntityBase* owner, const HitStruct& hit, EntityBase* target) {
    return owner->m_EntityAction->OnMakeHitWithData.Run(hit, target);
  }
  // The live rocks of the owner.
  static std::set<BulletBase*> Rocks(const EntityBase* owner) {
    std::set<BulletBase*> out;
    // The owner check keeps out rocks dropped in earlier cases, which belong to other entities and
    // may still be live. The row pointer is tested before its WeaponID is read.
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->GetEntity() == owner && b->m_Data != nullptr && b->m_Data->WeaponID == 1165) out.insert(b);
    return out;
  }
};

TEST_F(HitReactionEffectsTest, IceHitsLayTheFrostSlowAndTheFrostedTakeMore) {
  using E = EElementType;
  using K = HitSourceType;
  struct Case {
    const char* what;
    int32_t skill;
    bool ownHit;
    E element;
    K kind;
    // Goes into the record as buffid; 2021 there marks the damage as the slow's own.
    int32_t fromBuff;
    bool frosted;  // the target holds the slow before the hit
    int64_t value;
    int64_t out;
    bool frostAfter;
  };
  // The tenth is added and the result is cut toward zero: -100 becomes -110, while -15 gives
  // -16.5, which must end as -16 and not -17.
  const Case cases[] = {
      {"an ice hit lays the slow", 1106001, true, E::eIce, K::eSkill, 0, false, -100, -100, true},
      {"an ice bullet lays it too", 1106001, true, E::eIce, K::eBullet, 0, false, -100, -100, true},
      {"the slow's own damage lays none", 1106001, true, E::eIce, K::eBuff, 2021, false, -100, -100, false},
      {"another buff's ice damage lays it", 1106001, true, E::eIce, K::eBuff, 108, false, -100, -100, true},
      {"a fire hit lays none", 1106001, true, E::eFire, K::eSkill, 0, false, -100, -100, false},
      {"someone else's ice hit lays none", 1106001, false, E::eIce, K::eSkill, 0, false, -100, -100, false},
      {"an ice heal lays none", 1106001, true, E::eIce, K::eSkill, 0, false, 100, 100, false},
      {"a hit on the frosted is a tenth more", 1106100, true, E::eNone, K::eSkill, 0, true, -100, -110, true},
      {"truncated toward zero", 1106100, true, E::eNone, K::eSkill, 0, true, -15, -16, true},
      {"a hit on others is left", 1106100, true, E::eNone, K::eSkill, 0, false, -100, -100, false},
      {"someone else's hit is left", 1106100, false, E::eNone, K::eSkill, 0, true, -100, -100, true},
      {"a heal on the frosted is left", 1106100, true, E::eNone, K::eSkill, 0, true, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* owner = Make(1001);
    EntityBase* other = Make(1001);
    EntityBase* target = Make(3002);
    if (c.frosted) Send(target, 2021, owner);
    ASSERT_EQ(target->getBuffType(2021), c.frosted);
    owner->AddSkill(c.skill);
    // Another entity's hit still runs through this owner's chain, so the effect itself has to
    // compare the record's source with its owner.
    const HitStruct out = Deal(owner, Own(c.ownHit ? owner : other, c.value, c.element, c.kind, c.fromBuff), target);
    EXPECT_EQ(out.real_hit, c.out);
    EXPECT_EQ(target->getBuffType(2021), c.frostAfter);
    // Taken back, the skill answers no hit.
    owner->RemoveSkill(c.skill);
    // The slow has to go first, or one left from the case would fail the last check even with the
    // skill unhooked.
    Remove(target, 2021);
    EXPECT_EQ(Deal(owner, Own(owner, -100, E::eIce), target).real_hit, -100);
    EXPECT_FALSE(target->getBuffType(2021));
  }
}

TEST_F(HitReactionEffectsTest, EveryFewFireHitsDropARockOnTheTarget) {
  const TableTool::Weapon_weapon* rockRow = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(1165);
  ASSERT_NE(rockRow, nullptr);
  static const TableTool::Weapon_weapon otherRow = [] {
    TableTool::Weapon_weapon row;
    row.WeaponID = 1001;
    return row;
  }();
  const HitBulletStruct rockShot{rockRow, nullptr};
  const HitBulletStruct arrowShot{&otherRow, nullptr};
  // The bullet data is there but its weapon pointer is null, so the effect must test that pointer
  // before comparing the weapon's ID.
  const HitBulletStruct bare{nullptr, nullptr};
  enum Kind { kFire, kRock, kArrow, kBareBullet, kIce, kOthers };
  struct Case {
    const char* what;
    int32_t skill;
    std::vector<Kind> hits;
    std::vector<size_t> rocks;  // rocks made so far after each hit
  };
  // Only counted hits move the counter. In the second case those are hits 0, 4, 5, 7 and 8, so the
  // rock comes with hit 8; with a count of 3, rocks come after the third and sixth hits.
  const Case cases[] = {
      {"every fifth fire hit by default",
       1106101,
       {kFire, kFire, kFire, kFire, kFire, kFire, kFire, kFire, kFire, kFire},
       {0, 0, 0, 0, 1, 1, 1, 1, 1, 2}},
      {"the rock's own hits, ice hits and others' hits are not counted",
       1106101,
       {kFire, kRock, kIce, kOthers, kFire, kFire, kRock, kFire, kFire},
       {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"other bullets and bullets without weapon data count",
       1106101,
       {kArrow, kBareBullet, kFire, kArrow, kBareBullet},
       {0, 0, 0, 0, 1}},
      {"the skill's argument sets the count", 1116101, {kFire, kFire, kFire, kFire, kFire, kFire}, {0, 0, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* owner = Make(1001);
    EntityBase* other = Make(1001);
    EntityBase* target = Make(3002);
    // Away from the origin and with unequal x and z, so a rock left at the origin or placed with
    // swapped coordinates fails the position check.
    target->SetPosition({3, 0, 4});
    owner->AddSkill(c.skill);
    for (size_t i = 0; i < c.hits.size(); ++i) {
      // Each hit starts as the owner's fire skill hit, and the switch changes only what its kind
      // needs. A rock and an arrow both stay fire bullets, so the weapon ID alone tells them
      // apart.
      HitStruct hit = Own(owner, -10, EElementType::eFire);
      switch (c.hits[i]) {
        case kRock:
          hit.sourcetype = HitSourceType::eBullet;
          hit.bulletdata = &rockShot;
          break;
        case kArrow:
          hit.sourcetype = HitSourceType::eBullet;
          hit.bulletdata = &arrowShot;
          break;
        case kBareBullet:
          hit.sourcetype = HitSourceType::eBullet;
          hit.bulletdata = &bare;
          break;
        case kIce:
          hit.element = EElementType::eIce;
          break;
        case kOthers:
          hit.source = engine::Ref<EntityBase>(other);
          break;
        case kFire:
          break;
      }
      Deal(owner, hit, target);
      // No time is stepped between hits, so the live rocks stand for the rocks made so far.
      const std::set<BulletBase*> rocks = Rocks(owner);
      ASSERT_EQ(rocks.size(), c.rocks[i]) << "after hit " << i;
      for (BulletBase* b : rocks) {
        EXPECT_NEAR(b->transform()->position().x, 3.0f, 1e-3f);
        EXPECT_NEAR(b->transform()->position().z, 4.0f, 1e-3f);
        EXPECT_EQ(b->mBulletTransmit.trailType, EElementType::eFire);
      }
    }
    owner->RemoveSkill(c.skill);
  }
  EXPECT_EQ(Reports("SkillAlone6101"), 0);
}

}  // namespace
}  // namespace skilltest
