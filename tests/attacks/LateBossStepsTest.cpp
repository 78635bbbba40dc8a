// The late boss skills whose steps come after the attack: the laser the
// outer walls reflect, one beam a refraction; the feathers that fall in
// three waves and blast where they landed; the two lunges that each throw a
// bullet at the target and stop at the first stone.
#include <stdexcept>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5469_5482.h"
#include "attacks/weapons/Weapon5372_5482.h"
#include "maps/MapCreator.h"
#include "platform/physics/CapsuleCollider.h"

namespace attackstest {
namespace {

namespace Comps = AIProperties::Comps;

class LateBossStepsTest : public AttacksTest {};

TEST_F(LateBossStepsTest, TheReflectedLaserFiresOneBeamPerRefractionFromEachWallBack) {
  struct Case {
    int refractionNum;  // 0: the boss has no tuning
    size_t beams;
  };
  // The outer walls behind the hero and behind the boss.
  Wall({0, 0, -30.5f}, {200, 4, 1}, LayerManager::MapOutWall());
  Wall({0, 0, 30.5f}, {200, 4, 1}, LayerManager::MapOutWall());
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{4, 4}, Case{20, 13}}) {
    SCOPED_TRACE(c.refractionNum);
    const size_t before = Fired(5482).size();
    EntityBase* e = Shooter();
    if (c.refractionNum > 0) e->gameObject()->AddComponent<Comps::AIProperty5024>()->refractionNum = c.refractionNum;
    Arm(e, 5482)->Attack();
    Run(300);
    std::vector<Shot> beams = Fired(5482);
    beams.erase(beams.begin(), beams.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(beams.size(), c.beams);
    // The first beam from the boss at the hero (seen a step into its flight).
    EXPECT_NEAR(beams[0].pos.x, 0, 1e-3f);
    EXPECT_NEAR(beams[0].pos.z, 0, 0.05f);
    EXPECT_NEAR(Wrap(beams[0].yaw - 180), 0, 1e-2f);
    if (c.beams > 1) {
      // The second from where the first met the wall, turned back 10 to 20
      // degrees off its way in; the others 0.3 s apart.
      EXPECT_NEAR(beams[1].pos.z, -30, 0.05f);
      EXPECT_GE(std::abs(Wrap(beams[1].yaw)), 10 - 1e-2f);
      EXPECT_LE(std::abs(Wrap(beams[1].yaw)), 20 + 1e-2f);
    }
    // The third from the wall across the room.
    if (c.beams > 2) {
      EXPECT_NEAR(beams[2].pos.z, 30, 0.05f);
    }
    for (size_t i = 1; i < beams.size(); ++i) {
      const float gap = beams[i].at - beams[i - 1].at;
      EXPECT_GE(gap, 0.3f - 1e-3f);
      EXPECT_LE(gap, 0.3f + 3.0f / 60 + 1e-3f);
    }
    e->UnInstallWeapon();
    e->SetPosition({80, 0, 80});
  }
}

TEST_F(LateBossStepsTest, FeathersFallInThreeWavesApartAndBlastWhereTheyLanded) {
  release->MapCreatorCtrl().width = 30;
  release->MapCreatorCtrl().height = 16;
  EntityBase* e = Shooter();
  Arm(e, 5468)->Attack();
  Run(150);
  const std::vector<Shot> feathers = Fired(5469);
  ASSERT_EQ(feathers.size(), 18u);
  for (size_t i = 0; i < feathers.size(); ++i) {
    // Six a wave, a second apart.
    EXPECT_NEAR(feathers[i].at - feathers[0].at, static_cast<float>(i / 6), 3.0f / 60 + 1e-3f);
    // x about the room's height (16), z about its width (30, capped at 20).
    EXPECT_LE(std::abs(feathers[i].pos.x), 8 + 1e-3f);
    EXPECT_LE(std::abs(feathers[i].pos.z), 10 + 1e-3f);
    for (size_t j = 0; j < i; ++j) EXPECT_GE((feathers[i].pos - feathers[j].pos).Magnitude(), 3 - 1e-3f);
  }
  // The first wave blasts 3.2 s after it fell, with the feather row's attack,
  // over a radius of 3; the feathers go with their blasts.
  ASSERT_TRUE(Fired(90300801).empty());
  Run(100);
  const std::vector<Shot> blasts = Fired(90300801);
  ASSERT_GE(blasts.size(), 6u);
  EXPECT_NEAR(blasts[0].at - feathers[0].at, 3.2f, 3.0f / 60 + 1e-3f);
  EXPECT_NEAR((blasts[0].pos - feathers[0].pos).Magnitude(), 0, 1e-3f);
  BulletBase* blast = blasts[0].bullet.Get();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->mBulletTransmit.GetAttack(), 10);
  ASSERT_FALSE(blast->capsuleList.empty());
  EXPECT_FLOAT_EQ(blast->capsuleList[0]->radius(), 3);
  EXPECT_FALSE(feathers[0].bullet->GetInit());

  // Taken off after its second wave, the weapon drops the third.
  const size_t before = Fired(5469).size();
  Arm(e, 5468)->Attack();
  Run(80);
  e->UnInstallWeapon();
  Run(120);
  EXPECT_EQ(Fired(5469).size() - before, 12u);
}

TEST_F(LateBossStepsTest, FeatherPointsStayInTheirBoxEvenWhereTheyCannotBeApart) {
  struct Case {
    float x, z;
    bool apart;
  };
  for (const Case& c : {Case{40, 40, true}, Case{2, 2, false}}) {
    const std::vector<engine::Vector3> points = Weapon5468::FeatherPoints(c.x, c.z);
    ASSERT_EQ(points.size(), 18u);
    const float hx = std::min(c.x, 20.0f) / 2, hz = std::min(c.z, 20.0f) / 2;
    bool apart = true;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_LE(std::abs(points[i].x), hx);
      EXPECT_LE(std::abs(points[i].z), hz);
      for (size_t j = 0; j < i; ++j) apart = apart && (points[i] - points[j]).Magnitude() >= 3;
    }
    EXPECT_EQ(apart, c.apart);
  }
}

TEST_F(LateBossStepsTest, LungesDashTheirLengthThrowABulletEachAndStopAtAStone) {
  struct Case {
    float stoneZ;  // 0: nothing in the way
    float endZ;
  };
  for (const Case& c : {Case{0, -1.3f * 2}, Case{-1.5f, -1.4f}}) {
    SCOPED_TRACE(c.stoneZ);
    engine::GameObject* stone = c.stoneZ != 0 ? Wall({0, 0, c.stoneZ}, {4, 4, 0.2f}, LayerManager::Stone()) : nullptr;
    const size_t first = Fired(5372).size(), second = Fired(53722).size();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<Comps::AIProperty5021>();
    Arm(e, 5372)->Attack();
    Run(90);
    // Two lunges of 1.3 at 6 a second toward the hero, each with its bullet.
    EXPECT_NEAR(e->position().z, c.endZ, 0.05f);
    EXPECT_NEAR(e->position().x, 0, 1e-3f);
    ASSERT_EQ(Fired(5372).size() - first, 1u);
    ASSERT_EQ(Fired(53722).size() - second, 1u);
    EXPECT_NEAR(Wrap(Fired(5372).back().yaw - 180), 0, 1e-2f);
    EXPECT_NEAR(Wrap(Fired(53722).back().yaw - 180), 0, 1e-2f);
    auto* w = dynamic_cast<Weapon5372*>(e->m_Weapon.get());
    ASSERT_NE(w, nullptr);
    EXPECT_THROW(w->SprintAttack(5372, 2, hero->position(), e->transform(), false, 1, 1, false, nullptr),
                 std::out_of_range);
    e->UnInstallWeapon();
    e->SetPosition({80, 0, 80});
    if (stone != nullptr) stone->SetActive(false);
  }
}

}  // namespace
}  // namespace attackstest
