// Monster looks in the assembled battle: the last kill of a boss room (the
// combat rules ask the run's registry and the room, the scene nodes gate on
// the room state, and the slow motion on their own object slows the battle
// through the battle's time-scale owner and zooms the battle camera toward
// the kill).
#include <gtest/gtest.h>

#include "EntityViewFixture.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityManager.h"
#include "entity_view/DeathSlowMotionEffect.h"
#include "maps/MapCreator.h"
#include "platform/render/Camera.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MonsterLooksTest : public EntityViewTest {
 protected:
  void SetUp() override {
    EntityViewTest::SetUp();
    run = GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    // The battle camera where the scene nodes look for it.
    GameObject* rig = GameObject::Create("CameraControlM").Get();
    GameObject* child = GameObject::Create("Child", rig->transform()).Get();
    camera = GameObject::Create("Camera", child->transform())->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.5f;
    camera->transform()->SetLocalPosition({0, 114, -79.9f});
  }
  DeathSlowMotionEffect* Effect() const {
    GameObject* holder = GameObject::Find("SlowMotionEffect");
    return holder != nullptr ? holder->GetComponent<DeathSlowMotionEffect>() : nullptr;
  }
  ReleaseManager* run = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(MonsterLooksTest, TheLastKillOfABossRoomSlowsTheBattleAndZoomsOnIt) {
  Made last = Make(EntityType::Soldier);
  last.entity->m_EntityData->m_Entity = last.entity;
  last.entity->SetPosition({2, 0, 1});
  run->Entity().Add(last.entity);
  EXPECT_EQ(run->Entity().GetEntityCount(), 1);

  // While the room does not run, the slow motion does not start.
  run->Game().SetRoomState(GameManager::RoomState::Throughing);
  GameNode::ActivateDeathSlowMotion();
  EXPECT_TRUE(Effect() == nullptr || !Effect()->isDead);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  run->Game().SetRunning();
  run->MapCreatorCtrl().mRoomType = RoomGenerateBase::RoomType::eBoss;  // the room builder built a boss room
  last.entity->m_EntityData->ChangeHP(nullptr, -1000);
  ASSERT_EQ(last.entity->m_EntityData->CurrentHP, 0);
  DeathSlowMotionEffect* effect = Effect();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->isDead);
  EXPECT_FLOAT_EQ(GameLogic::TimeScale(), 0.15f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
  EXPECT_EQ(effect->targetPosition, Vector3(2, 114, -78.9f));

  // The slow phase climbs on real time and the battle camera zooms in.
  Steps(30);
  EXPECT_NEAR(GameLogic::TimeScale(), 0.15f + 30 / 90.0f, 1e-3);
  EXPECT_LT(camera->orthographicSize, 7.5f);
  EXPECT_GT(camera->transform()->position().x, 0);
  // It ends with the earlier pace and the camera back in place.
  Steps(160);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 114, -79.9f));
}

}  // namespace
