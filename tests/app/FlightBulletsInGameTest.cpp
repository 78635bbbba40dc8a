// Flight bullets of the content in a running headless chapter: the sideways
// wave and the four-way split, made from their content rows and templates
// for a monster of the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "attacks/bullets/Bullet5016_5102.h"
#include "attacks/bullets/Bullet5026_5106.h"
#include "battle/GameLogic.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "support/TestFolder.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

// Plays a headless chapter until a living monster stands in the room, then creates bullets from
// the pool in that monster's name and watches them. The tests use Monster() without a null check
// because SetUp has already asserted one, and no frame runs between the two. Each test has a game
// and a data folder of its own.
class FlightBulletsInGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    // The test's name is part of the folder's, so two tests of this class do not share save data.
    data = TestFolder(std::string("flight-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    game = std::make_unique<app::GameApp>(parsed.options);
    ASSERT_TRUE(game->StartHeadless());
    for (int frame = 0; frame < 6000 && Monster() == nullptr; ++frame) game->StepHeadless();
    ASSERT_NE(Monster(), nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when there may be no game yet.
    if (game) {
      EXPECT_EQ(game->Stop(), 0);
    }
    // The game goes before its data folder is deleted.
    game.reset();
    std::filesystem::remove_all(data);
    engine::Log::SetConsole(true);
  }
  static EntityMonsterBase* Monster() {
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->IsAlive()) return m;
    return nullptr;
  }
  // The data pointer is tested before the weapon id is read through it, so a bullet without a row
  // is passed over.
  static std::vector<BulletBase*> Bullets(int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeSelf() && b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id)
        out.push_back(b);
    return out;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) game->StepHeadless();
  }

  std::filesystem::path data;
  std::unique_ptr<app::GameApp> game;
};

// The wave swings to both sides of its straight line as it flies.
TEST_F(FlightBulletsInGameTest, TheWaveShotSwingsAcrossItsLine) {
  EntityMonsterBase* m = Monster();
  const engine::Vector3 from = m->position() + engine::Vector3(0, 0.5f, 0);
  auto* wave = dynamic_cast<Bullet5046*>(BulletPools::Bullet().CreateBullet(m, 5046, from, 0));
  ASSERT_NE(wave, nullptr);
  // Both extremes start at 0, so a shot that strays to one side only leaves the other at 0 and
  // fails.
  float left = 0, right = 0;
  // Stops early if the bullet ends its flight within the 50 frames.
  for (int i = 0; i < 50 && wave->GetInit(); ++i) {
    Steps(1);
    // The shot is made with angle 0, and its sideways offset is read along x from the starting
    // point.
    const float side = wave->transform()->position().x - from.x;
    left = std::min(left, side);
    right = std::max(right, side);
  }
  EXPECT_LT(left, -0.3f);
  EXPECT_GT(right, 0.3f);
}

// The split shot leaves four pieces at the diagonals where its flight ends.
TEST_F(FlightBulletsInGameTest, TheSplitShotLeavesFourPieces) {
  EntityMonsterBase* m = Monster();
  BulletBase* shot = BulletPools::Bullet().CreateBullet(m, 5050, m->position() + engine::Vector3(0, 0.5f, 0), 0);
  ASSERT_NE(dynamic_cast<Bullet5050*>(shot), nullptr);
  // Ends the flight by hand. No frame is stepped before the count, so the pieces must exist when
  // this call returns.
  shot->BulletDestroy();
  const std::vector<BulletBase*> pieces = Bullets(5051);
  ASSERT_EQ(pieces.size(), 4u);
  // The diagonals are 45 degrees past a multiple of 90. Adding 360 first keeps fmod from returning
  // a negative rest: -45 becomes 315, which leaves 45, and 135 becomes 495, which also leaves 45.
  for (BulletBase* p : pieces) EXPECT_NEAR(std::fmod(p->bulletAngle + 360.0f, 90.0f), 45, 1e-3f);
}

}  // namespace
