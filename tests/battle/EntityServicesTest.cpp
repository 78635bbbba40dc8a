// The service point's answers about entities: lines of sight through walls,
// stones between two entities, a free cell near an entity, and the hero's
// active-skill energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/links/SideModeLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/ProjectLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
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
  }
  GameObject* Entity(const char* name, engine::Vector3 at) {
    GameObject* o = GameObject::Create(name).Get();
    o->transform()->SetPosition(at);
    return o;
  }
  // A target entity whose body is shown.
  EntityBase* Target(const char* name, engine::Vector3 at) {
    auto* e = Entity(name, at)->AddComponent<EntityBase>();
    e->showmeshcount = 1;
    return e;
  }
  void Wall(engine::Vector3 at, const char* layer) {
    GameObject* o = Entity(layer, at);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 1});
    engine::Physics::SyncTransforms();
  }
  // A shooter entity with its model node and, on its body, the muzzle.
  void MakeShooter() {
    shooter = Entity("shooter", {0, 0, 0});
    auto* e = shooter->AddComponent<EntityBase>();
    model = GameObject::Create("model", shooter->transform()).Get();
    muzzle = GameObject::Create("muzzle", model->transform()).Get();
    muzzle->transform()->SetLocalPosition({0, 1, 0.5f});  // ahead of the model
    e->child = engine::Ref<GameObject>(model);
    e->m_Body = muzzle->AddComponent<BodyMaskBase>();
  }
  GameObject* shooter = nullptr;
  GameObject* model = nullptr;
  GameObject* muzzle = nullptr;
};

TEST_F(EntityServicesTest, AShotIsBlockedByInnerAndOuterWallsOnly) {
  MakeShooter();
  EntityBase* target = Target("target", {0, 0, 10});
  GameObject* to = target->gameObject();
  EXPECT_TRUE(GameLogic::GetCanHit(shooter, to));
  Wall({0, 0, 5}, "Stone");  // stones do not stop shots
  EXPECT_TRUE(GameLogic::GetCanHit(shooter, to));
  EXPECT_TRUE(target->bCanHit);
  Wall({0, 0, 6}, "Bullet2Map");
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, to));
  EXPECT_FALSE(target->bCanHit);  // the answer is kept on the target
  // The aim is put back.
  EXPECT_EQ(model->transform()->localRotation().w, 1);
  EXPECT_EQ(muzzle->transform()->localRotation().w, 1);

  // No model, no target, a hidden body, a target fallen below -1: no shot and no cast.
  EntityBase* deep = Target("deep", {0, -2, 3});
  target->bCanHit = true;
  EXPECT_FALSE(GameLogic::GetCanHit(to, shooter));
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, nullptr));
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, deep->gameObject()));
  Wall({0, 0, 10}, "Bullet2Map");
  target->showmeshcount = 0;
  EXPECT_FALSE(GameLogic::GetCanHit(shooter, to));
  EXPECT_TRUE(target->bCanHit);  // not cast, so not stored
}

TEST_F(EntityServicesTest, StonesAndWaterStandBetweenEntities) {
  // The line is as wide as the entity's collider: 0.5 on each side.
  GameObject* a = Entity("a", {0, 0, 0});
  a->AddComponent<engine::CapsuleCollider>()->SetRadius(0.5f);
  auto* walker = a->AddComponent<EntityBase>();
  walker->mHitCtrl = std::make_unique<EntityHitCtrl>();
  walker->mHitCtrl->Init(walker);
  ASSERT_FLOAT_EQ(walker->GetCollidersSize(), 0.5f);
  GameObject* b = Entity("b", {0, 0, 10});
  EXPECT_FALSE(GameLogic::CheckLine(a, b));
  Wall({0, 0, 5}, "MapOutWall");  // not a ground obstacle of this test
  EXPECT_FALSE(GameLogic::CheckLine(a, b));
  Wall({2.3f, 0, 7}, "Waters");  // 0.3 beside the line
  EXPECT_TRUE(GameLogic::CheckLine(a, b));
}

// A buff runner holding the buffs of its list.
class ListedBuffs : public BuffCtrlBase {
 public:
  void ExcuteCommend(EBattleAction, const BattleCommandData&) override {}
  std::string_view TypeName() const override { return kTypeName; }
  bool CheckBuffByID(int32_t buffId) const override { return std::find(ids.begin(), ids.end(), buffId) != ids.end(); }
  int32_t checkBuffHurtCount(int32_t) const override { return 0; }
  std::vector<int32_t> ids;
};

TEST_F(EntityServicesTest, TheHerosSkillEnergyFillsAndIsSpent) {
  Save();
  // The run's hero plays the role 1, whose energy is 200.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  PlayerPrefsEncrypt::SetString("heroId", "1");
  auto* release = Entity("ReleaseManager", {0, 0, 0})->AddComponent<ReleaseManager>();
  release->Mode();
  ASSERT_EQ(ReleaseManager::CurHeroId(), 1);
  auto* hero = Entity("hero", {0, 0, 0})->AddComponent<EntityHero>();
  hero->m_EntityData = std::make_unique<EntityData>();
  EntityData& d = *hero->m_EntityData;
  d.activeSkillEnergyAddPercent = 1.5f;
  d.activeSkillInitialValuePercent = 0.1f;
  d.attribute->activeSkillTimeValue.InitValueCount(1);
  ListedBuffs* buffs = hero->AddController<ListedBuffs>();
  release->Entity().SetSelf(hero);

  GameLogic::AddIntegral(40, 1000);
  EXPECT_FLOAT_EQ(GameLogic::integral, 60);
  EXPECT_FLOAT_EQ(Save().mBattleIn->integral, 60);
  EXPECT_TRUE(hero->isIntegralDirty);
  hero->isIntegralDirty = false;
  GameLogic::AddIntegral(1000, 200);  // capped
  EXPECT_FLOAT_EQ(GameLogic::integral, 200);
  EXPECT_TRUE(hero->isIntegralDirty);
  hero->isIntegralDirty = false;
  GameLogic::AddIntegral(10, 200);  // no change: nothing stored or shown
  EXPECT_FALSE(hero->isIntegralDirty);
  buffs->ids = {2115};
  GameLogic::AddIntegral(-100, 200);
  EXPECT_FLOAT_EQ(GameLogic::integral, 200);

  // One activation: the energy drops to the initial share (10 % of 200).
  GameLogic::ClearIntegral();
  EXPECT_FLOAT_EQ(GameLogic::integral, 20);
  // Two stored activations: one is spent.
  d.attribute->activeSkillTimeValue.InitValueCount(2);
  GameLogic::integral = 350;
  GameLogic::ClearIntegral();
  EXPECT_FLOAT_EQ(GameLogic::integral, 150);
  std::vector<int32_t> shown;
  for (const auto& [name, body] : notes)
    if (name == "ActiveSkills") shown.push_back(std::any_cast<int32_t>(body));
  EXPECT_EQ(shown, (std::vector<int32_t>{10, 75}));

  GameLogic::SetIntegral(0.55f);
  EXPECT_FLOAT_EQ(GameLogic::integral, 110);
  PlayerPrefsEncrypt::DeleteKey("heroId");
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
