// An entity's effects: the survivor runs' budget, placement by key node,
// the head-hit effect, the bullet nodes and the show counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityCreator.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "support/RunKind.h"

namespace entitytest {
namespace {

using engine::Ref;

class EntityEffectsTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    // The run's holder, whose map-effect pool hands out the fixture's effect
    // templates.
    engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    entity = dynamic_cast<RecordingEntity*>(EntityCreator::Create("Game/Monster/Recording", 3001).Get());
    ASSERT_NE(entity, nullptr);
    ASSERT_NE(entity->m_Body, nullptr);
    entity->transform()->SetPosition({1, 0, 2});
    entity->m_Body->transform()->SetPosition({1, 1.5f, 2});
  }
  void TearDown() override {
    Zek::link::GameLogic::SetEffectQualityLevel(2);
    EntitiesTest::TearDown();
  }
  // The battle's pool node of an effect path.
  static engine::Transform* Pool(const std::string& path) { return GameNode::GetPoolByName(path)->transform(); }
  RecordingEntity* entity = nullptr;
};

TEST_F(EntityEffectsTest, SurvivorBudgetSparesBossesAndIgnoredEffects) {
  roomfall::test::SetSurvivorRun(true);
  Zek::link::GameLogic::SetEffectQualityLevel(0);
  EXPECT_EQ(entity->PlayEffect(2100002), nullptr);  // node 2 on a soldier
  EXPECT_NE(entity->PlayEffect(4001), nullptr);     // node 5 is not budgeted
  EXPECT_NE(entity->PlayEffectIgnoreOpt(2100002, {}), nullptr);
  entity->m_Type = EntityType::Boss;
  EXPECT_NE(entity->PlayEffect(2100002), nullptr);
  // A crowded pool stops a soldier's effect, not a boss's.
  Zek::link::GameLogic::SetEffectQualityLevel(2);
  for (int i = 0; i < 31; ++i) engine::GameObject::Create("busy", Pool("Effect/Head"));
  EXPECT_NE(entity->PlayEffect(4001), nullptr);
  entity->m_Type = EntityType::Soldier;
  EXPECT_EQ(entity->PlayEffect(4001), nullptr);
  // Outside survivor runs neither rule applies.
  roomfall::test::SetSurvivorRun(false);
  Zek::link::GameLogic::SetEffectQualityLevel(0);
  EXPECT_NE(entity->PlayEffect(2100002), nullptr);
  // Never shown, and a missing row.
  EXPECT_EQ(entity->PlayEffect(2000001), nullptr);
  EXPECT_EQ(entity->PlayEffect(999), nullptr);
}

TEST_F(EntityEffectsTest, PlacementByKeyNode) {
  const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
  // No such node: under the pool at the given point.
  Ref<engine::GameObject> free = entity->PlayEffect(4002, {5, 0, 5}, turn);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->transform()->parent(), Pool("Effect/Free"));
  EXPECT_NEAR(free->transform()->position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(free->transform()->eulerAngles().y, 90.0f, 1e-3f);
  // Node 10: at the effect node's world position, under the pool.
  Ref<engine::GameObject> mask = entity->PlayEffect(4010, {9, 9, 9}, engine::Quaternion());
  EXPECT_EQ(mask->transform()->parent(), Pool("Effect/Mask"));
  EXPECT_NEAR(mask->transform()->position().y, 1.5f, 1e-5f);
  // Other nodes: attached to the node and following it.
  Ref<engine::GameObject> own = entity->PlayEffect(3100012, {9, 9, 9}, engine::Quaternion());
  EXPECT_EQ(own->transform()->parent(), entity->transform());
  EXPECT_NEAR(own->transform()->position().x, 1.0f, 1e-5f);
  // A head shot takes the head-hit effect at the effect node.
  Ref<engine::GameObject> head = entity->PlayEffect(2100002, {}, engine::Quaternion(), HitType::HeadShot);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->name(), "Effect/WeaponHit/Hitted_HitHead");
  EXPECT_EQ(head->transform()->parent(), Pool("Effect/Hit/Default"));
  EXPECT_NEAR(head->transform()->position().y, 1.5f, 1e-5f);
  // An effect missing from the resources gives none.
  EXPECT_EQ(entity->PlayEffect(4003), nullptr);
}

TEST_F(EntityEffectsTest, KeyAndBulletNodes) {
  EXPECT_EQ(entity->GetKetNode(9), entity->transform());
  EXPECT_EQ(entity->GetKetNode(2), entity->m_Body->EffectMask());
  EXPECT_EQ(entity->GetKetNode(7), nullptr);  // no HP bar
  EXPECT_EQ(entity->GetKetNode(11), nullptr);
  Ref<engine::GameObject> a = engine::GameObject::Create("a");
  Ref<engine::GameObject> b = engine::GameObject::Create("b");
  entity->m_Body->BulletList = {a->transform(), b->transform()};
  EXPECT_EQ(entity->GetBulletCreateNode(11), b->transform());
  EXPECT_EQ(entity->GetBulletCreateNode(12), nullptr);
  EXPECT_EQ(entity->GetBulletCreateNode(2), entity->transform());
  EXPECT_EQ(entity->GetBulletCreateNode(5), entity->m_Body->LeftBullet());
  // The list of every node the indexes answer holds each once, none null,
  // and keeps what it held before; the body's list may repeat a node.
  entity->m_Body->BulletList = {a->transform(), b->transform(), a->transform(), entity->m_Body->LeftBullet()};
  Ref<engine::GameObject> held = engine::GameObject::Create("held");
  std::vector<engine::Transform*> nodes{held->transform(), b->transform()};
  entity->AddBulletCreateNodes(nodes);
  EXPECT_EQ(nodes.front(), held->transform());
  for (int32_t index = -1; index < 16; ++index) {
    engine::Transform* node = entity->GetBulletCreateNode(index);
    if (node == nullptr) continue;
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), node), 1) << "index " << index;
  }
  EXPECT_EQ(std::count(nodes.begin(), nodes.end(), nullptr), 0);
  EXPECT_EQ(std::set<engine::Transform*>(nodes.begin(), nodes.end()).size(), nodes.size());
  a->transform()->SetPosition({0, 0, 0});
  b->transform()->SetPosition({1, 0, 0});
  EXPECT_NEAR(EntityBase::GetBulletEulerAngles(a->transform(), b->transform()).y, 90.0f, 1e-3f);
}

TEST_F(EntityEffectsTest, ShowCountersMoveTheBodyBetweenLayers) {
  engine::Physics::layers().SetLayerName(8, "Player");
  engine::Physics::layers().SetLayerName(9, "Hide");
  entity->ShowEntity(false);
  EXPECT_FALSE(entity->GetMeshShow());
  EXPECT_EQ(entity->m_Body->gameObject()->layer(), 9);
  entity->ShowMesh(false);
  entity->ShowMesh(true);
  EXPECT_FALSE(entity->GetMeshShow());
  entity->ShowEntity(true);
  EXPECT_TRUE(entity->GetMeshShow());
  EXPECT_EQ(entity->m_Body->gameObject()->layer(), 8);
  EXPECT_EQ(entity->showhpcount, 1);
}

}  // namespace
}  // namespace entitytest
