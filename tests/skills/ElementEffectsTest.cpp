// The element effects that need no bullet of their own on live entities:
// the element counts they hold, the distance bonus by steps, the poison
// burst of the front bullet with its falling ratios and lock, the marks that
// follow the finishing mark, and the melee hitter frozen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/HittedData.h"
#include "platform/core/GameObject.h"
#include "skills/effects/SkillAlone1017_1114.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

class ElementEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    hero = Live(1001);
    monster = Live();
    Place(hero, 0);
    Place(monster, 3);
    hero->SetHatredTarget(monster);
  }
  int32_t Count(EElementType e) const { return hero->m_EntityData->mBuffAttrList[e].count; }
  int64_t DistanceBonus() const { return hero->m_EntityData->attribute->Attack_Value.ValuePercent(); }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

TEST_F(ElementEffectsTest, ElementSourcesCountUpAndDownAndTheArrowKeepsItsLookWhileOneRemains) {
  struct Case {
    int32_t effect;
    EElementType element;
  };
  for (const Case& c : {Case{1017, EElementType::eIce}, Case{1091, EElementType::eIce}, Case{1092, EElementType::eIce},
                        Case{1097, EElementType::eIce}, Case{1100, EElementType::eThunder}}) {
    SCOPED_TRACE(c.effect);
    const int32_t before = Count(c.element);
    SkillBase* s = Install(hero, Row(c.effect));
    EXPECT_EQ(Count(c.element), before + 1);
    s->Uninstall();
    EXPECT_EQ(Count(c.element), before);
  }
  SkillBase* a = Install(hero, Row(1091));
  SkillBase* b = Install(hero, Row(1092));
  EXPECT_EQ(hero->m_EntityData->ArrowTrailType, EElementType::eIce);
  a->Uninstall();
  EXPECT_EQ(hero->m_EntityData->ArrowTrailType, EElementType::eIce);
  b->Uninstall();
  EXPECT_NE(hero->m_EntityData->ArrowTrailType, EElementType::eIce);
}

TEST_F(ElementEffectsTest, TheDistanceBonusGoesByWholeStepsPastFourAndIsTakenBackAtEachAttack) {
  struct Case {
    float distance;
    int64_t bonus;  // percent in 1/10000 (10 per step)
  };
  const std::vector<Case> table = {{4.0f, 0},    {4.9f, 0},    {5.0f, 1000}, {5.9f, 1000},
                                   {7.5f, 3000}, {8.0f, 4000}, {9.0f, 4000}, {3.0f, 0}};
  const int64_t base = DistanceBonus();
  Install(hero, Row(1097));
  for (const Case& c : table) {
    SCOPED_TRACE(c.distance);
    Place(monster, c.distance);
    hero->Event_OnAttack.Invoke();
    EXPECT_EQ(DistanceBonus(), base + c.bonus);
  }
  EXPECT_EQ(SkillAlone1097::Step(4.0f), -1);
  EXPECT_EQ(SkillAlone1097::Step(4.9f), 0);
  EXPECT_EQ(SkillAlone1097::Step(20.0f), 4);
}

TEST_F(ElementEffectsTest, ThePoisonBurstFallsFromFiveTimesToOnceAndLocksForSixSeconds) {
  std::vector<EntityBase*> near = {monster};
  for (int i = 0; i < 5; ++i) {
    near.push_back(Live());
    Place(near.back(), 3.2f + 0.1f * static_cast<float>(i));
  }
  EntityBase* far = Live();
  Place(far, 10);
  SkillBase* s = Install(hero, Row(1085));
  auto* burst = dynamic_cast<SkillAlone1085*>(s->Effects().front().get());
  ASSERT_NE(burst, nullptr);
  const int64_t attack = hero->m_EntityData->attribute->AttackValue.ValueLong();
  // The contact of the first bullet of a volley, at the first monster.
  burst->OnFrontBulletHit(nullptr);  // no bullet: the lock is taken, nothing bursts
  EXPECT_TRUE(skillHits.empty());
  StepSeconds(6.1f);
  // A stand-in contact point: the burst reads only the bullet's position.
  engine::Ref<engine::GameObject> point = engine::GameObject::Create("contact");
  point->transform()->SetPosition(monster->position());
  auto* bullet = point->AddComponent<BulletBase>();
  burst->OnFrontBulletHit(bullet);
  std::vector<int64_t> got;
  for (const SkillHit& h : skillHits) got.push_back(-h.value / attack);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int64_t>{1, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(SkillHitsOn(far).empty());
  skillHits.clear();
  StepSeconds(3);
  burst->OnFrontBulletHit(bullet);
  EXPECT_TRUE(skillHits.empty());
}

TEST_F(ElementEffectsTest, MarksFollowTheFinishingMarkAndMeleeHittersAreFrozenBack) {
  Install(hero, Row(1091));
  hero->Event_Hit_Target.Invoke();
  EXPECT_EQ(SentCount(hero, 2059), 0);
  Send(monster, 2055);
  hero->Event_Hit_Target.Invoke();
  ASSERT_EQ(SentCount(hero, 2059), 1);
  EXPECT_EQ(sent.back().source, monster);
  // A melee hitter that takes HP from the guard's owner gets 2024; a blow
  // without a hitter gives nothing.
  Install(hero, Row(1017, {"1016_02"}));
  hero->ChangeHP(monster, -10);
  EXPECT_EQ(SentCount(monster, 2024), 1);
  hero->ChangeHP(nullptr, -10);
  EXPECT_EQ(SentCount(monster, 2024), 1);
}

TEST_F(ElementEffectsTest, TheFinishingMarkComesAtTheHitAfterTheTenthWoundHurt) {
  Install(hero, Row(1105));
  int firstMarked = -1;
  for (int wound = 1; wound <= 14 && firstMarked < 0; ++wound) {
    Send(monster, 2019);
    hero->Event_Hit_Target.Invoke();
    if (SentCount(monster, 2055) > 0) firstMarked = monster->getBuffHurtCount(2019);
  }
  EXPECT_EQ(firstMarked, 10);
  // Another target without wounds is not marked.
  EntityBase* other = Live();
  hero->SetHatredTarget(other);
  hero->Event_Hit_Target.Invoke();
  EXPECT_EQ(SentCount(other, 2055), 0);
}

TEST_F(ElementEffectsTest, BulletHitsStrikeHarderOnlyWhileTheOwnerHoldsTheElement) {
  auto ratio = [this] {
    HittedData hitted;
    hero->OnBulletHitAction.Invoke(hitted);
    return hitted.hitratio;
  };
  struct Case {
    std::vector<std::string> args;
    bool hooks;
  };
  const std::vector<Case> table = {
      {{"3", "0.3"}, true}, {{"3"}, false}, {{"ice", "0.3"}, false}, {{"3", "much"}, false}, {{"7", "0.3"}, false}};
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    SkillBase* s = Install(hero, Row(1114, table[i].args));
    EXPECT_FLOAT_EQ(ratio(), 1);  // no ice held yet
    SkillBase* ice = Install(hero, Row(1091));
    EXPECT_FLOAT_EQ(ratio(), table[i].hooks ? 1.3f : 1.0f);
    ice->Uninstall();
    EXPECT_FLOAT_EQ(ratio(), 1);
    s->Uninstall();
  }
  EXPECT_EQ(Reports("SkillAlone1114"), 1);  // the element out of range
}

}  // namespace
}  // namespace skilltest
