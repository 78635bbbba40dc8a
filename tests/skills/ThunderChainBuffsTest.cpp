// The thunder chains that jump from the struck enemy (their shares, tags,
// 0.2 s steps, reach and skipped links), the elements' opening hits scaled
// by the sender's attack, and the burn that grows with the sender's tags.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "skills/BuffCtrl.h"

namespace skilltest {
namespace {

class ThunderChainBuffsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    layers.SetLayerName(8, "Player");
    manager = &release->Entity();
  }
  EntityBase* Place(engine::Vector3 p, int32_t charId = 3002) {
    EntityBase* e = Make(charId);
    e->gameObject()->SetLayer(8);
    e->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    e->SetPosition(p);
    manager->Add(e);
    engine::Physics::SyncTransforms();
    return e;
  }
  // The hit a thunder amount of buff `id` makes on that target.
  int64_t Amount(EntityBase* target, EntityBase* source, int32_t id, const char* attribute, float amount) {
    const size_t before = hits.size();
    target->m_EntityData->ExcuteBuffs(source, id, attribute, amount);
    const int64_t v = hits.size() > before ? hits.back().value : 0;
    hits.resize(before);
    return v;
  }
  static void Tag(EntityBase* e, const char* name, int32_t value, float percent = 0) {
    e->m_EntityData->AddOrUpdateTag(name, value, percent);
  }
  EntityManager* manager = nullptr;
};

TEST_F(ThunderChainBuffsTest, TheChainJumpsAFifthOfASecondApartWithFallingShares) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int32_t>> tags;
    int enemies;
    std::vector<float> shares;  // of the chain hit, jump by jump
  };
  const Case cases[] = {
      {"no tags", {}, 5, {0.5f, 0.3f, 0.2f}},
      {"same share", {{"ThunderSkill2Reduce", 1}}, 5, {0.5f, 0.5f, 0.5f}},
      {"two more jumps", {{"ThunderSkill2TargetNum", 2}}, 5, {0.5f, 0.3f, 0.2f, 0.2f, 0.2f}},
      {"fewer enemies than jumps", {}, 2, {0.5f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* source = Make(1001);
    for (const auto& [name, value] : c.tags) Tag(source, name, value);
    EntityBase* holder = Place({0, 0, 0});
    for (int i = 0; i < c.enemies; ++i) Place({0.4f * static_cast<float>(i + 1), 0, 0.3f});
    const std::vector<EntityBase*> listed = manager->GetRoundEntities(*holder, 3, false);
    ASSERT_EQ(listed.size(), static_cast<size_t>(c.enemies));
    hits.clear();
    ClearShown();

    Send(holder, 2143, source, {-100});
    EXPECT_EQ(ThunderSounds(), 1);  // at once, as the chain starts
    for (size_t k = 0; k < listed.size(); ++k) {
      SCOPED_TRACE(k);
      const bool jumps = k < c.shares.size();
      const std::vector<int64_t> expected =
          jumps ? std::vector<int64_t>{Amount(listed[k], source, 2143, "Att_Thunder", -100 * c.shares[k])}
                : std::vector<int64_t>{};
      EXPECT_EQ(HitsOn(listed[k]), expected);
      if (k + 1 < listed.size()) {
        EXPECT_TRUE(HitsOn(listed[k + 1]).empty());  // not before its step
        StepSeconds(0.2f);
      }
    }
    EXPECT_TRUE(HitsOn(holder).empty());
    EXPECT_EQ(Lines().size(), c.shares.size());
    EXPECT_EQ(Live("Effect/ThunderHit"), static_cast<int>(c.shares.size()));
    StepSeconds(1);
    EXPECT_EQ(hits.size(), c.shares.size());
    for (EntityBase* e : listed) e->gameObject()->SetActive(false);
    holder->gameObject()->SetActive(false);
    source->gameObject()->SetActive(false);
  }
}

TEST_F(ThunderChainBuffsTest, TheChainSkipsLinksThatDiedOrLeftAndNeedsAHit) {
  EntityBase* source = Make(1001);
  EntityBase* holder = Place({0, 0, 0});
  for (float x : {1.0f, 1.5f, 2.0f}) Place({x, 0, 0});
  const std::vector<EntityBase*> listed = manager->GetRoundEntities(*holder, 3, false);
  ASSERT_EQ(listed.size(), 3u);

  // No hit, or a hit of 0: nothing, not even the sound.
  for (const std::vector<float>& args : {std::vector<float>{}, std::vector<float>{0}}) {
    Send(holder, 2143, source, args);
    StepSeconds(1);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(ThunderSounds(), 0);
  }

  // The second link dies before its step: the third takes the third share,
  // its line from the first link.
  Send(holder, 2143, source, {-100});
  ASSERT_EQ(HitsOn(listed[0]).size(), 1u);
  listed[1]->m_EntityData->CurrentHP = 0;
  StepSeconds(0.5f);
  EXPECT_TRUE(HitsOn(listed[1]).empty());
  EXPECT_EQ(HitsOn(listed[2]), std::vector<int64_t>{Amount(listed[2], source, 2143, "Att_Thunder", -20)});
  std::vector<std::pair<EntityBase*, EntityBase*>> lines{{holder, listed[0]}, {listed[0], listed[2]}};
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(Lines(), lines);

  // A link that walked out of reach of the one before is skipped the same
  // way, and removing the buff does not stop a running chain.
  listed[1]->m_EntityData->CurrentHP = 1000;
  hits.clear();
  Send(holder, 2143, source, {-100});
  listed[1]->SetPosition({40, 0, 0});
  Remove(holder, 2143);
  StepSeconds(0.5f);
  EXPECT_EQ(HitsOn(listed[0]).size(), 1u);
  EXPECT_TRUE(HitsOn(listed[1]).empty());
  EXPECT_EQ(HitsOn(listed[2]).size(), 1u);
}

TEST_F(ThunderChainBuffsTest, RangeTagsDecideWhoTheChainsReach) {
  struct Case {
    const char* what;
    int32_t buff;
    std::vector<std::pair<const char*, int32_t>> tags;
    float at;
    bool hit;
    int sounds;
  };
  const Case cases[] = {
      {"chain beyond its range", 2143, {}, 6.5f, false, 0},
      {"chain with its range set to 6 and grown by 1",
       2143,
       {{"ThunderSkill2InitRange", 6}, {"ThunderSkill2Range", 1}},
       6.5f,
       true,
       1},
      {"an initial range below 1 is not taken",
       2143,
       {{"ThunderSkill2InitRange", 0}, {"ThunderSkill2Range", 1}},
       3.5f,
       true,
       1},
      {"single jump beyond its range", 2181, {}, 4.5f, false, 0},
      {"single jump within range and within 5", 2181, {{"ThunderSkill2Range", 2}}, 4.5f, true, 1},
      {"single jump within range but past 5", 2181, {{"ThunderSkill2Range", 2}}, 5.5f, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* source = Make(1001);
    for (const auto& [name, value] : c.tags) Tag(source, name, value);
    EntityBase* holder = Place({0, 0, 0});
    EntityBase* enemy = Place({c.at, 0, 0});
    hits.clear();
    ClearShown();
    Send(holder, c.buff, source, {-100});
    StepSeconds(0.5f);
    const std::vector<int64_t> expected =
        c.hit ? std::vector<int64_t>{Amount(enemy, source, c.buff, "Att_Thunder", -50)} : std::vector<int64_t>{};
    EXPECT_EQ(HitsOn(enemy), expected);
    EXPECT_TRUE(HitsOn(holder).empty());
    EXPECT_EQ(ThunderSounds(), c.sounds);
    EXPECT_EQ(Lines().size(), c.hit ? 1u : 0u);
    for (EntityBase* e : {holder, enemy, source}) e->gameObject()->SetActive(false);
  }
}

TEST_F(ThunderChainBuffsTest, OpeningHitsScaleWithTheSendersAttackAndItsTag) {
  struct Case {
    int32_t buff;
    const char* attribute;
    const char* tag;
    float share;  // before the tag's 0.1
  };
  const Case cases[] = {
      {2141, "Att_Thunder", "ThunderSkill1DamagePlus", 0.2f},
      {2131, "Att_Fire", "FireSkill1DamagePlus", 0.15f},  // the row's first effect, its other one not run
      {2151, "Att_Ice", "IceSkill1DamagePlus", 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buff);
    EntityBase* source = Make(1001, 400);
    Tag(source, c.tag, 0, 0.1f);
    EntityBase* holder = Make(3002);
    hits.clear();
    ClearShown();
    const float base = static_cast<float>(source->m_EntityData->GetAttackBase());
    ASSERT_GT(base, 0);
    Send(holder, c.buff, source);
    EXPECT_EQ(HitsOn(holder),
              std::vector<int64_t>{Amount(holder, source, c.buff, c.attribute, -(c.share + 0.1f) * base)});
    EXPECT_EQ(Live("Effect/IceFlash"), c.buff == 2151 ? 1 : 0);

    // No source: nothing.
    hits.clear();
    EntityBase* other = Make(3002);
    Send(other, c.buff);
    EXPECT_TRUE(HitsOn(other).empty());
  }
}

TEST_F(ThunderChainBuffsTest, TheBurnGrowsWithTheSendersFireTags) {
  EntityBase* source = Make(1001);
  Tag(source, "FireSkill2DamagePlus", 0, 1.5f);  // 0.5 + 1.5: two of the fixed amount's unit
  Tag(source, "FireSkill2Time", 2);
  EntityBase* holder = Make(3002);
  const int64_t tick = Amount(holder, source, 2132, "", -2);

  // First run: the row's 2 s with no extra time; every tick deals the grown
  // share, whatever the row's own number.
  Send(holder, 2132, source);
  StepSeconds(1.9f);
  ASSERT_TRUE(holder->getBuffType(2132));
  ASSERT_FALSE(HitsOn(holder).empty());
  for (int64_t v : HitsOn(holder)) EXPECT_EQ(v, tick);
  StepSeconds(0.3f);
  EXPECT_FALSE(holder->getBuffType(2132));

  // Refreshed at 1 s: the new end is 1 + 2 + 2 s from the start.
  Send(holder, 2132, source);
  StepSeconds(1);
  Send(holder, 2132, source);
  StepSeconds(3.8f);
  EXPECT_TRUE(holder->getBuffType(2132));
  StepSeconds(0.4f);
  EXPECT_FALSE(holder->getBuffType(2132));
}

}  // namespace
}  // namespace skilltest
