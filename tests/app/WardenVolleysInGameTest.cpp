// Chapter 1's boss in a running headless chapter: served as the next room,
// its AI switches to the weapons of its character row, and those fire their
// whole volleys on one tick: a ring of 8 return shots 45 degrees apart (and,
// for a hero far off, three wall-bursting shots 30 degrees apart).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

// The bullets one shooter's weapon made on one frame, by id.
struct Volley {
  int32_t id = 0;
  std::vector<float> yaws;
};

float WrapDegrees(float a) {
  a = std::remainder(a, 360.0f);
  return a <= -180 ? a + 360 : a;
}

TEST(WardenVolleysInGameTest, TheChapterBossFiresItsWholeVolleys) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("warden-volleys");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  std::vector<Volley> volleys;
  int returns = 0, rings = 0;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B01");
    uint64_t last = 0;
    bool bossSeen = false;
    for (int frame = 0; frame < 20000; ++frame) {
      game.StepHeadless();
      EntityMonsterBase* boss = nullptr;
      for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
        if (AIBase* ai = m->GetAI(); ai != nullptr && ai->GetClassName() == "AI5002") boss = m;
      if (boss != nullptr) bossSeen = true;
      std::map<int32_t, Volley> now;
      for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
        if (serial <= last) continue;
        last = serial;
        engine::GameObject* o = ref.Get();
        BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        if (b == nullptr || boss == nullptr || b->GetEntity() != boss) continue;
        const int32_t id = b->m_Data != nullptr ? b->m_Data->WeaponID : b->BulletID;
        if (id == 1221) ++returns;
        Volley& v = now[id];
        v.id = id;
        v.yaws.push_back(b->bulletAngle);
      }
      // The wave attack fires 1220 too, one shot at a time: only the
      // volleys of the weapons 1202 and 1220 themselves are checked here.
      const int32_t weapon = boss != nullptr && boss->m_Weapon ? boss->m_Weapon->m_WeaponID : 0;
      for (auto& [id, v] : now) {
        if (id == 1202) ++rings;
        if ((id == 1202 || id == 1220) && id == weapon) volleys.push_back(v);
      }
      // Every room after the first is the boss's: a few rings are enough.
      if (rings >= 3 && returns > 0) break;
    }
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_TRUE(bossSeen);
    EXPECT_EQ(game.Stop(), 0);
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);

  for (const Volley& v : volleys) {
    SCOPED_TRACE("volley of " + std::to_string(v.id));
    if (v.id == 1202) {
      ASSERT_EQ(v.yaws.size(), 8u);
      for (size_t k = 1; k < 8; ++k) EXPECT_NEAR(WrapDegrees(v.yaws[k] - v.yaws[0] - 45.0f * k), 0, 0.01f);
    } else {
      ASSERT_EQ(v.yaws.size(), 3u);
      EXPECT_NEAR(WrapDegrees(v.yaws[1] - v.yaws[0]), 30, 0.01f);
      EXPECT_NEAR(WrapDegrees(v.yaws[2] - v.yaws[1]), 30, 0.01f);
    }
  }
  // The auto-pilot keeps close, where the boss takes the ring; the fan is
  // for a hero 5 or more away and is checked when it comes.
  EXPECT_GE(rings, 3);
  // The ring's shots fly back as return shots where they end.
  EXPECT_GT(returns, 0);
}

}  // namespace
