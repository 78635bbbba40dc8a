// The room and stick state, and the scene nodes: made once and remembered,
// made again after their destruction, camera shakes only while the room
// runs, and the named pool parents.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entity_view/DeathSlowMotionEffect.h"
#include "entity_view/MoveControl.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/standin/GameNode.h"
#include "maps/CameraControlM.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "ui/ScrollCircle.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

// Each test starts with a ReleaseManager on a live object. Its GameManager is reached both through
// release->Game() and through the static GameLogic::Game(), and the first test checks that the two
// are one object.
class ScreenStateTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    holder = GameObject::Create("ReleaseManager").Get();
    release = holder->AddComponent<ReleaseManager>();
  }
  GameObject* holder = nullptr;
  ReleaseManager* release = nullptr;
};

// Two separate game states are driven here. Taking the manager from eGaming back to eMain is the
// run's end, which moves the camera rig back to the origin; GameLogic's own Over and Pause must
// leave the manager's eMain untouched.
TEST_F(ScreenStateTest, TheGameStateTellsTheWindowSystem) {
  // The battle camera rig, away from the origin.
  GameObject* rigObject = GameObject::Create("CameraControlM").Get();
  GameObject* child = GameObject::Create("Child", rigObject->transform()).Get();
  GameObject::Create("Camera", child->transform())->AddComponent<engine::Camera>();
  rigObject->AddComponent<CameraControlM>();
  // CameraControlM::Instance is expected after one step, so the rig is stepped before anything
  // that could need the instance.
  Steps(1);
  ASSERT_NE(CameraControlM::Instance, nullptr);
  // No axis is zero here, so the zeros checked at the end can only come from a reset and not from
  // the starting position.
  rigObject->transform()->SetPosition({4, 5, 6});
  GameManager& game = release->Game();
  EXPECT_EQ(GameLogic::Game(), &game);
  EXPECT_EQ(game.GetRoomState(), GameManager::RoomState::Invalid);
  game.SetRunning();
  EXPECT_EQ(game.GetRoomState(), GameManager::RoomState::Runing);
  game.SetGameState(GameManager::GameState::eGaming);
  game.SetGameState(GameManager::GameState::eMain);
  GameLogic::SetGameState(GameLogic::EGameState::Over);
  GameLogic::SetGameState(GameLogic::EGameState::Pause);
  EXPECT_EQ(GameLogic::GameState, GameLogic::EGameState::Pause);
  // GameLogic went to Over and then Pause after the manager reached eMain; the manager still
  // answers eMain, so neither setter writes the other's state.
  EXPECT_EQ(game.GetGameState(), GameManager::GameState::eMain);
  const engine::Vector3 at = rigObject->transform()->position();
  EXPECT_TRUE(at.x == 0 && at.y == 0 && at.z == 0) << "the run's end puts the camera back";
}

// The comparison is by characters, not by JSON meaning: there is a space after "show": and none
// after "funcid":, and dropping or adding one fails the test.
TEST_F(ScreenStateTest, TheStickMessagesHaveTheirExactText) {
  EXPECT_EQ(GameManager::ShowJoyText(true), "{\"funcid\":3,\"show\": true}");
  EXPECT_EQ(GameManager::ShowJoyText(false), "{\"funcid\":3,\"show\": false}");
}

TEST_F(ScreenStateTest, TheStickNeedsAHero) {
  // The hero's move controller listens to the on-screen stick.
  const auto joined = [] { return !ScrollCircle::On_JoyTouchStart().empty(); };
  GameManager::JoyEnable(true);  // no hero yet
  EXPECT_FALSE(joined());
  auto* hero = GameObject::Create("hero")->AddComponent<EntityBase>();
  hero->SetEntityType(EntityType::Hero);
  auto move = std::make_unique<MoveControl>();
  // Init has to come before the move into m_MoveCtrl, because the local pointer is empty
  // afterwards.
  move->Init(hero);
  hero->m_MoveCtrl = std::move(move);
  // SetSelf is what lets JoyEnable find the hero; creating an EntityBase of type Hero is not
  // relied on alone.
  release->Entity().SetSelf(hero);
  GameManager::JoyEnable(true);
  EXPECT_TRUE(joined());
  GameManager::JoyEnable(false);
  EXPECT_FALSE(joined());
}

// Asking for the innermost node makes its missing ancestors too, so one m_Monster() call yields
// BattleRoot, Room and Monster, each the parent of the next.
TEST_F(ScreenStateTest, MadeNodesAreRememberedAndMadeAgainInOrderAfterDestruction) {
  GameObject* monster = GameNode::m_Monster();
  EXPECT_EQ(monster->name(), "Monster");
  EXPECT_EQ(monster->transform()->parent()->gameObject(), GameNode::m_Room());
  EXPECT_EQ(GameNode::m_Room()->transform()->parent()->gameObject(), GameNode::m_Battle());
  EXPECT_EQ(GameNode::m_Monster(), monster);
  EXPECT_EQ(Zek::link::GameNode::m_Battle.Get(), GameNode::m_Battle());  // the base sees the same node

  // Counted while the whole chain is alive. With n objects here, destroying the root removes three
  // and the next m_Monster() makes three, so the count must return to n; a node made twice would
  // give more.
  const size_t before = GameObject::AllObjects().size();
  engine::Destroy(GameNode::m_Battle());
  // The step lets the destruction take effect before the node is asked for again; the remembered
  // pointers must then count as gone, not be handed out.
  Steps(1);
  GameObject* again = GameNode::m_Monster();
  EXPECT_NE(again, nullptr);
  // Three objects made anew: BattleRoot first, then Room, then Monster.
  const auto& all = GameObject::AllObjects();
  EXPECT_EQ(all.size(), before);
  EXPECT_EQ(again->transform()->parent()->gameObject()->name(), "Room");
  EXPECT_EQ(again->transform()->parent()->parent()->gameObject()->name(), "BattleRoot");
  EXPECT_EQ(Zek::link::GameNode::m_Battle.Get(), GameNode::m_Battle());

  // A Ref turns false once its object is destroyed, which a raw pointer cannot show. Comparing
  // addresses would not do either, since a new object may reuse the old one's memory.
  engine::Ref<GameObject> old = again;
  GameNode::DestroyMonsterNode();
  Steps(1);
  EXPECT_FALSE(old);
  EXPECT_NE(GameNode::m_Monster(), nullptr);
  EXPECT_EQ(GameNode::m_Monster()->transform()->parent()->gameObject(), GameNode::m_Room());
}

TEST_F(ScreenStateTest, SceneNodesAreFoundByNameAndPath) {
  // A failed lookup must not be remembered: the same call has to find UIRoot once it exists, a few
  // lines below.
  EXPECT_EQ(GameNode::m_Root(), nullptr);
  GameObject* root = GameObject::Create("UIRoot").Get();
  GameObject* inGame = GameObject::Create("InGame", root->transform()).Get();
  GameObject* hp = GameObject::Create("HPParent", inGame->transform()).Get();
  GameObject* rig = GameObject::Create("CameraControlM").Get();
  GameObject* child = GameObject::Create("Child", rig->transform()).Get();
  // The camera is looked up along the path CameraControlM, Child, Camera, so the names and the
  // nesting both matter.
  GameObject* camObj = GameObject::Create("Camera", child->transform()).Get();
  auto* camera = camObj->AddComponent<engine::Camera>();
  EXPECT_EQ(GameNode::m_Root(), root);
  EXPECT_EQ(GameNode::m_HP(), hp);
  EXPECT_EQ(GameNode::m_Camera(), camera);

  // The in-run flag shows and hides the battle camera.
  GameLogic::SetInGame(false);
  EXPECT_FALSE(camObj->activeSelf());
  // The camera's object is inactive at this point, so the call must still reach it in order to
  // show it again.
  GameLogic::SetInGame(true);
  EXPECT_TRUE(camObj->activeSelf());
  EXPECT_TRUE(GameLogic::InGame());
}

TEST_F(ScreenStateTest, CameraShakesOnlyWhileTheRoomRunsAndShakeIsOn) {
  GameObject* rig = GameObject::Create("CameraControlM").Get();
  auto* ani = rig->AddComponent<engine::LegacyAnimation>();
  (void)ani;
  int vibrations = 0;
  // The handler refers to a local counter, so it may only be called while this test body runs.
  ServiceLink::Get().Vibrate = [&] { ++vibrations; };

  GameNode::CameraShake(GameNode::CameraShakeType::Crit);  // the run's state is still Invalid
  EXPECT_EQ(vibrations, 0);
  // Throughing is neither Invalid nor Over, yet it does not shake: only Runing opens the gate.
  release->Game().SetRoomState(GameManager::RoomState::Throughing);
  GameNode::CameraShake(GameNode::CameraShakeType::Crit);
  EXPECT_EQ(vibrations, 0);
  release->Game().SetRunning();
  GameNode::CameraShake(GameNode::CameraShakeType::Crit);
  EXPECT_EQ(vibrations, 1);
  GameNode::CameraShake(GameNode::CameraShakeType::EquipDrop);  // no vibration for the others
  EXPECT_EQ(vibrations, 1);
  // The room is still running here, so the count staying at 1 is due to the setting alone.
  GameLogic::SetShake(false);
  GameNode::CameraShake(GameNode::CameraShakeType::Crit);
  EXPECT_EQ(vibrations, 1);

  // The last kill slows the running room down toward its point; once the
  // room is over nothing more starts.
  GameNode::ActivateDeathSlowMotion({1, 0, 2});
  GameObject* holder = GameObject::Find("SlowMotionEffect");
  ASSERT_NE(holder, nullptr);
  auto* effect = holder->GetComponent<DeathSlowMotionEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->isDead);
  EXPECT_EQ(effect->targetPosition.x, 1);
  EXPECT_EQ(effect->targetPosition.z, 2);
  // Both phases are ended by hand so that isDead is cleared first. Otherwise the flag left by the
  // first activation would still be true, and the last check could not tell whether a second one
  // had started.
  effect->EndSlowMotion();
  effect->EndRecovering();
  release->Game().SetRoomState(GameManager::RoomState::Over);
  GameNode::ActivateDeathSlowMotion();
  EXPECT_FALSE(effect->isDead);
}

// The pool's name is the key: the same name gives back the same object, called "Pool_" plus the
// name, and another name gives another object.
TEST_F(ScreenStateTest, PoolParentsByNameAreKept) {
  GameObject* a = GameNode::GetPoolByName("Bullet");
  EXPECT_EQ(a->name(), "Pool_Bullet");
  EXPECT_EQ(GameNode::GetPoolByName("Bullet"), a);
  EXPECT_NE(GameNode::GetPoolByName("Effect"), a);
}

}  // namespace
