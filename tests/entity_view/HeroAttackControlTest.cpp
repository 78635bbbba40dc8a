// The hero's automatic attack on a hand-built hero and enemies in a run's
// live registry with real colliders and walls: the target choice, pressing
// on every step and releasing only when the hero faces its target, the ring
// and red markers, the gates that stop it, a walk's end and a new room
// clearing the target, and the join to the hero entity.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/MoveControlHero.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "maps/ProjectLayers.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Resources.h"
#include "support/TestStageTables.h"

namespace {

using engine::Vector3;

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class JournalAnimator : public EntityAnimator {
 public:
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view state) override { Journal().push_back("anim " + std::string(state)); }
};

// Journals the attack stick as the aim controller hands it on, with the
// target it was given.
class PlainWeapon : public EntityWeapon {
 public:
  void UnInstall() override {}
  void AttackJoyTouchDown() override {
    Journal().push_back(std::string("press ") + (Target != nullptr ? Target->gameObject()->name() : "none"));
  }
  void AttackJoyTouchUp() override {
    Journal().push_back("release");
    if (onRelease) onRelease();
  }
  std::function<void()> onRelease;
};

class HeroAttackControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    Zek::Util::Updater::GetUpdater();
    engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entity_view/content");
    Zek::link::GameLogic::ResetPause();
    Journal().clear();
    ProjectLayers::Apply();
    uiRoot = engine::GameObject::Create("UIRoot").Get();
    // The run holder with its room sequencer's event and its live registry.
    run = engine::GameObject::Create("run")->AddComponent<ReleaseManager>();
    GameLogic::SetRelease(run);
    run->Mode();

    engine::GameObject* o = engine::GameObject::Create("hero").Get();
    hero = o->AddComponent<EntityHero>();
    hero->attackRange = 20;
    hero->m_EntityData = std::make_unique<EntityData>();
    hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP = 100;
    hero->m_EntityData->attribute->RotateSpeed.InitValueCount(720);
    hero->child = engine::GameObject::Create("model", o->transform());
    hero->m_AniCtrl = std::make_unique<JournalAnimator>();
    auto weaponMade = std::make_unique<PlainWeapon>();
    weapon = weaponMade.get();
    hero->m_Weapon = std::move(weaponMade);
    auto control = std::make_unique<HeroAttackControl>();
    attack = control.get();
    hero->m_AttackCtrl = std::move(control);
    run->Entity().SetSelf(hero);
    attack->Init(hero);
    attack->SetRotate(0);
    attack->Start();
  }
  void TearDown() override {
    GameLogic::SetRelease(nullptr);
    engine::Engine::Instance().Reset();
  }

  EntityBase* Enemy(const char* name, Vector3 pos) {
    engine::GameObject* o = engine::GameObject::Create(name).Get();
    auto* e = o->AddComponent<EntityBase>();
    e->m_Type = EntityType::Soldier;
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = 10;
    auto* body = engine::GameObject::Create("body", o->transform())->AddComponent<BodyMaskBase>();
    body->bVisible = true;
    e->m_Body = engine::Ref<BodyMaskBase>(body);
    o->SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* hit = o->AddComponent<engine::SphereCollider>();
    hit->SetRadius(0.4f);
    hit->SetTrigger(true);
    e->SetPosition(pos);
    run->Entity().Add(e);
    engine::Physics::SyncTransforms();
    return e;
  }
  // A wall of the map's outer walls, which the hero cannot shoot through.
  void Wall(Vector3 pos, Vector3 size) {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    o->transform()->SetPosition(pos);
    o->SetLayer(engine::LayerMask::NameToLayer("MapOutWall"));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    engine::Physics::SyncTransforms();
  }
  void RoomBuilt() { run->Mode().OnGotoNextRoom(RoomGenerateBase::Room{}); }
  // One frame: the hero's own step drives its attack.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& j : Journal()) n += j == what;
    return n;
  }

  EntityHero* hero = nullptr;
  HeroAttackControl* attack = nullptr;
  PlainWeapon* weapon = nullptr;
  ReleaseManager* run = nullptr;
  engine::GameObject* uiRoot = nullptr;
};

TEST_F(HeroAttackControlTest, PressesEveryStepAndReleasesOnlyWhenFacing) {
  EntityBase* near = Enemy("near", {3, 0, 0});
  Enemy("far", {0, 0, 9});
  std::vector<float> releasedAt;
  weapon->onRelease = [&] { releasedAt.push_back(attack->updateangley); };
  Step();
  EXPECT_EQ(hero->m_HatredTargetP.Get(), near);
  EXPECT_TRUE(attack->GetAttacking());
  EXPECT_EQ(Journal().front(), "anim AttackPrev");
  EXPECT_EQ(Journal()[1], "press near");
  EXPECT_FLOAT_EQ(attack->wantedAngle, 90);
  // 12 degrees a step at 720 per second: the hero faces the target on the
  // ninth step and releases from then on, pressing again every step.
  Step(8);
  EXPECT_EQ(Count("press near"), 9);
  ASSERT_EQ(releasedAt.size(), 2u);  // the first step faced the old heading 0
  EXPECT_FLOAT_EQ(releasedAt[0], 0);
  EXPECT_FLOAT_EQ(releasedAt[1], 90);
  EXPECT_FLOAT_EQ(attack->updateangley, 90);
  Step(3);
  EXPECT_EQ(Count("release"), 5);
  EXPECT_EQ(Count("press near"), 12);
}

TEST_F(HeroAttackControlTest, MarkersFollowANewTargetAndHideWithNoEnemy) {
  EntityBase* a = Enemy("a", {3, 0, 0});
  // The ring's animation with its show clip.
  engine::GameObject* ring = attack->TargetImage();
  ASSERT_NE(ring, nullptr);
  EXPECT_FALSE(ring->activeSelf());  // hidden from the start
  auto* anim = ring->GetComponent<engine::LegacyAnimation>();
  ASSERT_NE(anim, nullptr);
  anim->AddClip(std::make_shared<engine::AnimationClip>("TargetShow", 1.0f), "TargetShow");
  Step();
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_TRUE(attack->TargetRed()->activeSelf());
  EXPECT_EQ(attack->TargetRed()->name(), "TargetRed");
  EXPECT_EQ(ring->transform()->parent(), a->m_Body->transform());
  ASSERT_TRUE(anim->GetState("TargetShow")->enabled);
  anim->Stop();
  Step(3);
  EXPECT_FALSE(anim->GetState("TargetShow")->enabled);  // shown once per target

  EntityBase* b = Enemy("b", {1, 0, 0});
  Step();
  EXPECT_EQ(hero->m_HatredTargetP.Get(), b);
  EXPECT_EQ(ring->transform()->parent(), b->m_Body->transform());
  EXPECT_TRUE(anim->GetState("TargetShow")->enabled);

  // Both leave the room.
  a->gameObject()->SetActive(false);
  b->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(hero->m_HatredTargetP.Get(), nullptr);
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_FALSE(attack->TargetRed()->activeSelf());
}

TEST_F(HeroAttackControlTest, TargetBehindAWallIsFacedWithoutNewMarkers) {
  Wall({0, 0, -2}, {3, 1, 0.4f});
  EntityBase* walled = Enemy("walled", {0, 0, -4});
  Step(2);
  EXPECT_EQ(hero->m_HatredTargetP.Get(), walled);
  EXPECT_FLOAT_EQ(attack->wantedAngle, 180);  // turned to it all the same
  EXPECT_FALSE(attack->TargetImage()->activeSelf());
  EXPECT_FALSE(attack->showTarget);
}

TEST_F(HeroAttackControlTest, GatesLeaveTargetAndMarkersAsTheyAre) {
  Enemy("e", {3, 0, 0});
  // Activity 93 is a level challenge with the no-attacking condition.
  roomfall::test::TestStageTables tables(
      std::vector<roomfall::test::TestStageTables::Rows>{{"Stage_Level_activity", "ID,Args", {"93,104;205"}}});
  struct Gate {
    const char* name;
    std::function<void(bool)> set;
  };
  const Gate gates[] = {
      {"parkour", [this](bool on) { hero->SetParkModeEnable(on); }},
      {"stealth", [](bool on) { GameLogic::Stealth = on; }},  // the battle's own switch
      {"forbidden", [this](bool on) { attack->attackForbiden = on; }},
      {"challenge",
       [](bool on) {
         if (on) {
           GameLogic::BattleData().Challenge_Init(93);
         } else {
           GameLogic::BattleData().Challenge_DeInit();
         }
       }},
  };
  for (const Gate& g : gates) {
    hero->SetHatredTarget(nullptr);
    Journal().clear();
    g.set(true);
    Step(3);
    EXPECT_EQ(hero->m_HatredTargetP.Get(), nullptr) << g.name;
    EXPECT_TRUE(Journal().empty()) << g.name;
    g.set(false);
    Step();
    EXPECT_NE(hero->m_HatredTargetP.Get(), nullptr) << g.name;
  }
  // A dead hero does not attack either.
  hero->SetHatredTarget(nullptr);
  hero->m_EntityData->CurrentHP = 0;
  Journal().clear();
  Step();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(HeroAttackControlTest, WalkEndAndNewRoomClearTheTarget) {
  EntityBase* e = Enemy("e", {3, 0, 0});
  Step();
  attack->MoveEndCallBack();
  EXPECT_EQ(hero->m_HatredTargetP.Get(), nullptr);
  EXPECT_EQ(attack->m_LastTarget.Get(), e);
  Step();
  EXPECT_EQ(hero->m_HatredTargetP.Get(), e);  // chosen again
  RoomBuilt();
  EXPECT_EQ(hero->m_HatredTargetP.Get(), nullptr);

  engine::Ref<engine::GameObject> ring(attack->TargetImage());
  engine::Ref<engine::GameObject> red(attack->TargetRed());
  attack->DeInit();
  engine::Engine::Instance().Step();
  EXPECT_EQ(ring, nullptr);
  EXPECT_EQ(red, nullptr);  // neither marker outlives the controller
  RoomBuilt();              // no longer listening
}

TEST_F(HeroAttackControlTest, TheHerosInitJoinsItToItsControllers) {
  engine::GameObject* o = engine::GameObject::Create("hero2").Get();
  auto* other = o->AddComponent<EntityHero>();
  other->m_EntityData = std::make_unique<EntityData>();
  other->m_EntityData->CurrentHP = other->m_EntityData->MaxHP = 100;
  other->child = engine::GameObject::Create("model", o->transform());
  other->OnInit();
  auto* control = dynamic_cast<HeroAttackControl*>(other->m_AttackCtrl.get());
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->m_EntityHero, other);
  EXPECT_EQ(control->m_JoyData.name, "AttackJoy");
  EXPECT_FLOAT_EQ(control->updateangley, 0);
  auto* move = dynamic_cast<MoveControlHero*>(other->m_MoveCtrl.get());
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->mEntityHero(), other);
  // The no-attack test switch flips the hero's own controller.
  hero->NoAttackTest();
  EXPECT_TRUE(attack->attackForbiden);
  hero->NoAttackTest();
  EXPECT_FALSE(attack->attackForbiden);
  // The move controller reaches the hero's move callbacks.
  auto start = std::make_shared<EntityHero::EventMoveStartData>();
  int started = 0;
  start->mEvent = [&] { ++started; };
  other->AddMoveStart(start);
  move->MoveStartVirtual();
  EXPECT_EQ(started, 1);
}

}  // namespace
