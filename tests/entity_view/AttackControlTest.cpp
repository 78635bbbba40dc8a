// The aim controller on a real entity: turning at the turn speed onto the
// wanted yaw, the plain-difference turn end, the gates that stop turning, the
// crowd-steered snap, the attack stick's press and release, and the bomb
// layer's wait, marker bar and bombs.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "EntityViewFixture.h"
#include "battle/BattleFixture.h"
#include "battle/ReleaseManager.h"
#include "entity_view/AttackCtrl_Bomberman.h"
#include "entity_view/JoyData.h"
#include "maps/MapCreator.h"
#include "platform/res/Resources.h"
#include "tables/queries/CompiledTables.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

class AttackControlTest : public EntityViewTest {
 protected:
  AttackControl* Aim(Made& m) {
    auto aim = std::make_unique<AttackControl>();
    AttackControl* raw = aim.get();
    m.entity->m_AttackCtrl = std::move(aim);
    raw->Init(m.entity);
    return raw;
  }
};

TEST_F(AttackControlTest, TurnsTwelveDegreesAStepAndLandsExactlyOnTheWantedYaw) {
  Made m = Make(EntityType::Soldier);
  AttackControl* aim = Aim(m);
  EXPECT_FLOAT_EQ(aim->RotateAngle, 270);  // start: wanted 270, facing 0
  aim->SetRotate(0);
  aim->RotateHero(90.0f);
  std::vector<float> yaws;
  for (int i = 0; i < 8; ++i) {
    aim->UpdateProgress();
    yaws.push_back(aim->updateangley);
  }
  const std::vector<float> expected{12, 24, 36, 48, 60, 72, 84, 90};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(yaws[i], expected[i], 1e-3f) << "step " << i + 1;
  EXPECT_EQ(aim->updateangley, 90.0f);  // exactly, not approximately
  EXPECT_TRUE(aim->RotateOver());
  // The model node carries the yaw.
  EXPECT_NEAR(m.entity->child->transform()->localEulerAngles().y, 90, 1e-3f);
}

TEST_F(AttackControlTest, NegativeHeadingsAndThePlainDifferenceOfTheTurnEnd) {
  Made m = Make(EntityType::Soldier);
  AttackControl* aim = Aim(m);
  aim->SetRotate(270);
  aim->RotateHero(-90.0f);
  EXPECT_FLOAT_EQ(aim->RotateAngle, -90);  // the sign of the heading stays
  EXPECT_FALSE(aim->RotateOver());         // 270 and -90 face alike but differ by 360
  aim->UpdateProgress();
  EXPECT_FLOAT_EQ(aim->updateangley, -90);  // the shorter arc is no turn at all
  EXPECT_TRUE(aim->RotateOver());
  EXPECT_NEAR(aim->updateangley, 270, 1e-2f);  // snapped to the heading of the direction

  aim->RotateHero(-450.0f);
  EXPECT_FLOAT_EQ(aim->RotateAngle, -90);
  EXPECT_FLOAT_EQ(AttackControl::GetHeroRotate(350, 0, 1, 30), 0);      // across the seam, within one step
  EXPECT_FLOAT_EQ(AttackControl::GetHeroRotate(10, -1, 0, 30), 340);    // toward 270 the short way
  EXPECT_FLOAT_EQ(AttackControl::GetHeroRotate(89.95f, 1, 0, 30), 90);  // within 0.1
}

TEST_F(AttackControlTest, StunnedDeadOrLockedEntitiesDoNotTurn) {
  struct Case {
    const char* name;
    void (*setup)(Made&, AttackControl&);
  };
  const Case cases[] = {
      {"stunned", [](Made& m, AttackControl&) { m.entity->m_EntityData->DizzyCount = 1; }},
      {"dead", [](Made& m, AttackControl&) { m.entity->m_EntityData->CurrentHP = 0; }},
      {"locked", [](Made&, AttackControl& a) { a.SetCanRotate(false); }},
  };
  for (const Case& c : cases) {
    Made m = Make(EntityType::Soldier);
    AttackControl* aim = Aim(m);
    aim->SetRotate(0);
    aim->RotateHero(90.0f);
    c.setup(m, *aim);
    aim->UpdateProgress();
    EXPECT_FLOAT_EQ(aim->updateangley, 0) << c.name;
  }
}

TEST_F(AttackControlTest, FacingAnotherEntitySnapsOnlyWhenCrowdSteered) {
  Made a = Make(EntityType::Soldier);
  Made b = Make(EntityType::Soldier);
  b.entity->SetPosition({3, 0, 0});
  AttackControl* aim = Aim(a);
  aim->SetRotate(0);
  aim->RotateHero(b.entity);
  EXPECT_FLOAT_EQ(aim->RotateAngle, 90);
  EXPECT_FLOAT_EQ(aim->updateangley, 0);  // turns at its turn speed later
  a.entity->rvoAgentId = 1;
  b.entity->SetPosition({0, 0, -3});
  aim->RotateHero(b.entity);
  EXPECT_FLOAT_EQ(aim->updateangley, 180);  // crowd-steered: at once
  EXPECT_NEAR(a.entity->child->transform()->localEulerAngles().y, 180, 1e-3f);

  // Facing a target while standing writes the stick record; a dead target is ignored.
  a.entity->rvoAgentId = -1;
  b.entity->SetPosition({0, 0, 4});
  aim->RotateUpdate(b.entity);
  EXPECT_FLOAT_EQ(aim->m_JoyData.angle, 0);
  EXPECT_EQ(aim->m_JoyData.direction, Vector3(0, 0, 1));
  b.entity->m_EntityData->CurrentHP = 0;
  b.entity->SetPosition({4, 0, 0});
  aim->RotateUpdateAnyway(b.entity);
  EXPECT_FLOAT_EQ(aim->m_JoyData.angle, 0);
}

TEST_F(AttackControlTest, TheAttackStickPressesAndReleasesOnlyForItsOwnRecord) {
  Made m = Make(EntityType::Soldier);
  AttackControl* aim = Aim(m);
  JoyData move;
  move.name = "MoveJoy";
  move.angle = 45;
  aim->OnMoveStart(move);
  EXPECT_TRUE(m.weapon->log.empty());
  EXPECT_FALSE(aim->GetAttacking());

  JoyData press;
  press.name = "AttackJoy";
  press.angle = 45;
  aim->OnMoveStart(press);
  EXPECT_TRUE(aim->GetAttacking());  // the wind-up plays
  EXPECT_EQ(m.weapon->Count("TouchDown"), 1);
  EXPECT_FLOAT_EQ(aim->RotateAngle, 45);
  m.entity->isForbidAttackRotate = true;
  press.angle = 10;
  aim->OnMoveStart(press);
  EXPECT_FLOAT_EQ(aim->RotateAngle, 45);
  aim->OnMoveEnd();
  EXPECT_EQ(m.weapon->Count("TouchUp"), 1);
}

// The bomb layer lays real bullets of the bomb's weapon row: a still bomb
// that lasts longer than a test, from a bullet template in its own content
// folder.
class BombLayerTest : public AttackControlTest {
 protected:
  static void SetUpTestSuite() {
    roomfall::test::ServeCompiledTables(
        {{TableTool::TableSchema::Find("Weapon_weapon")->file,
          battletest::FullCsv("Weapon_weapon",
                              "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attack,Distance,Speed,"
                              "Ballistic,RotateSpeed,AliveTime,DeadDelay,DeadNode,CreatePath",
                              {"3033,1,,1,1,0,5,0,0,0,100000,0,0,"})}});
  }
  void SetUp() override {
    AttackControlTest::SetUp();
    roomfall::test::InstallCompiledTables();
    previousRoot_ = engine::Resources::ContentRoot();
    content_ = std::filesystem::temp_directory_path() / ("roomfall-bombs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content_ / "Game/Bullet");
    std::ofstream(content_ / "Game/Bullet/Bullet3033.json")
        << R"({"name":"Bullet3033","layer":13,"components":[{"type":"BulletBase"}]})";
    engine::Resources::SetContentRoot(content_);
  }
  void TearDown() override {
    AttackControlTest::TearDown();
    engine::Resources::SetContentRoot(previousRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(content_, ignored);
  }
  // The bombs in play, in the order they were laid.
  static std::vector<BulletBase*> Bombs() {
    std::vector<BulletBase*> out;
    for (const auto& [serial, o] : BulletPools::Bullet().m_UseList)
      if (o) out.push_back(o->GetComponent<BulletBase>());
    return out;
  }
  std::filesystem::path previousRoot_, content_;
};

TEST_F(BombLayerTest, LaysABombEveryWaitWhileStandingOnAnEmptyCell) {
  Made m = Make(EntityType::Hero);
  std::vector<float> bombs;
  AttackCtrl_Bomberman bomb;
  bomb.Init(m.entity);
  bomb.updatetime = 0.5f;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Steps(1);
      const size_t before = Bombs().size();
      bomb.Update();
      if (Bombs().size() > before) bombs.push_back(Zek::Util::Updater::AliveTime());
    }
  };
  run(60);
  EXPECT_TRUE(bombs.empty());  // not standing until the first stop
  m.entity->OnMoveEvent.Invoke(false);
  const float stop = Zek::Util::Updater::AliveTime();
  run(61);
  ASSERT_EQ(bombs.size(), 2u);
  EXPECT_NEAR(bombs[0] - stop, 0.5f, 1.0f / 60 + 1e-4f);
  EXPECT_NEAR(bombs[1] - bombs[0], 0.5f, 1.0f / 60 + 1e-4f);
  // Moving stops the wait; a new stop starts it again from then.
  m.entity->OnMoveEvent.Invoke(true);
  run(60);
  EXPECT_EQ(bombs.size(), 2u);
  m.entity->OnMoveEvent.Invoke(false);
  run(20);
  EXPECT_EQ(bombs.size(), 2u);
  run(12);
  EXPECT_EQ(bombs.size(), 3u);
  // Each is the bomb row's bullet on the entity's point with the bomb's
  // attack and no shooter.
  for (BulletBase* b : Bombs()) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mBulletTransmit.GetAttack(), 20);
    EXPECT_EQ(b->transform()->position(), m.entity->position());
  }
  bomb.DeInit();
}

TEST_F(BombLayerTest, ABombOnTheCellRestartsTheWaitAndTheBarShowsOnlyWhileWaiting) {
  // A 13 x 13 room; the hero stands still on the cell (6, 6).
  // The run's map builder, in its holder.
  MapCreator* map = &engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->MapCreatorCtrl();
  map->width = map->height = 13;
  map->CombineOffset = {-6, 6};
  map->tiledata.Reset(13, 13, 0);
  map->Bomberman_Init();
  auto bombs = [] { return static_cast<int>(Bombs().size()); };
  Made m = Make(EntityType::Hero);
  const Vector3 cell = map->GetWorldPosition(6, 6);
  m.entity->SetPosition(cell + Vector3(0.2f, 0, -0.1f));
  AttackCtrl_Bomberman bomb;
  bomb.Init(m.entity);
  bomb.updatetime = 0.5f;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Steps(1);
      bomb.Update();
    }
  };
  run(1);
  EXPECT_EQ(bomb.bombpos, cell);     // the centre of the cell under the entity
  EXPECT_FALSE(bomb.bProgressShow);  // moving (not yet stopped): no bar
  map->Bomberman_Use(cell, 2);
  m.entity->OnMoveEvent.Invoke(false);
  run(60);
  EXPECT_EQ(bombs(), 0);  // a bomb lies there: the wait keeps restarting
  EXPECT_FALSE(bomb.bProgressShow);
  map->Bomberman_Cache(cell);
  run(20);
  EXPECT_TRUE(bomb.bProgressShow);  // waiting on the empty cell
  EXPECT_EQ(bombs(), 0);
  run(12);
  EXPECT_EQ(bombs(), 1);  // half a second after the cell was cleared
  bomb.DeInit();
}
