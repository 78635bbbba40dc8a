// The service point's answers about entities: lines of sight through walls,
// stones between two entities, a free cell near an entity, and the hero's
// active-skill energy.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/GameLogic.h"
#include "battle/links/BattleEntityLink.h"
#include "battle/links/SideModeLink.h"
#include "maps/ProjectLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "save/snapshot/BattleInBase.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

class EntityServicesTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ProjectLayers::Apply();
    auto& e = BattleEntityLink::Get();
    e.ModelNode = [this](GameObject* o) -> engine::Transform* { return o == shooter ? model->transform() : nullptr; };
    e.MuzzleNode = [this](GameObject* o) -> engine::Transform* { return o == shooter ? muzzle->transform() : nullptr; };
    e.SetCanHit = [this](GameObject*, bool can) { canHit.push_back(can); };
    e.GetCollidersSize = [](GameObject*) { return 0.5f; };
  }
  GameObject* Entity(const char* name, engine::Vector3 at) {
    GameObject* o = GameObject::Create(name).Get();
    o->transform()->SetPosition(at);
    return o;
  }
  void Wall(engine::Vector3 at, const char* layer) {
    GameObject* o = Entity(layer, at);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 1});
    engine::Physics::SyncTransforms();
  }
  void MakeShooter() {
    shooter = Entity("shooter", {0, 0, 0});
    model = GameObject::Create("model", shooter->transform()).Get();
    muzzle = GameObject::Create("muzzle", model->transform()).Get();
    muzzle->transform()->SetLocalPosition({0, 1, 0.5f});  // ahead of the model
  }
  GameObject* shooter = nullptr;
  GameObject* model = nullptr;
  GameObject* muzzle = nullptr;
  std::vector<bool> canHit;
};

TEST_F(EntityServicesTest, AShotIsBlockedByInnerAndOuterWallsOnly) {
  MakeShooter();
  GameObject* target = Entity("target", {0, 0, 10});
  EXPECT_TRUE(GameLogic::GetCanHit(shooter, target));
  Wall({0, 0, 5}, "Stone");  // stones do not stop shots
  EXPECT_TRUE(GameLogic::GetCanHit(shooter, target));
  Wall({0, 0, 6}, "Bullet2Map");
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, target));
  EXPECT_EQ(canHit, (std::vector<bool>{true, true, false}));
  // The aim is put back.
  EXPECT_EQ(model->transform()->localRotation().w, 1);
  EXPECT_EQ(muzzle->transform()->localRotation().w, 1);

  // No model, no target, a hidden body, a target fallen below -1: no shot and no cast.
  GameObject* deep = Entity("deep", {0, -2, 3});
  EXPECT_FALSE(GameLogic::GetCanHit(target, shooter));
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, nullptr));
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, deep));
  BattleEntityLink::Get().GetMeshShow = [](GameObject*) { return false; };
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, target));
  EXPECT_EQ(canHit.size(), 3u);
}

TEST_F(EntityServicesTest, StonesAndWaterStandBetweenEntities) {
  GameObject* a = Entity("a", {0, 0, 0});
  GameObject* b = Entity("b", {0, 0, 10});
  EXPECT_FALSE(GameLogic::CheckLine(a, b));
  Wall({0, 0, 5}, "MapOutWall");  // not a ground obstacle of this test
  EXPECT_FALSE(GameLogic::CheckLine(a, b));
  Wall({0, 0, 7}, "Waters");
  EXPECT_TRUE(GameLogic::CheckLine(a, b));
}

TEST_F(EntityServicesTest, TheHerosSkillEnergyFillsAndIsSpent) {
  Save();
  std::map<std::string, double> attributes{
      {"activeSkillEnergyAddPercent", 1.5}, {"activeSkillTime", 1}, {"activeSkillInitialValuePercent", 0.1}};
  bool frozen = false;
  auto& e = BattleEntityLink::Get();
  e.HeroAttribute = [&](const std::string& name) { return attributes[name]; };
  e.HeroHasBuff = [&](int id) { return frozen && id == 2115; };
  e.CurrentRoleId = [] { return 1; };
  int marks = 0;
  e.MarkHeroDisplay = [&](BattleEntityLink::HeroDisplay d) { marks += d == BattleEntityLink::HeroDisplay::Integral; };

  GameLogic::AddIntegral(40, 1000);
  EXPECT_FLOAT_EQ(GameLogic::integral, 60);
  EXPECT_FLOAT_EQ(Save().mBattleIn->integral, 60);
  GameLogic::AddIntegral(1000, 200);  // capped
  EXPECT_FLOAT_EQ(GameLogic::integral, 200);
  GameLogic::AddIntegral(10, 200);  // no change: nothing stored
  EXPECT_EQ(marks, 2);
  frozen = true;
  GameLogic::AddIntegral(-100, 200);
  EXPECT_FLOAT_EQ(GameLogic::integral, 200);

  // One activation: the energy drops to the initial share (10 % of 200).
  GameLogic::ClearIntegral();
  EXPECT_FLOAT_EQ(GameLogic::integral, 20);
  // Two stored activations: one is spent.
  attributes["activeSkillTime"] = 2;
  GameLogic::integral = 350;
  GameLogic::ClearIntegral();
  EXPECT_FLOAT_EQ(GameLogic::integral, 150);
  std::vector<int32_t> shown;
  for (const auto& [name, body] : notes)
    if (name == "ActiveSkills") shown.push_back(std::any_cast<int32_t>(body));
  EXPECT_EQ(shown, (std::vector<int32_t>{10, 75}));

  GameLogic::SetIntegral(0.55f);
  EXPECT_FLOAT_EQ(GameLogic::integral, 110);
}

}  // namespace

namespace {

TEST_F(EntityServicesTest, ParkourFiguresRoundDown) {
  SideModeLink::Get().ParkourMoveX = [] { return 12.9f; };
  SideModeLink::Get().ParkourRemainTime = [] { return -0.5f; };
  EXPECT_EQ(GameLogic::GetParkourMoveDis(), 12);
  EXPECT_EQ(GameLogic::GetParkourRemainTime(), -1);
}

}  // namespace
