// The bullets of the hero's skills and cards: the thunder balls' decay, stun
// and end, the contact field's share of maximum HP, the landing marker, the
// rings whose spin ends their hits, the stretching poison box and the rain
// drop that hits only once it has fallen.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet5425_5492.h"
#include "attacks/bullets/Bullet5472_5538.h"
#include "attacks/bullets/Bullet5533_5539.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityAttributeBase.h"
#include "framework/events/EventCenter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "skills/messages/SkillMessages.h"

namespace attackstest {
namespace {

using GameAI::AIBullets::Bullet5477;
using GameAI::AIBullets::Bullet5485;
using GameEvents::Msgs::MsgOnSkillThunderBallBeforeHitEnemy;

// Answers every thunder-ball hit with the stun chance it was told, and keeps
// what it was asked.
struct StunListener {
  float dizziness = 0;
  std::vector<int32_t> ids;
  void On(MsgOnSkillThunderBallBeforeHitEnemy& m) {
    ids.push_back(m.id);
    m.dizziness = dizziness;
  }
};

class SkillProjectilesTest : public AttacksTest {
 protected:
  void SetUp() override {
    AttacksTest::SetUp();
    hero->m_EntityData->attribute->AttackValue.InitValueCount(100);
    GameEvents::EventCenter::AddEventListener<MsgOnSkillThunderBallBeforeHitEnemy>(
        MsgOnSkillThunderBallBeforeHitEnemy::kEventName,
        engine::Callback<void(MsgOnSkillThunderBallBeforeHitEnemy&)>(&listener, &StunListener::On));
  }
  void TearDown() override {
    GameEvents::EventCenter::RemoveEventListener<MsgOnSkillThunderBallBeforeHitEnemy>(
        MsgOnSkillThunderBallBeforeHitEnemy::kEventName,
        engine::Callback<void(MsgOnSkillThunderBallBeforeHitEnemy&)>(&listener, &StunListener::On));
    AttacksTest::TearDown();
  }
  // Enemies of the hero in a line along +z, 1.5 apart from z = 2.
  std::vector<EntityBase*> Line(int n) {
    std::vector<EntityBase*> out;
    for (int i = 0; i < n; ++i) {
      EntityBase* e = Spawn({0, 0, 2 + 1.5f * static_cast<float>(i)});
      entities->Add(e);
      out.push_back(e);
    }
    return out;
  }
  static bool Stunned(EntityBase* e, int32_t buff) {
    const BuffCtrlBase* buffs = e->BuffCtrl();
    return buffs != nullptr && buffs->CheckBuffByID(buff);
  }
  StunListener listener;
};

TEST_F(SkillProjectilesTest, ThunderBallsWeakenHitByHitAndEndAfterTheirLastHit) {
  struct Case {
    int32_t id;
    bool split;
    int hits;                          // hits before it ends
    std::vector<int64_t> nextAttacks;  // the shot's attack after each hit
    int32_t messageId;
  };
  const std::vector<Case> cases = {
      {5485, false, 4, {113, 75, 38}, 5485},  // 1.5 x (1 - 0.25 k), raised
      {5485, true, 1, {}, 5485},              // split mode: one hit
      {5486, false, 3, {75, 50}, 0},          // no factor, three hits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    listener.ids.clear();
    std::vector<EntityBase*> line = Line(5);
    auto* ball = dynamic_cast<Bullet5485*>(BulletPools::Bullet().CreateBullet(hero, c.id, {0, 0.5f, 0}, 0));
    ASSERT_NE(ball, nullptr);
    ball->isSplit = c.split;
    ball->mBulletTransmit.SetAttack(77);  // the creator's attack, for the first hit
    std::vector<int64_t> attacks;
    int seen = 0;
    for (int f = 0; f < 600 && ball->GetInit(); ++f) {
      Steps(1);
      if (ball->hitCount > seen && ball->GetInit()) attacks.push_back(ball->mBulletTransmit.GetAttack());
      seen = ball->hitCount;
    }
    EXPECT_FALSE(ball->GetInit());
    EXPECT_EQ(seen, c.hits);
    EXPECT_EQ(attacks, c.nextAttacks);
    EXPECT_EQ(listener.ids, std::vector<int32_t>(static_cast<size_t>(c.hits), c.messageId));
    // The first enemy took the creator's attack, the ones past the end nothing.
    EXPECT_LT(line[0]->m_EntityData->CurrentHP, 100000);
    EXPECT_EQ(line[4]->m_EntityData->CurrentHP, 100000);
    for (EntityBase* e : line) e->SetPosition({50, 0, 50});
  }
}

TEST_F(SkillProjectilesTest, AThunderBallStunsWithTheChanceItsListenersGive) {
  for (float chance : {0.0f, 1.0f}) {
    SCOPED_TRACE(chance);
    listener.dizziness = chance;
    EntityBase* e = Line(1)[0];
    BulletPools::Bullet().CreateBullet(hero, 5485, {0, 0.5f, 0}, 0);
    for (int f = 0; f < 120 && e->m_EntityData->CurrentHP == 100000; ++f) Steps(1);
    EXPECT_LT(e->m_EntityData->CurrentHP, 100000);
    Steps(2);
    EXPECT_EQ(Stunned(e, Bullet5485::kStunBuff), chance > 0);
    e->SetPosition({50, 0, 50});
  }
}

TEST_F(SkillProjectilesTest, TheFieldTakesTwoPercentOfMaximumHpTruncatedOnEveryContact) {
  // The marker calls the field where it lay 0.3 s after its start.
  BulletBase* marker = BulletPools::PlayerBullet().CreateBullet(hero, 5426, {0, 0.5f, 0}, 0);
  ASSERT_NE(marker, nullptr);
  Steps(17);
  EXPECT_EQ(BulletPools::PlayerBullet().m_UseList.size(), 1u);
  Steps(2);
  Bullet5425* field = nullptr;
  for (const auto& [serial, ref] : BulletPools::PlayerBullet().m_UseList)
    if (ref.Get() != nullptr && ref.Get()->GetComponent<Bullet5425>() != nullptr)
      field = ref.Get()->GetComponent<Bullet5425>();
  ASSERT_NE(field, nullptr);
  EXPECT_NEAR(field->transform()->position().z, 0.3f, 0.05f);
  Steps(15);  // the marker is done

  struct Case {
    int64_t maxHp;
    int64_t taken;  // per contact, before the damage rules
  };
  for (const Case& c : {Case{49, 0}, Case{1000, 20}, Case{5050, 101}}) {
    SCOPED_TRACE(c.maxHp);
    EntityBase* e = Spawn({0, 0, 0.3f});
    entities->Add(e);
    e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = c.maxHp;
    int64_t before = e->m_EntityData->CurrentHP;
    Steps(30);
    const int64_t lost = before - e->m_EntityData->CurrentHP;
    // 0.98 truncates to nothing; a real share comes again on later contacts.
    if (c.taken == 0) {
      EXPECT_EQ(lost, 0);
    } else {
      EXPECT_GT(lost, 0);
    }
    EXPECT_TRUE(field->GetInit());
    e->SetPosition({50, 0, 50});
  }
  // The field never strikes the hero's side.
  const int64_t heroHp = hero->m_EntityData->CurrentHP;
  hero->SetPosition({0, 0, 0.3f});
  Steps(30);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, heroHp);
}

TEST_F(SkillProjectilesTest, RingsSpinForTheirTimeThenStayWithoutHitting) {
  for (int32_t id : {5472, 5492}) {
    SCOPED_TRACE(id);
    auto* ring = dynamic_cast<Bullet5472*>(BulletPools::Bullet().CreateBullet(hero, id, {0, 0.5f, 0}, 0));
    ASSERT_NE(ring, nullptr);
    Steps(30);
    EXPECT_NEAR(Wrap(ring->transform()->eulerAngles().y), 100, 4);  // 200 a second
    EXPECT_TRUE(ring->bBoxEnable);
    Steps(160);  // past 3 s
    EXPECT_TRUE(ring->GetInit());
    EXPECT_FALSE(ring->bBoxEnable);
    const float settled = ring->transform()->eulerAngles().y;
    Steps(10);
    EXPECT_EQ(ring->transform()->eulerAngles().y, settled);
    ring->BulletDestroy();
  }
  // Only the second ring stuns what it hits.
  for (int32_t id : {5472, 5492}) {
    SCOPED_TRACE(id);
    EntityBase* e = Spawn({0, 0, 0});
    entities->Add(e);
    BulletPools::Bullet().CreateBullet(hero, id, {0, 0.5f, 0}, 0);
    Steps(20);
    EXPECT_LT(e->m_EntityData->CurrentHP, 100000);
    EXPECT_EQ(Stunned(e, Bullet5492::kBuff), id == 5492);
    e->SetPosition({50, 0, 50});
  }
}

TEST_F(SkillProjectilesTest, ThePoisonBoxStretchesBackwardTenASecond) {
  auto* b = dynamic_cast<Bullet5477*>(BulletPools::Bullet().CreateBullet(hero, 5477, {0, 0.5f, 0}, 0));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->boxCollider, nullptr);
  EXPECT_FALSE(b->bBoxEnable);  // the delayed window is shut at first
  Steps(30);
  EXPECT_NEAR(b->changeZ, 5, 0.2f);
  EXPECT_NEAR(b->boxCollider->size().z, b->changeZ, 1e-4f);
  EXPECT_FLOAT_EQ(b->boxCollider->size().x, 2.5f);
  EXPECT_NEAR(b->boxCollider->center().z, -b->changeZ / 2, 1e-4f);
}

TEST_F(SkillProjectilesTest, ARainDropNeverHitsInItsFirstThreeQuartersOfASecond) {
  EntityBase* e = Spawn({0, 0, 0});
  entities->Add(e);
  auto* drop = dynamic_cast<Bullet5539*>(BulletPools::Bullet().CreateBullet(hero, 5539, {0, 0.5f, 0}, 0));
  ASSERT_NE(drop, nullptr);
  ASSERT_NE(drop->collider, nullptr);
  EXPECT_FLOAT_EQ(drop->collider->radius(), 1.5f);
  Steps(44);  // 0.73 s
  EXPECT_FALSE(drop->isDoneAttack);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 100000);
  Steps(4);
  EXPECT_TRUE(drop->isDoneAttack);
  Steps(10);
  EXPECT_LT(e->m_EntityData->CurrentHP, 100000);
}

}  // namespace
}  // namespace attackstest
