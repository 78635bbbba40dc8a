// Bombs falling from the sky and their shards, the mine that lands as a
// turret, the turret's warning lines and salvos, the beams measured against
// walls, and the shots that rebound more walls than their shooter's own.
#include <set>

#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1310_3038.h"
#include "entities/EntityAttributeBase.h"
#include "framework/driver/Updater.h"
#include "platform/render/LineRenderer.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class FallingMinesAndBeamsTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  BulletBase* Make(EntityBase* e, int32_t id, Vector3 at, float yaw = 0) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, id, at, yaw);
    EXPECT_NE(b, nullptr) << id << " " << (errors.empty() ? "" : errors.back());
    return b;
  }
  // Whether the row of `id` passes walls (stones do not stop it).
  static bool PassesWalls(int32_t id) {
    TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(id);
    return row != nullptr && row->bThroughWall();
  }
  // The shots of `id` made on the step of the first of them.
  std::set<int> FirstHeadings(int32_t id) const {
    std::set<int> out;
    const std::vector<Shot> all = Fired(id);
    for (const Shot& s : all)
      if (s.at == all.front().at) out.insert((static_cast<int>(std::lround(s.yaw)) + 360) % 360);
    return out;
  }
};

TEST_F(FallingMinesAndBeamsTest, BombsFallOntoTheirPointAndBurstIntoShards) {
  const struct {
    int32_t id;
    bool elite;
    std::set<int> shards;
  } cases[] = {
      {1313, false, {0, 60, 120, 180, 240, 300}},
      {3038, true, {0, 60, 120, 180, 240, 300}},
      {3038, false, {0, 90, 180, 270}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.elite ? " elite" : ""));
    Fresh();
    EntityBase* e = Shooter(c.elite);
    auto* bomb = dynamic_cast<BulletFallingBomb*>(Make(e, c.id, {0, 0.5f, 0}));
    ASSERT_NE(bomb, nullptr);
    // Aimed at a spot away from the hero, so that the bomb rests there.
    EntityBase* spot = Spawn({6, 0, 4});
    bomb->SetTarget(spot, 1);
    const Vector3 start = bomb->transform()->position();
    EXPECT_FLOAT_EQ(start.y, BulletFallingBomb::kDropHeight);
    if (c.id == 1313) {
      EXPECT_FLOAT_EQ(start.x, 6);
      EXPECT_FLOAT_EQ(start.z, 4);
    }
    // Each fall step is 6 % longer than the one before, until it lands.
    std::vector<float> heights{start.y};
    for (int i = 0; i < 300 && !bomb->isGround; ++i) {
      Run(1);
      heights.push_back(bomb->transform()->position().y);
    }
    ASSERT_TRUE(bomb->isGround);
    EXPECT_FLOAT_EQ(heights.back(), BulletFallingBomb::kRestHeight);
    for (size_t i = 2; i + 1 < heights.size(); ++i)
      EXPECT_NEAR((heights[i - 1] - heights[i]) / (heights[i - 2] - heights[i - 1]), 1.06f, 1e-3f) << i;
    // It rests a second where it landed, then bursts as it goes.
    const float landed = Updater::AliveTime();
    Run(50);
    EXPECT_TRUE(Fired(1310).empty());
    while (bomb->GetInit() && Updater::AliveTime() - landed < 2) Run(1);
    EXPECT_FALSE(bomb->GetInit());
    EXPECT_NEAR(Updater::AliveTime() - landed, 1, 0.05f);
    EXPECT_EQ(FirstHeadings(1310), c.shards);
  }
}

// Contacts are found on the ground plane: a bomb falling onto the hero
// meets it only once it is down within a body's height, and hurts it then.
TEST_F(FallingMinesAndBeamsTest, ABombFallingOntoTheHeroHurtsItOnlyOnceItIsDown) {
  auto* bomb = dynamic_cast<BulletFallingBomb*>(Make(Shooter(), 1313, {0, 0.5f, 0}));
  ASSERT_NE(bomb, nullptr);
  bomb->SetTarget(hero, 1);
  const int64_t full = hero->m_EntityData->CurrentHP;
  float hitAt = -1;
  for (int i = 0; i < 300 && bomb->GetInit() && hitAt < 0; ++i) {
    const float before = bomb->transform()->position().y;
    Run(1);
    if (hero->m_EntityData->CurrentHP < full) hitAt = before;
  }
  ASSERT_GE(hitAt, 0) << "the bomb never hurt the hero";
  EXPECT_LE(hitAt, BulletFallingBomb::kReachHeight + 1);
  EXPECT_FALSE(bomb->GetInit());
  EXPECT_EQ(FirstHeadings(1310).size(), 6u);
}

TEST_F(FallingMinesAndBeamsTest, AMineLandsAsATurretWhereItsTargetStoodEvenIfTheTargetIsGone) {
  EntityBase* e = Shooter();
  EntityBase* target = Spawn({4, 0, -6});
  auto* mine = dynamic_cast<Bullet1312*>(Make(e, 1312, {0, 0.5f, 0}));
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->bFlyCantHit());
  mine->SetTarget(target, 1);
  engine::Destroy(target->gameObject());
  for (int i = 0; i < 300 && mine->GetInit(); ++i) Run(1);
  EXPECT_FALSE(mine->GetInit());
  ASSERT_EQ(Fired(1315).size(), 1u);
  const Shot turret = Fired(1315).front();
  EXPECT_NEAR(turret.pos.x, 4, 1e-4f);
  EXPECT_NEAR(turret.pos.z, -6, 1e-4f);
  EXPECT_NEAR(turret.pos.y, BulletFallingBomb::kRestHeight, 1e-4f);
}

// The turret shows its lines 0.5 s before each salvo, fires four beams along
// the world axes 1.2 s after it stood and every 2.2 s after, and its lines
// keep to the world axes while it spins.
TEST_F(FallingMinesAndBeamsTest, TheTurretWarnsThenFiresFourBeamsEveryTwoSeconds) {
  EntityBase* e = Shooter();
  auto* turret = dynamic_cast<Bullet1315*>(Make(e, 1315, {0, 0, 5}, 30));
  ASSERT_NE(turret, nullptr);
  const float t0 = Updater::AliveTime();
  ASSERT_EQ(turret->RedLineList.size(), 4u);
  EXPECT_FALSE(turret->isShowRedLine);
  std::vector<float> shown, salvos;
  bool wasShown = false;
  size_t beams = 0;
  for (int i = 0; i < 60 * 6; ++i) {
    Run(1);
    if (turret->isShowRedLine && !wasShown) shown.push_back(Updater::AliveTime() - t0);
    wasShown = turret->isShowRedLine;
    if (Fired(1318).size() > beams) {
      salvos.push_back(Updater::AliveTime() - t0);
      EXPECT_EQ(Fired(1318).size() - beams, 4u);
      beams = Fired(1318).size();
    }
  }
  ASSERT_GE(salvos.size(), 2u);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_NEAR(salvos[0], 1.2f, 1.5f / 60);
  EXPECT_NEAR(salvos[1] - salvos[0], 2.2f, 1.5f / 60);
  EXPECT_NEAR(salvos[0] - shown[0], 0.5f, 1.5f / 60);
  EXPECT_EQ(FirstHeadings(1318), (std::set<int>{0, 90, 180, 270}));
  for (size_t k = 0; k < turret->RedLineList.size(); ++k) {
    engine::GameObject* line = turret->RedLineList[k].Get();
    ASSERT_NE(line, nullptr);
    const float yaw = line->transform()->eulerAngles().y;
    EXPECT_NEAR(std::remainder(yaw - 90.0f * static_cast<float>(k), 360.0f), 0, 0.01f) << k;
  }
  turret->BulletDestroy();
  Run(1);
  EXPECT_TRUE(turret->RedLineList.empty());
}

TEST_F(FallingMinesAndBeamsTest, BeamsMeasureTheirLengthAgainstWhatStandsInTheirWay) {
  const struct {
    const char* name;
    int32_t id;
    float wallAt;  // the wall's near face ahead, 0 for none
    int layer;
    float length;
  } cases[] = {
      {"turret beam in the open", 1318, 0, 0, 100},
      {"turret beam, far outer wall", 1318, 60, LayerManager::MapOutWall(), 30},
      {"turret beam, near stone", 1318, 10, LayerManager::Stone(), 30},
      {"trial beam in the open", 3035, 0, 0, 100},
      {"trial beam, stone", 3035, 20, LayerManager::Stone(), PassesWalls(3035) ? 100.0f : 20.0f},
      {"trial beam, outer wall", 3035, 40, LayerManager::MapOutWall(), 40},
      {"trial beam stopped by walls, stone", kWalledTrialBeam, 20, LayerManager::Stone(), 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    EntityBase* e = Shooter();
    if (c.wallAt > 0) Wall({0, 0, c.wallAt + 0.25f}, {40, 4, 0.5f}, c.layer);
    BulletBase* b = Make(e, c.id, {0, 0, 0}, 0);
    ASSERT_NE(b, nullptr);
    float length = 0;
    if (auto* beam = dynamic_cast<Bullet1318*>(b)) length = beam->Length();
    if (auto* beam = dynamic_cast<Bullet3035*>(b)) length = beam->Length();
    EXPECT_NEAR(length, c.length, 0.01f);
    ASSERT_FALSE(b->boxList.empty());
    EXPECT_NEAR(b->boxList.front()->size().z, c.length, 0.01f);
    EXPECT_NEAR(b->boxList.front()->center().z, c.length / 2, 0.01f);
  }
}

// The turret beam's lines open over 0.2 s to their own widths and close
// over the last 0.2 s of its row's life.
TEST_F(FallingMinesAndBeamsTest, TheTurretBeamOpensAndClosesEachOfItsLines) {
  auto* beam = dynamic_cast<Bullet1318*>(Make(Shooter(), 1318, {0, 0, 0}, 0));
  ASSERT_NE(beam, nullptr);
  ASSERT_FALSE(beam->lines.empty());
  const float life = static_cast<float>(beam->m_Data->AliveTime) / 1000.0f;
  ASSERT_GE(life, 0.6f);
  const size_t n = beam->lines.size();
  auto widths = [&](auto&& check) {
    for (size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      check(beam->lines[i]->widthMultiplier, beam->startwidthArray[i]);
    }
  };
  widths([](float w, float full) {
    EXPECT_GT(full, 0);
    EXPECT_LT(w, full * 0.2f);
  });
  Run(15);
  widths([](float w, float full) { EXPECT_NEAR(w, full, 1e-4f); });
  Run(static_cast<int>(std::lround((life - 0.25f) * 60)) - 15);  // still open
  EXPECT_FALSE(beam->bNearEnd);
  widths([](float w, float full) { EXPECT_NEAR(w, full, 1e-4f); });
  Run(6);  // closing
  EXPECT_TRUE(beam->bNearEnd);
  widths([](float w, float full) {
    EXPECT_LT(w, full);
    EXPECT_GT(w, 0);
  });
  Run(20);  // ended: its lines get their widths back for the next use
  EXPECT_FALSE(beam->GetInit());
  widths([](float w, float full) { EXPECT_NEAR(w, full, 1e-4f); });
}

// The blue shots, fired by their weapon with the shooter's snapshot, add
// three rebounds to the shooter's own; the turret, made from the pool, two.
TEST_F(FallingMinesAndBeamsTest, ShotsReboundMoreWallsThanTheirShooters) {
  const struct {
    EntityAttributeBase::ValueRange own;
    std::set<int32_t> rebounds;
  } cases[] = {{{}, {3}}, {{1, 1, 2}, {4, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rebounds.size());
    Fresh();
    EntityBase* e = Shooter();
    e->m_EntityData->attribute->ReboundWall.InitValue(c.own);
    WeaponBase* w = Arm(e, 1314);
    ASSERT_NE(w, nullptr);
    std::set<int32_t> seen;
    for (int attack = 0; attack < 4; ++attack) {
      w->Attack();
      Run(40);
    }
    ASSERT_GE(Fired(1314).size(), 5u);
    for (const Shot& s : Fired(1314)) {
      ASSERT_NE(s.bullet.Get(), nullptr);
      EXPECT_EQ(s.bullet->mReboundWallCount, s.bullet->mReboundWallMaxCount);
      seen.insert(s.bullet->mReboundWallMaxCount);
    }
    EXPECT_EQ(seen, c.rebounds);
  }
  Fresh();
  BulletBase* turret = Make(Shooter(), 1315, {0, 0, 0});
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->mReboundWallMaxCount, 2);
}

TEST_F(FallingMinesAndBeamsTest, ShardsCurveAndStraightShotsKeepTheirLineUntilTheirTimeIsUp) {
  const struct {
    int32_t id;
    float turnPerStep;
    float life;
  } cases[] = {{1310, 0.8f, 1.5f}, {1316, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    BulletBase* b = Make(Shooter(), c.id, {0, 0, 0}, 10);
    ASSERT_NE(b, nullptr);
    const float t0 = Updater::AliveTime();
    Run(10);
    EXPECT_NEAR(b->bulletAngle, 10 + 10 * c.turnPerStep, 1e-3f);
    while (b->GetInit() && Updater::AliveTime() - t0 < c.life + 1) Run(1);
    EXPECT_FALSE(b->GetInit());
    EXPECT_NEAR(Updater::AliveTime() - t0, c.life, 1.5f / 60);
  }
}

}  // namespace
}  // namespace attackstest
