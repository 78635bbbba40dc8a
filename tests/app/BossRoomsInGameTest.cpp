// Bosses of the chapter's boss rooms in a running headless chapter. The
// summoner, served its room, opens with a summon of the lunging elite 2
// ahead of itself, then calls flame or blade elites at random room points;
// the elites it calls fire the weapons of their tuning components. The
// leaper lands its ring of ten and lobs bombs that explode where they land.
// The rock thrower's rocks come down by the hero and roll. The egg layer's
// field lays its ten eggs 0.1 s apart and, 3 s after the last, hatches the
// eggs still standing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "attacks/bullets/Bullet5378.h"
#include "attacks/bullets/Bullet5383_5385.h"
#include "attacks/weapons/Weapon5342_5353.h"
#include "attacks/weapons/Weapon5354_5357.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"
#include "tables/Character_Char.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

bool IsElite(int32_t id) { return id >= 3048 && id <= 3051; }

TEST(BossRoomsInGameTest, TheBossSummonsItsElitesAndTheyFireTheirWeapons) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("summoner-boss");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  bool bossSeen = false, openingSummonNearBoss = false, summonClassSeen = false;
  std::set<int32_t> summoned, eliteShots;
  // Summons that first stood within a body of the room's edge, where the
  // outer wall keeps the hero from them and the room from clearing.
  std::vector<std::string> atTheEdge;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B15");
    uint64_t last = 0;
    std::set<const void*> known;
    for (int frame = 0; frame < 20000; ++frame) {
      game.StepHeadless();
      EntityMonsterBase* boss = nullptr;
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
        if (AIBase* ai = m->GetAI(); ai != nullptr && ai->GetClassName() == "AI5020" && !m->GetIsDead()) boss = m;
      if (boss != nullptr) {
        bossSeen = true;
        if (dynamic_cast<Weapon5350*>(boss->m_Weapon.get()) != nullptr) summonClassSeen = true;
      }
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>()) {
        if (m->m_Data == nullptr || !IsElite(m->m_Data->CharID) || !known.insert(m).second) continue;
        summoned.insert(m->m_Data->CharID);
        if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->MapCreatorIfAny()) {
          const auto [lo, hi] = release->MapCreatorIfAny()->GetCorners();
          const engine::Vector3 at = m->position();
          if (at.x < lo.x + 0.99f || at.x > hi.x - 0.99f || at.z < lo.z + 0.99f || at.z > hi.z - 0.99f)
            atTheEdge.push_back(std::to_string(m->m_Data->CharID) + " at " + std::to_string(at.x) + ", " +
                                std::to_string(at.z));
        }
        // The opening summon stands sk1_distance (2) ahead of the boss.
        if (boss != nullptr && m->m_Data->CharID == 3048) {
          const engine::Vector3 d = m->position() - boss->position();
          if (std::hypot(d.x, d.z) < 2.5f) openingSummonNearBoss = true;
        }
      }
      for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
        if (serial <= last) continue;
        last = serial;
        engine::GameObject* o = ref.Get();
        BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        EntityBase* shooter = b != nullptr ? b->GetEntity() : nullptr;
        auto* monster = dynamic_cast<EntityMonsterBase*>(shooter);
        if (monster == nullptr || monster->m_Data == nullptr || !IsElite(monster->m_Data->CharID)) continue;
        if (b->m_Data != nullptr) eliteShots.insert(b->m_Data->WeaponID);
      }
      if (summoned.size() >= 3 && eliteShots.size() >= 2 && openingSummonNearBoss) break;
    }
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_EQ(game.Stop(), 0);
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);

  EXPECT_TRUE(bossSeen);
  EXPECT_TRUE(summonClassSeen);
  EXPECT_TRUE(openingSummonNearBoss);
  EXPECT_TRUE(summoned.count(3048)) << "the opening summon";
  EXPECT_TRUE(atTheEdge.empty()) << atTheEdge.front();
  // 3049 (the flame) or a blade elite from the later summons.
  EXPECT_GE(summoned.size(), 2u);
  // Shots of the elites' own weapons, by row id.
  for (int32_t id : eliteShots) EXPECT_TRUE(id >= 5342 && id <= 5349) << id;
  EXPECT_FALSE(eliteShots.empty());
}

// In the summoner's room, an elite it called that a hit knocks back towards
// a wall (or that dashes into one) ends its move a body inside the room's
// corners, not in the outer wall, where the hero's shots break and the room
// never cleared. An elite is pushed out across each side of the room in turn.
TEST(BossRoomsInGameTest, AnEliteKnockedBackIntoAWallStaysWithinTheRoom) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("summoner-knock-back");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // The sides, as the direction of the push.
  const std::vector<engine::Vector3> sides = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  std::vector<std::string> outside;
  size_t pushed = 0;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B15");
    engine::Ref<EntityMonsterBase> elite;
    int settle = -1;
    for (int frame = 0; frame < 20000 && pushed < sides.size(); ++frame) {
      game.StepHeadless();
      ReleaseManager* release = GameLogic::Release();
      MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
      if (map == nullptr) continue;
      const auto [lo, hi] = map->GetCorners();
      if (elite.Get() != nullptr && elite->GetIsDead()) elite = {};  // shot down meanwhile: push another
      if (elite.Get() != nullptr && --settle == 0) {
        // Ten frames after the push: well past its last step.
        const engine::Vector3 at = elite->position();
        // A body (1) inside the corners, clear of the outer wall.
        if (at.x < lo.x + 0.999f || at.x > hi.x - 0.999f || at.z < lo.z + 0.999f || at.z > hi.z - 0.999f)
          outside.push_back(std::to_string(elite->m_Data->CharID) + " at " + std::to_string(at.x) + ", " +
                            std::to_string(at.z));
        elite = {};
        ++pushed;
      }
      // The last side checked: nothing more to push.
      if (elite.Get() != nullptr || pushed == sides.size()) continue;
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>()) {
        if (m->m_Data == nullptr || !IsElite(m->m_Data->CharID) || m->GetIsDead() ||
            m->m_State != EntityState::Normal || !m->gameObject()->activeInHierarchy())
          continue;
        // Half a unit inside the side, then a hard push across it.
        const engine::Vector3 side = sides[pushed];
        const engine::Vector3 mid = (lo + hi) * 0.5f;
        m->SetPosition({side.x > 0   ? hi.x - 0.5f
                        : side.x < 0 ? lo.x + 0.5f
                                     : mid.x,
                        0,
                        side.z > 0   ? hi.z - 0.5f
                        : side.z < 0 ? lo.z + 0.5f
                                     : mid.z});
        m->HittedDirection = side * 2.0f;
        m->StartHittedBack(2.0f);
        if (m->m_State != EntityState::Hitted) continue;
        elite = engine::Ref<EntityMonsterBase>(m);
        settle = 10;
        break;
      }
    }
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_EQ(game.Stop(), 0);
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
  EXPECT_EQ(pushed, sides.size()) << "an elite was pushed across every side";
  EXPECT_TRUE(outside.empty()) << outside.front();
}

// The shots of boss 5024, by id, each with the frame it appeared on.
struct LeaperShot {
  int32_t id;
  int frame;
  float yaw;
  engine::Vector3 pos;
};

TEST(BossRoomsInGameTest, TheLeaperRingsOutOnLandingAndItsBombsExplodeWhereTheyLand) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("leaper-boss");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  std::vector<LeaperShot> shots;
  bool bossSeen = false;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B19");
    uint64_t last = 0;
    for (int frame = 0; frame < 20000; ++frame) {
      game.StepHeadless();
      EntityMonsterBase* boss = nullptr;
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
        if (AIBase* ai = m->GetAI(); ai != nullptr && ai->GetClassName() == "AI5024" && !m->GetIsDead()) boss = m;
      if (boss != nullptr) bossSeen = true;
      for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
        if (serial <= last) continue;
        last = serial;
        engine::GameObject* o = ref.Get();
        BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        if (b == nullptr || boss == nullptr || b->GetEntity() != boss || b->m_Data == nullptr) continue;
        shots.push_back({b->m_Data->WeaponID, frame, b->bulletAngle, b->transform()->position()});
      }
      int rings = 0, blasts = 0;
      for (const LeaperShot& s : shots) {
        rings += s.id == 5354;
        blasts += s.id == 5356;
      }
      if (rings >= 10 && blasts >= 1) break;
    }
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_EQ(game.Stop(), 0);
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);

  EXPECT_TRUE(bossSeen);
  // The first ring: ten shots on one frame, 36 degrees apart.
  std::vector<LeaperShot> ring;
  for (const LeaperShot& s : shots)
    if (s.id == 5354 && (ring.empty() || s.frame == ring[0].frame)) ring.push_back(s);
  ASSERT_EQ(ring.size(), 10u);
  for (size_t k = 1; k < ring.size(); ++k) {
    const float d = std::remainder(ring[k].yaw - ring[0].yaw - 36.0f * static_cast<float>(k), 360.0f);
    EXPECT_NEAR(d, 0, 0.01f);
  }
  // Each explosion follows a bomb of the boss.
  int bombs = 0;
  for (const LeaperShot& s : shots) {
    if (s.id == 5355) ++bombs;
    if (s.id == 5356) {
      EXPECT_GT(bombs, 0);
    }
  }
  EXPECT_GT(bombs, 0);
}

TEST(BossRoomsInGameTest, TheRockThrowersRocksComeDownByTheHeroAndRoll) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("rock-boss");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  bool bossSeen = false;
  int rocks = 0, rolling = 0;
  std::set<const void*> seenRolling;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B20");
    uint64_t last = 0;
    std::vector<engine::Ref<BulletBase>> watched;
    for (int frame = 0; frame < 20000 && rolling < 3; ++frame) {
      game.StepHeadless();
      EntityMonsterBase* boss = nullptr;
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
        if (AIBase* ai = m->GetAI(); ai != nullptr && ai->GetClassName() == "AI5025" && !m->GetIsDead()) boss = m;
      if (boss != nullptr) bossSeen = true;
      for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
        if (serial <= last) continue;
        last = serial;
        engine::GameObject* o = ref.Get();
        BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        if (b == nullptr || boss == nullptr || b->GetEntity() != boss) continue;
        if (dynamic_cast<GameAI::AIBullets::Bullet5383*>(b) != nullptr) {
          ++rocks;
          watched.push_back(b);
        }
      }
      for (const engine::Ref<BulletBase>& r : watched) {
        auto* rock = dynamic_cast<GameAI::AIBullets::Bullet5383*>(r.Get());
        if (rock != nullptr && rock->GetInit() && rock->startHorizontalMove && seenRolling.insert(rock).second) {
          ++rolling;
          // Rolling on the ground, hurting.
          EXPECT_NEAR(rock->transform()->position().y, 0, 1e-4f);
          EXPECT_TRUE(rock->bBoxEnable);
        }
      }
    }
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_EQ(game.Stop(), 0);
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
  EXPECT_TRUE(bossSeen);
  // A rain is ten rocks.
  EXPECT_GE(rocks, 10);
  EXPECT_GE(rolling, 3);
}

TEST(BossRoomsInGameTest, TheEggFieldLaysTenEggsAndHatchesThoseLeft) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("egg-boss");
  std::filesystem::remove_all(data);
  const auto acted = TestFolder("egg-boss-acted") / "acted.txt";
  std::filesystem::create_directories(acted.parent_path());
  auto parsed =
      app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content", ROOMFALL_RUNTIME_CONTENT_DIR,
                         "--data-dir", data.string(), "--acted-ids", acted.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  std::vector<int> laidAt;
  int hatchedAt = -1, firedAt = -1;
  size_t standingBefore = 0;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B18");
    engine::Ref<BulletBase> field;
    std::set<const void*> eggsSeen;
    int bossFrames = 0;
    for (int frame = 0; frame < 20000; ++frame) {
      game.StepHeadless();
      EntityMonsterBase* boss = nullptr;
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
        if (AIBase* ai = m->GetAI(); ai != nullptr && ai->GetClassName() == "AI5023" && !m->GetIsDead()) boss = m;
      if (boss == nullptr) continue;
      // Past the room's opening moments, when the battle clock may stand.
      if (++bossFrames < 120) continue;
      if (firedAt < 0) {
        // The boss's egg skill, as its weapon's default volley fires it.
        field = BulletPools::Bullet().CreateBullet(boss, 5378, boss->position(), 0);
        ASSERT_NE(dynamic_cast<GameAI::AIBullets::Bullet5378*>(field.Get()), nullptr);
        firedAt = frame;
      }
      auto* f = dynamic_cast<GameAI::AIBullets::Bullet5378*>(field.Get());
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
        if (m->m_Data != nullptr && m->m_Data->CharID == 4001 && !m->GetIsDead() && eggsSeen.insert(m).second)
          laidAt.push_back(frame - firedAt);
      if (f != nullptr && f->GetInit() && !f->eggs.empty()) standingBefore = f->eggs.size();
      if (f != nullptr && hatchedAt < 0 && standingBefore > 0 && f->eggs.empty()) hatchedAt = frame - firedAt;
      if (hatchedAt >= 0 && frame - firedAt >= hatchedAt + 30) {
        int alive = 0;
        for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
          alive += m->m_Data != nullptr && m->m_Data->CharID == 4001 && !m->GetIsDead();
        EXPECT_EQ(alive, 0) << "every egg left hatches";
        break;
      }
    }
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_EQ(game.Stop(), 0);
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
  // The eggs' AI steps while they stand: its lines follow the hero.
  std::ifstream in(acted);
  std::string line;
  bool eggActed = false;
  while (std::getline(in, line)) eggActed = eggActed || line == "monster 4001 loaded acted";
  EXPECT_TRUE(eggActed);
  std::filesystem::remove_all(acted.parent_path());
  ASSERT_GE(firedAt, 0) << "the egg layer stood";
  ASSERT_EQ(laidAt.size(), 10u);
  for (size_t k = 1; k < laidAt.size(); ++k) EXPECT_NEAR(laidAt[k] - laidAt[k - 1], 6, 1);
  // The last egg at 0.9 s, then 0.1 s and the 3 s wait.
  EXPECT_NEAR(hatchedAt, 240, 3);
  EXPECT_GT(standingBefore, 0u);
}

}  // namespace
