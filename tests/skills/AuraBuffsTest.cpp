// The proximity buffs: auras hand their buff and a marker to the hero's side
// within their distance, the hero-only aura acts at once, and the life line
// drains the nearest enemy, heals the holder's side and keeps one beam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/LifeLineCtrl.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone1016_3038.h"

namespace skilltest {
namespace {

constexpr int32_t kGift = 3034;
constexpr const char* kLifeLine = "Effect/Attributes/LifeLine";

class AuraBuffsTest : public SkillsTest {
 protected:
  // The hero with one real pet (on the hero's side, keeping to its owner),
  // both far from the origin.
  void MakeHeroSide() {
    hero = Make(1001);
    hero->SetPosition({50, 0, 50});
    hero->AddSkill(1000080);
    ASSERT_EQ(hero->m_EntityData->GetBabyCount(), 1);
    pet = hero->m_EntityData->GetBabyEntities().at(0);
    pet->SetPosition({50, 0, 50});
  }
  // Moves the hero and its pet, which walks after its owner, to one point.
  void Place(engine::Vector3 p) {
    hero->SetPosition(p);
    pet->SetPosition(p);
  }
  // A monster of the room: in the run's list of enemies.
  EntityBase* Enemy() {
    EntityBase* e = Make(3002);
    release->Entity().Add(e);
    return e;
  }
  static bool Has(EntityBase* e, int32_t id) { return e->getBuffType(id); }
  static std::vector<LifeLineCtrl*> Beams() {
    std::vector<LifeLineCtrl*> out;
    for (LifeLineCtrl* b : engine::FindObjectsOfType<LifeLineCtrl>())
      if (b->gameObject()->activeSelf()) out.push_back(b);
    return out;
  }

  EntityBase* hero = nullptr;
  EntityBase* pet = nullptr;
};

TEST_F(AuraBuffsTest, AurasGiveTheirBuffWithinDistanceAndKeepOneMarkerWhileTheBuffLasts) {
  MakeHeroSide();  // the pet keeps to the hero's side
  struct Case {
    int32_t id;
    const char* marker;
  };
  const Case cases[] = {{3031, "Effect/AuraMark1"}, {3032, "Effect/AuraMark2"}, {3033, "Effect/AuraMark3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EntityBase* holder = Make(3002);
    holder->SetPosition({0, 0, 0});
    Place({3, 0, 0});  // exactly at the distance: outside
    Send(holder, c.id, holder);
    StepSeconds(1.1f);
    EXPECT_FALSE(Has(hero, kGift));
    EXPECT_FALSE(Has(pet, kGift));
    EXPECT_EQ(Live(c.marker), 0);

    // The side walks in: one marker each and the buff, kept up at every
    // firing for longer than the buff's own 1.5 s.
    Place({2.9f, 0, 0});
    StepSeconds(1.0f);
    EXPECT_TRUE(Has(hero, kGift));
    EXPECT_TRUE(Has(pet, kGift));
    EXPECT_EQ(Live(c.marker), 2);
    StepSeconds(3.0f);
    EXPECT_TRUE(Has(hero, kGift));
    EXPECT_TRUE(Has(pet, kGift));
    EXPECT_EQ(Live(c.marker), 2);

    // It walks out: the markers stay while the buff lasts, then go.
    Place({20, 0, 0});
    StepSeconds(1.0f);
    EXPECT_TRUE(Has(hero, kGift));
    EXPECT_EQ(Live(c.marker), 2);
    StepSeconds(2.0f);
    EXPECT_FALSE(Has(hero, kGift));
    EXPECT_FALSE(Has(pet, kGift));
    EXPECT_EQ(Live(c.marker), 0);

    Remove(holder, c.id);
    holder->SetPosition({-100, 0, -100});
  }
}

TEST_F(AuraBuffsTest, TheHeroAuraActsAtOnceAndOnTheHeroOnly) {
  MakeHeroSide();
  EntityBase* holder = Make(3002);
  holder->SetPosition({0, 0, 0});
  Place({1, 0, 0});
  Send(holder, 3038, holder);
  EXPECT_TRUE(Has(hero, kGift));
  EXPECT_EQ(Live("Effect/AuraMarkHero"), 1);
  StepSeconds(2.1f);
  EXPECT_TRUE(Has(hero, kGift));
  EXPECT_FALSE(Has(pet, kGift));
  EXPECT_EQ(Live("Effect/AuraMarkHero"), 1);
}

TEST_F(AuraBuffsTest, TheLifeLineDrainsTheNearestEnemyAndHealsTheHoldersSide) {
  MakeHeroSide();
  hero->m_EntityData->ExcuteAttributes("Attack", 100 - hero->m_EntityData->attribute->AttackValue.ValueCount());
  pet->m_EntityData->ExcuteAttributes("Attack", 50 - pet->m_EntityData->attribute->AttackValue.ValueCount());
  hero->m_EntityData->ExcuteAttributes("HPMax", 1000 - hero->m_EntityData->attribute->GetHPBase());
  ASSERT_EQ(hero->m_EntityData->attribute->GetHPBase(), 1000);
  struct Case {
    const char* what;
    bool onPet;
    int32_t id;
    float range;
    int64_t drain, heal;
  };
  // 1016: 5 range, 10 % of the owner's base HP 1000, 20 % of the pet's attack 50.
  // 10605: 3 range, 50 % of the hero's base HP, 100 % of its attack 100.
  const Case cases[] = {{"pet", true, 1016, 5, 10, 100}, {"hero", false, 10605, 3, 100, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hits.clear();
    EntityBase* holder = c.onPet ? pet : hero;
    Place({0, 0, 0});
    EntityBase* enemy = Enemy();
    EntityBase* farther = Enemy();
    enemy->SetPosition({c.range - 0.5f, 0, 0});
    farther->SetPosition({0, 0, c.range - 0.2f});
    hero->m_EntityData->CurrentHP = 1;  // room to heal
    Send(holder, c.id, holder);
    StepSeconds(1.05f);
    EXPECT_EQ(HitsOn(enemy), std::vector<int64_t>{-c.drain});
    EXPECT_TRUE(HitsOn(farther).empty());
    EXPECT_EQ(HitsOn(hero), std::vector<int64_t>{c.heal});
    ASSERT_EQ(Beams().size(), 1u);
    EXPECT_EQ(Beams()[0]->m_Entity.Get(), holder);
    EXPECT_EQ(Beams()[0]->entity.Get(), enemy);

    // Every firing drains and heals again along the same beam.
    StepSeconds(1.0f);
    EXPECT_EQ(HitsOn(enemy), (std::vector<int64_t>{-c.drain, -c.drain}));
    EXPECT_EQ(HitsOn(hero), (std::vector<int64_t>{c.heal, c.heal}));
    EXPECT_EQ(Beams().size(), 1u);

    // Nobody in range: the beam goes and nothing is dealt.
    enemy->SetPosition({40, 0, 0});
    farther->SetPosition({0, 0, 40});
    StepSeconds(1.0f);
    EXPECT_EQ(HitsOn(enemy).size(), 2u);
    EXPECT_EQ(HitsOn(hero).size(), 2u);
    EXPECT_TRUE(Beams().empty());
    EXPECT_EQ(Live(kLifeLine), 0);

    // Back in range, then the enemy dies: the beam returns itself and the
    // next enemy gets a beam of its own.
    enemy->SetPosition({1, 0, 0});
    StepSeconds(1.0f);
    ASSERT_EQ(Beams().size(), 1u);
    enemy->m_EntityData->ExcuteBuffs(nullptr, 0, "", -1e7f);
    Steps(3);
    EXPECT_TRUE(Beams().empty());
    farther->SetPosition({0, 0, 1});
    StepSeconds(1.0f);
    ASSERT_EQ(Beams().size(), 1u);
    EXPECT_EQ(Beams()[0]->entity.Get(), farther);

    farther->SetPosition({0, 0, 60});
    StepSeconds(1.0f);
    EXPECT_TRUE(Beams().empty());
    Remove(holder, c.id);
  }
}

}  // namespace
}  // namespace skilltest
