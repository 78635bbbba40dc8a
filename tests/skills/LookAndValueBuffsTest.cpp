// The smallest buff behaviours on live entities with their table rows:
// amounts scaled by the command's argument, the ice look for the buff's
// life, a row whose amounts deal nothing while its attributes hold, and the
// effects on the first two bullet nodes of the holder's body, which replace
// the whole of the base's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone1002_3039.h"

namespace skilltest {
namespace {

class LookAndValueBuffsTest : public SkillsTest {};

TEST_F(LookAndValueBuffsTest, AmountsAreScaledByTheCommandsFirstArgument) {
  struct Case {
    std::vector<float> args;
    int64_t each;
  };
  for (const Case& c : {Case{{2}, -100}, Case{{}, -50}, Case{{0.5f, 9}, -25}}) {
    SCOPED_TRACE(c.args.size());
    EntityBase* e = Make();
    hits.clear();
    Send(e, 1006, nullptr, c.args);
    StepSeconds(0.6f);
    const std::vector<int64_t> got = HitsOn(e);
    ASSERT_FALSE(got.empty());
    for (int64_t v : got) EXPECT_EQ(v, c.each);
  }
}

TEST_F(LookAndValueBuffsTest, TheIceLookLastsAsLongAsTheBuff) {
  EntityBase* e = Make();
  Send(e, 1047);
  EXPECT_EQ(Body(e)->looks[EElementType::eIce], 1);
  StepSeconds(1);
  EXPECT_EQ(Body(e)->looks[EElementType::eIce], 1);
  StepSeconds(1.2f);  // the row's 2 s are over
  EXPECT_FALSE(e->getBuffType(1047));
  EXPECT_EQ(Body(e)->looks[EElementType::eIce], 0);
}

TEST_F(LookAndValueBuffsTest, ARowWhoseAmountsDealNothingStillHoldsItsAttributes) {
  EntityBase* e = Make(3002, 100);
  hits.clear();
  Send(e, 2076);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueLong(), 107);
  StepSeconds(0.5f);
  EXPECT_TRUE(HitsOn(e).empty());
  StepSeconds(0.6f);
  EXPECT_FALSE(e->getBuffType(2076));
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueLong(), 100);
}

TEST_F(LookAndValueBuffsTest, BulletNodeEffectsNeedTwoNodesAndReplaceTheBasesStart) {
  for (size_t nodes : {size_t{1}, size_t{2}}) {
    SCOPED_TRACE(nodes);
    EntityBase* e = Make(3002, 100);
    std::vector<engine::GameObject*> made;
    for (size_t i = 0; i < nodes; ++i) {
      made.push_back(engine::GameObject::Create("node" + std::to_string(i)).Get());
      made.back()->transform()->SetParent(e->transform(), false);
      Body(e)->BulletList.push_back(made.back()->transform());
    }
    hits.clear();
    Send(e, 2110);
    auto* buff = dynamic_cast<BuffAlone2110*>(Buffs(e)->GetBuff(2110));
    ASSERT_NE(buff, nullptr);
    // None of the base's start: no attributes, element look or amounts.
    EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueLong(), 100);
    EXPECT_EQ(Body(e)->looks[EElementType::eFire], 0);
    if (nodes < 2) {
      EXPECT_EQ(buff->fxCache1.Get(), nullptr);
      EXPECT_EQ(buff->fxCache2.Get(), nullptr);
    } else {
      ASSERT_NE(buff->fxCache1.Get(), nullptr);
      ASSERT_NE(buff->fxCache2.Get(), nullptr);
      EXPECT_EQ(buff->fxCache1->transform()->parent(), made[0]->transform());
      EXPECT_EQ(buff->fxCache2->transform()->parent(), made[1]->transform());
    }
    engine::Ref<engine::GameObject> first = buff->fxCache1;
    StepSeconds(1.1f);  // ends by its row's time like any other
    EXPECT_FALSE(e->getBuffType(2110));
    EXPECT_TRUE(HitsOn(e).empty());
    if (first) {
      EXPECT_FALSE(first->activeSelf());  // back in its pool
    }
  }
}

}  // namespace
}  // namespace skilltest
