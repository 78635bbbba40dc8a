// The falling bombs, the turret and its beams, and the coloured shots in a
// running headless chapter: boss 5015's room and the later layout of the
// bomber, the caster and the lancer, served as the run's next room. Every
// bullet the shared pool hands out is logged with the frame it appeared on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "attacks/bullets/Bullet1310_3038.h"
#include "battle/GameLogic.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "support/TestFolder.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

namespace {

struct Made {
  int frame = 0;
  int32_t id = 0;
  engine::Ref<BulletBase> bullet;
  float yaw = 0;
  engine::Vector3 at;
  const EntityBase* shooter = nullptr;
};

float FallingBombsWrap(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

std::set<int> Headings(const std::vector<const Made*>& shots) {
  std::set<int> out;
  for (const Made* m : shots) out.insert(static_cast<int>(std::lround(FallingBombsWrap(m->yaw))) % 360);
  return out;
}

class FallingBombsInGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    data = TestFolder(std::string("falling-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    game = std::make_unique<app::GameApp>(parsed.options);
    ASSERT_TRUE(game->StartHeadless());
  }
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    if (game) {
      EXPECT_EQ(game->Stop(), 0);
    }
    game.reset();
    std::filesystem::remove_all(data);
    engine::Log::SetConsole(true);
  }
  // Steps until `done` holds (or `frames` pass), logging new bullets; a
  // check runs after each step.
  template <class Done>
  void Run(int frames, Done done) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
      game->StepHeadless();
      ++now;
      for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
        if (serial <= last) continue;
        last = serial;
        engine::GameObject* o = ref.Get();
        BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        if (b == nullptr || b->m_Data == nullptr) continue;
        log.push_back({now, b->m_Data->WeaponID, b, b->bulletAngle, b->transform()->position(), b->GetEntity()});
      }
      Watch();
    }
  }
  virtual void Watch() {}
  std::vector<const Made*> Of(int32_t id, int frame = -1) const {
    std::vector<const Made*> out;
    for (const Made& m : log)
      if (m.id == id && (frame < 0 || m.frame == frame)) out.push_back(&m);
    return out;
  }

  std::filesystem::path data;
  std::unique_ptr<app::GameApp> game;
  std::vector<Made> log;
  uint64_t last = 0;
  int now = 0;
};

// Boss 5015 drops mines that land as turrets, bombs that burst into six
// shards and fires blue shots that bounce three walls more than its own.
class ColossusRoomTest : public FallingBombsInGameTest {
 protected:
  void Watch() override {
    for (Bullet1315* t : engine::FindObjectsOfType<Bullet1315>()) {
      if (!t->GetInit()) continue;
      if (t->isShowRedLine) warned.insert(t);
      lines = std::max(lines, t->RedLineList.size());
    }
    for (Bullet1312* m : engine::FindObjectsOfType<Bullet1312>())
      if (m->GetInit()) lowestMine = std::min(lowestMine, m->transform()->position().y);
  }
  std::set<const Bullet1315*> warned;
  std::size_t lines = 0;
  float lowestMine = 100;
};

TEST_F(ColossusRoomTest, MinesTurnIntoTurretsThatFireFourBeamsAndBombsBurstIntoShards) {
  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B10");
  Run(20000, [&] { return !Of(1318).empty() && !Of(1310).empty() && !Of(1314).empty(); });
  ASSERT_FALSE(Of(1312).empty()) << "no mine fell";
  // Mines start high above their target and come down to the ground.
  for (const Made* m : Of(1312)) EXPECT_NEAR(m->at.y, BulletFallingBomb::kDropHeight, 0.01f);
  ASSERT_FALSE(Of(1315).empty()) << "no turret landed";
  const Made* turret = Of(1315).front();
  EXPECT_NEAR(turret->at.y, BulletFallingBomb::kRestHeight, 0.01f);
  EXPECT_EQ(lines, 4u);
  // The first salvo: four beams along the world axes 1.2 s after the turret
  // stood, after its warning lines showed.
  ASSERT_FALSE(Of(1318).empty()) << "no beam was fired";
  const Made* beam = Of(1318).front();
  const std::vector<const Made*> salvo = Of(1318, beam->frame);
  EXPECT_EQ(Headings(salvo), (std::set<int>{0, 90, 180, 270}));
  EXPECT_EQ(salvo.size(), 4u);
  EXPECT_NEAR(beam->frame - turret->frame, 1.2f * 60, 2);
  EXPECT_FALSE(warned.empty());
  for (const Made* b : salvo)
    if (auto* m = dynamic_cast<Bullet1318*>(b->bullet.Get())) {
      EXPECT_TRUE(m->Length() == Bullet1318::kBlockedLength || m->Length() == Bullet1318::kRayLength);
    }
  // A bomb's shards: six, 60 degrees apart, made together.
  ASSERT_FALSE(Of(1310).empty()) << "no bomb burst";
  const std::vector<const Made*> shards = Of(1310, Of(1310).front()->frame);
  EXPECT_EQ(Headings(shards), (std::set<int>{0, 60, 120, 180, 240, 300}));
  // The blue shots bounce three walls more than the boss's own (none).
  for (const Made* s : Of(1314)) {
    if (BulletBase* b = s->bullet.Get()) {
      EXPECT_EQ(b->mReboundWallMaxCount, 3);
    }
  }
}

// The later layout's bomber drops red bombs near the hero that burst into
// four shards.
TEST_F(FallingBombsInGameTest, TheBombersRedBombsFallNearTheHeroAndBurstIntoFourShards) {
  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_N40");
  Run(12000, [&] { return !Of(1310).empty(); });
  ASSERT_FALSE(Of(3038).empty()) << "no red bomb fell";
  for (const Made* b : Of(3038)) EXPECT_NEAR(b->at.y, BulletFallingBomb::kDropHeight, 0.01f);
  ASSERT_FALSE(Of(1310).empty()) << "no red bomb burst";
  const std::vector<const Made*> shards = Of(1310, Of(1310).front()->frame);
  EXPECT_EQ(Headings(shards), (std::set<int>{0, 90, 180, 270}));
}

}  // namespace
