// An entity's hit colliders on the engine's physics: the map child colliders
// copied from the main collider, the collider counter, flying over one layer
// at a time, trigger requests, body scaling; the forced-move landing, the
// 5-frame split push, and relative moves stopped by the walls that the map
// children meet.
#include <gtest/gtest.h>

#include <cmath>

#include "EntitiesFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "support/RunKind.h"

namespace entitytest {
namespace {

class EntityCollidersTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    engine::Physics::layers().SetLayerName(20, "Entity2MapOutWall");
    engine::Physics::layers().SetLayerName(21, "Entity2Stone");
    engine::Physics::layers().SetLayerName(22, "Entity2Water");
  }
  // An entity whose object carries a capsule; the hit controller is made
  // again so that it finds it.
  RecordingEntity* WithCapsule(int32_t id) {
    auto* e = dynamic_cast<RecordingEntity*>(EntityCreator::Create("Game/Monster/Recording", id).Get());
    auto* capsule = e->gameObject()->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter(engine::Vector3(0, 0.8f, 0.1f));
    capsule->SetRadius(0.5f);
    capsule->SetHeight(1.6f);
    capsule->SetDirection(1);
    e->mHitCtrl->RemoveColliders();
    e->mHitCtrl = std::make_unique<EntityHitCtrl>();
    e->mHitCtrl->Init(e);
    return e;
  }
};

TEST_F(EntityCollidersTest, HeroGetsThreeGroundLevelCapsuleCopiesOnTheirLayers) {
  RecordingEntity* hero = WithCapsule(1001);
  EntityHitCtrl& c = *hero->mHitCtrl;
  ASSERT_EQ(c.m_ChildsCapsuleCollider.size(), 3u);
  int layer = 20;
  for (const char* name : {"Entity2MapOutWall", "Entity2Stone", "Entity2Water"}) {
    SCOPED_TRACE(name);
    engine::CapsuleCollider* child = c.m_ChildsCapsuleCollider.at(name);
    EXPECT_EQ(child->radius(), 0.5f);
    EXPECT_EQ(child->height(), 1.6f);
    EXPECT_EQ(child->direction(), 1);
    EXPECT_EQ(child->center().y, 0.0f);
    EXPECT_EQ(child->center().z, 0.1f);
    EXPECT_EQ(child->gameObject()->layer(), layer++);
    EXPECT_EQ(child->gameObject()->name(), name);
    EXPECT_EQ(child->transform()->parent(), hero->transform());
  }
  EXPECT_EQ(c.GetColliderHeight(), 1.6f);
  EXPECT_EQ(c.GetCollidersSize(), 0.5f);
  // The tear-down of the colliders destroys the children.
  engine::Ref<engine::GameObject> water(c.m_ChildsCapsuleCollider.at("Entity2Water")->gameObject());
  c.RemoveColliders();
  EXPECT_TRUE(c.m_ChildsCapsuleCollider.empty());
  Steps(1);
  EXPECT_EQ(water, nullptr);
}

TEST_F(EntityCollidersTest, SurvivorMonstersGetNoMapColliders) {
  roomfall::test::SetSurvivorRun(true);
  RecordingEntity* monster = WithCapsule(3001);
  EXPECT_TRUE(monster->mHitCtrl->m_ChildsCapsuleCollider.empty());
  monster->mHitCtrl->SetFlyOne("Entity2Water", true);  // nothing to switch
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eGoldDungeon);
  EXPECT_EQ(WithCapsule(3001)->mHitCtrl->m_ChildsCapsuleCollider.size(), 3u);
}

TEST_F(EntityCollidersTest, ColliderCounterAndFlyingOneLayerAtATime) {
  RecordingEntity* e = WithCapsule(3001);
  EntityHitCtrl& c = *e->mHitCtrl;
  engine::CapsuleCollider* main = c.m_CapsuleCollider;
  // The fixture kind records SetCollider; the base's counter is what counts.
  e->EntityBase::SetCollider(false);
  e->EntityBase::SetCollider(false);
  e->EntityBase::SetCollider(true);
  EXPECT_EQ(e->collidercount, 0);
  EXPECT_FALSE(main->enabled());
  EXPECT_FALSE(c.m_ChildsCapsuleCollider.at("Entity2MapOutWall")->enabled());
  // The fly flags are applied again after the switch: stone and water
  // children follow them, not the counter.
  EXPECT_TRUE(c.m_ChildsCapsuleCollider.at("Entity2Stone")->enabled());
  e->EntityBase::SetCollider(true);
  EXPECT_TRUE(main->enabled());
  EXPECT_TRUE(c.GetColliderEnable());
  // Flying over water: only the water child goes; walls and stones block.
  e->m_EntityData->Modify_FlyWater(1);
  EXPECT_TRUE(e->bFlyWater);
  EXPECT_FALSE(c.m_ChildsCapsuleCollider.at("Entity2Water")->enabled());
  EXPECT_TRUE(c.m_ChildsCapsuleCollider.at("Entity2Stone")->enabled());
  EXPECT_TRUE(c.m_ChildsCapsuleCollider.at("Entity2MapOutWall")->enabled());
  // The counter's switch-on applies the fly flags again.
  e->EntityBase::SetCollider(false);
  e->EntityBase::SetCollider(true);
  EXPECT_FALSE(c.m_ChildsCapsuleCollider.at("Entity2Water")->enabled());
  e->m_EntityData->Modify_FlyWater(-1);
  EXPECT_TRUE(c.m_ChildsCapsuleCollider.at("Entity2Water")->enabled());
  // A charge through obstacles and its end restore the counters' state.
  e->SetObstacleCollider(false);
  EXPECT_TRUE(e->bFlyStone);
  EXPECT_TRUE(e->bFlyWater);
  e->SetObstacleCollider(true);
  EXPECT_FALSE(e->bFlyStone);
  EXPECT_FALSE(e->bFlyWater);
}

TEST_F(EntityCollidersTest, TriggerRequestsNestAndBodyScaleAccumulates) {
  RecordingEntity* e = WithCapsule(3001);
  EntityHitCtrl& c = *e->mHitCtrl;
  c.SetTrigger(true);
  c.SetTrigger(true);
  c.SetTrigger(false);
  EXPECT_TRUE(c.GetTrigger());
  EXPECT_TRUE(c.GetColliderTrigger());
  c.SetTrigger(false);
  EXPECT_FALSE(c.GetTrigger());
  c.SetBodyScale(1.2f);
  c.SetBodyScale(1.2f);
  EXPECT_FLOAT_EQ(c.m_CapsuleCollider->radius(), 0.5f * 1.44f);
  c.SetCollidersScale(2);
  EXPECT_FLOAT_EQ(c.m_CapsuleCollider->radius(), 0.5f * 1.44f * 2);
  EXPECT_EQ(c.m_ChildsCapsuleCollider.at("Entity2Stone")->transform()->localScale().x, 2.0f);
  // Without a main collider GetTrigger answers true.
  EntityHitCtrl bare;
  EXPECT_TRUE(bare.GetTrigger());
}

TEST_F(EntityCollidersTest, CanHitMarkersSwitchOnlyOnChange) {
  RecordingEntity* e = WithCapsule(3001);
  e->CantHitTarget = engine::GameObject::Create("cant");
  e->HitTarget = engine::GameObject::Create("can");
  e->SetCanHit(true);  // unchanged: markers untouched
  EXPECT_TRUE(e->CantHitTarget->activeSelf());
  e->SetCanHit(false);
  EXPECT_TRUE(e->CantHitTarget->activeSelf());
  EXPECT_FALSE(e->HitTarget->activeSelf());
  e->SetCanHit(true);
  EXPECT_FALSE(e->CantHitTarget->activeSelf());
  EXPECT_TRUE(e->HitTarget->activeSelf());
}

TEST_F(EntityCollidersTest, ForcedMoveLandsOnItsTargetAndTheSplitPushTakesFiveFrames) {
  RecordingEntity* e = WithCapsule(3001);
  e->transform()->SetPosition(engine::Vector3());
  e->move_target = engine::Vector3(1, 0, 0);
  e->SetPositionBy(engine::Vector3(3, 0, 0));
  EXPECT_NEAR(e->position().x, 1.0f, 1e-5f);
  e->move_target = engine::Vector3();
  e->SetPositionBy(engine::Vector3(3, 0, 0));
  EXPECT_NEAR(e->position().x, 4.0f, 1e-5f);
  // Stunned entities do not move themselves.
  e->m_EntityData->UpdateDizzy(1);
  e->SelfMoveBy(engine::Vector3(1, 0, 0));
  EXPECT_NEAR(e->position().x, 4.0f, 1e-5f);
  e->m_EntityData->UpdateDizzy(-1);
  // The push lands on the room's cell nearest to its end: a room of 7
  // columns stops it at the last inner column.
  MapCreator& room = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->MapCreatorCtrl();
  room.width = 7;
  room.height = 40;
  room.CombineOffset = engine::Vector2(0, 20);
  const float lastX = room.GetWorldPosition(6, 0).x;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const engine::Vector3 start = e->position();
    const engine::Vector3 end = room.GetWorldPosition(room.GetRoomXYInside(start + engine::Vector3(5, 0, 5)));
    EXPECT_FLOAT_EQ(end.x, lastX);
    e->DivideAction(5, 5);
    for (int f = 1; f <= 7; ++f) {
      Steps(1);
      const float done = static_cast<float>(f < 5 ? f : 5) / 5.0f;
      EXPECT_NEAR(e->position().z, start.z + (end.z - start.z) * done, 1e-4f) << f;
    }
    EXPECT_NEAR(e->position().x, end.x, 1e-4f);
    EXPECT_EQ(e->divide_frame, 5);
  }
}

// A wall of each obstacle kind 2 units ahead: the map children that are on
// decide which of them stop a relative move, whatever the mover.
TEST_F(EntityCollidersTest, RelativeMovesStopAtTheWallsTheirMapChildrenMeet) {
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.SetLayerName(25, "MapOutWall");
  layers.SetLayerName(26, "Stone");
  layers.SetLayerName(27, "Waters");
  enum class Body { Ground, FliesOverStones, FliesOverWater, Flying, Charging, CollidersOff, Hero };
  struct Case {
    const char* name;
    Body body;
    const char* wall;
    bool passes;
  } cases[] = {
      {"outer wall", Body::Ground, "MapOutWall", false},
      {"stone", Body::Ground, "Stone", false},
      {"water", Body::Ground, "Waters", false},
      {"over stones: stone", Body::FliesOverStones, "Stone", true},
      {"over stones: water", Body::FliesOverStones, "Waters", false},
      {"over stones: outer wall", Body::FliesOverStones, "MapOutWall", false},
      {"over water: water", Body::FliesOverWater, "Waters", true},
      {"over water: stone", Body::FliesOverWater, "Stone", false},
      {"flying: stone", Body::Flying, "Stone", true},
      {"flying: water", Body::Flying, "Waters", true},
      {"flying: outer wall", Body::Flying, "MapOutWall", false},
      {"charging: stone", Body::Charging, "Stone", true},
      {"charging: outer wall", Body::Charging, "MapOutWall", false},
      {"colliders off: outer wall", Body::CollidersOff, "MapOutWall", true},
      {"hero: stone", Body::Hero, "Stone", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingEntity* e = WithCapsule(c.body == Body::Hero ? 1001 : 3001);
    e->transform()->SetPosition(engine::Vector3());
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("wall");
    wall->SetLayer(layers.NameToLayer(c.wall));
    wall->transform()->SetPosition(engine::Vector3(2.5f, 0, 0));  // face at x = 2
    wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1, 2, 20));
    engine::Physics::SyncTransforms();
    switch (c.body) {
      case Body::FliesOverStones:
        e->m_EntityData->Modify_FlyStone(1);
        break;
      case Body::FliesOverWater:
        e->m_EntityData->Modify_FlyWater(1);
        break;
      case Body::Flying:
        e->SetFlying(true);
        break;
      case Body::Charging:
        e->SetObstacleCollider(false);
        break;
      case Body::CollidersOff:
        e->EntityBase::SetCollider(false);
        break;
      default:
        break;
    }
    // Straight at it, then slanting along it.
    for (int i = 0; i < 20; ++i) e->SetPositionBy(engine::Vector3(0.25f, 0, 0));
    e->SetPositionBy(engine::Vector3(1, 0, 1));
    if (c.passes) {
      EXPECT_NEAR(e->position().x, 6.0f, 1e-4f);
    } else {
      EXPECT_NEAR(e->position().x, 2 - 0.5f - engine::Physics::kSlideSkin, 1e-3f);
    }
    EXPECT_NEAR(e->position().z, 1.0f, 1e-4f);
    engine::DestroyImmediate(wall.Get());
    engine::DestroyImmediate(e->gameObject());
  }
}

}  // namespace
}  // namespace entitytest
