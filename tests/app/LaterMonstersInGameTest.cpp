// The newer soldiers and the bosses of chapter 1's pool in headless runs of
// the installed game: each later layout and each boss layout, served as the
// run's next room, makes its monsters with their own AI classes, and their
// numbered moves start there. The moves are the game's own; the test only
// wraps their constructors to see which ones are made and started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "ai_moves/AIMove1304.h"
#include "ai_moves/AIMoveRegistry.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityHeroAI.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/LayoutMoveWatch.h"
#include "support/TestFolder.h"
#include "tables/Character_Char.h"

namespace {

using layoutwatch::Holds;
using layoutwatch::Join;
using layoutwatch::Names;
using layoutwatch::RunLayout;
using layoutwatch::Seen;

}  // namespace

// The later layouts: three newer soldiers each, with cell-path chases, leaps,
// dives, glides, near-stopping and sprint chases, grid lines, charges, fire
// trails, curve jumps and cell moves among their moves; the last one holds
// the hero-shaped fighter, which walks the room by its own steering.
TEST(LaterMonstersInGameTest, TheLaterLayoutsMakeTheirSoldiersWithTheirAisAndMoves) {
  engine::Log::SetConsole(false);
  // Each layout in a run of seed 1, but for one whose soldiers come to all
  // their moves within the frames in the run of another seed.
  const struct {
    const char* layout;
    Names ais;
    Names moves;
    int seed = 1;
  } cases[] = {
      {"Lv_01_N13", {"AI3069", "AI3071", "AI3088"}, {"AIMove1044", "AIMove1045", "AIMove1002"}},
      {"Lv_01_N14", {"AI3016", "AI3020", "AI3082"}, {"AIMove1073", "AIMove1081", "AIMove1052"}},
      {"Lv_01_N15", {"AI3017", "AI3035", "AI3045"}, {"AIMove1312", "AIMove3045"}},
      {"Lv_01_N16", {"AI3022", "AI3010", "AI3034"}, {"AIMove1059", "AIMove1083", "AIMove1302"}},
      {"Lv_01_N17", {"AI3076", "AI3084", "AI3104"}, {"AIMove1056", "AIMove1035", "AIMove1034"}},
      {"Lv_01_N18", {"AI3064", "AI3089", "AI3101"}, {"AIMove1007", "AIMove1022"}},
      {"Lv_01_N19", {"AI3065", "AI3066", "AI3067"}, {"AIMove1002"}},
      {"Lv_01_N20", {"AI3070", "AI3072", "AI3073"}, {"AIMove1013", "AIMove1044", "AIMove1059"}},
      {"Lv_01_N21", {"AI3074", "AI3075", "AI3077"}, {"AIMove1006", "AIMove1059"}},
      {"Lv_01_N22", {"AI3078", "AI3079", "AI3080"}, {"AIMove1059", "AIMove1061", "AIMove1062"}, 4},
      {"Lv_01_N23", {"AI3081", "AI3083", "AI3085"}, {"AIMove1018"}},
      {"Lv_01_N24", {"AI3086", "AI3087", "AI3090"}, {"AIMove1002", "AIMove1006"}},
      {"Lv_01_N25", {"AI3091", "AI3092", "AI3093"}, {"AIMove1051", "AIMove1052"}},
      {"Lv_01_N26", {"AI3094", "AI3095", "AI3096"}, {"AIMove1052"}},
      {"Lv_01_N27", {"AI3097", "AI3098", "AI3099"}, {}},
      {"Lv_01_N28", {"AI3100", "AI3102", "AI3103"}, {"AIMove1007"}},
      {"Lv_01_N29", {"AI3105", "AI3106", "AI3107"}, {"AIMove1062", "AIMoveBomberman"}},
      {"Lv_01_N30", {"AI3109", "AI3111", "AI3112"}, {"AIMove1052", "AIMove1075"}},
      {"Lv_01_N31", {"AI3113", "AI3114", "AI3115"}, {"AIMove1001"}},
      {"Lv_01_N32", {"AI3116", "AI3117", "AI3118"}, {"AIMove1001", "AIMove1059"}},
      {"Lv_01_N33", {"AI3119", "AI3120", "AI3121"}, {"AIMove1065", "AIMove1075"}},
      {"Lv_01_N34", {"AI3122", "AIHero"}, {"AIMove1059", "AIMove1083"}},
      {"Lv_01_N50", {"AI3007", "AI3021", "AI3023"}, {"AIMove1075"}},
      {"Lv_01_N51", {"AI3030", "AI3031", "AI3032"}, {}},
      {"Lv_01_N52", {"AI3056", "AI3021", "AI3007"}, {}},
      {"Lv_01_N40", {"AI3038", "AI3039", "AI3044"}, {"AIMove1065", "AIMove1004"}},
      {"Lv_01_N37", {"AI3014", "AI3044", "AI3039"}, {"AIMove1062"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const Seen seen = RunLayout(c.layout, 1500, c.seed);
    EXPECT_TRUE(seen.problems.empty()) << seen.problems.front();
    EXPECT_TRUE(Holds(seen.ais, c.ais)) << "AIs seen: " << Join(seen.ais);
    EXPECT_TRUE(Holds(seen.moves, c.moves)) << "moves started: " << Join(seen.moves);
    EXPECT_TRUE(seen.moveReports.empty()) << seen.moveReports.front();
    EXPECT_TRUE(seen.missing.empty()) << seen.missing.front();
  }
  engine::Log::SetConsole(true);
}

// The boss room draws its boss from a pool of layouts, one boss each; every
// one of them stands with its own AI, and those that move by numbered moves
// start them.
TEST(LaterMonstersInGameTest, EveryBossOfTheBossRoomsPoolStandsWithItsAi) {
  engine::Log::SetConsole(false);
  const struct {
    const char* layout;
    const char* ai;
    Names moves;
  } cases[] = {
      {"Lv_01_B01", "AI5002", {"AIMove1063"}},
      {"Lv_01_B02", "AI5007", {}},
      {"Lv_01_B03", "AI5008", {}},
      {"Lv_01_B04", "AI5009", {"AIMove1063"}},
      {"Lv_01_B05", "AI5010", {"AIMove1314"}},
      {"Lv_01_B06", "AI5011", {"AIMoveKeepAway"}},
      {"Lv_01_B07", "AI5012", {"AIMove1306"}},
      {"Lv_01_B08", "AI5013", {}},
      {"Lv_01_B09", "AI5014", {}},
      {"Lv_01_B10", "AI5015", {"AIMove1065"}},
      {"Lv_01_B11", "AI5016", {"AIMove1063"}},
      {"Lv_01_B12", "AI5017", {}},
      {"Lv_01_B13", "AI5018", {"AIMove1034"}},
      {"Lv_01_B14", "AI5019", {"AIMove1065"}},
      {"Lv_01_B15", "AI5020", {}},
      {"Lv_01_B16", "AI5021", {}},
      {"Lv_01_B17", "AI5022", {"AIMove1002"}},
      {"Lv_01_B18", "AI5023", {}},
      {"Lv_01_B19", "AI5024", {}},
      {"Lv_01_B20", "AI5025", {}},
      {"Lv_01_B21", "AI5026", {}},
      {"Lv_01_B22", "AI5038", {"AIMove1065"}},
      {"Lv_01_B23", "AI5039", {}},
      {"Lv_01_B24", "AI5040", {}},
      {"Lv_01_B25", "AI5041", {}},
      {"Lv_01_B35", "AI5029", {}},
      {"Lv_01_B36", "AI5030", {"AIMove1018"}},
      {"Lv_01_B37", "AI5031", {"AIMove1018"}},
      {"Lv_01_B38", "AI5032", {"AIMove1002"}},
      {"Lv_01_B39", "AI5033", {"AIMove1002"}},
      {"Lv_01_B40", "AI5034", {"AIMove1002"}},
      {"Lv_01_B41", "AI5035", {"AIMove1018"}},
      {"Lv_01_B42", "AI5036", {}},
      {"Lv_01_B43", "AI5037", {"AIMove1065"}},
      {"Lv_01_B44", "AI5042", {"AIMove1314"}},
      {"Lv_01_B45", "AI5043", {"AIMove1063"}},
      {"Lv_01_B46", "AI5044", {"AIMove1065"}},
      {"Lv_01_B47", "AI5045", {"AIMove1026"}},
      {"Lv_01_B48", "AI5046", {"AIMove1019"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const Seen seen = RunLayout(c.layout, 1800);
    EXPECT_TRUE(seen.problems.empty()) << seen.problems.front();
    EXPECT_TRUE(seen.ais.count(c.ai)) << "AIs seen: " << Join(seen.ais);
    EXPECT_TRUE(Holds(seen.moves, c.moves)) << "moves started: " << Join(seen.moves);
    EXPECT_TRUE(seen.moveReports.empty()) << seen.moveReports.front();
    EXPECT_TRUE(seen.missing.empty()) << seen.missing.front();
  }
  engine::Log::SetConsole(true);
}

namespace {

// The first boss of a run served the layout, with the game stepped until it
// stands; the game is left running.
EntityMonsterBase* BossOf(app::GameApp& game, const std::string& layout) {
  PlayerPrefsEncrypt::SetString("TestTMXID", layout);
  for (int frame = 0; frame < 20000; ++frame) {
    game.StepHeadless();
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->m_Data != nullptr && m->m_Data->TypeID == 21 && !m->GetIsDead()) return m;
  }
  return nullptr;
}

std::vector<EntityMonsterBase*> Summons() {
  std::vector<EntityMonsterBase*> out;
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
    if (m->m_Data != nullptr && (m->m_Data->CharID == 3036 || m->m_Data->CharID == 3037) && !m->GetIsDead())
      out.push_back(m);
  return out;
}

}  // namespace

// The summoning phase on a boss of the running game: the shell holds while
// four guards are called 0.3 s apart around the world origin; guards alive
// at 15 s heal the boss by 5 % of its table HP each and are killed, and 1.5 s
// later the shell breaks. Killing every guard ends it at once with no heal,
// and a phase ended from outside gives the boss back its colliders and its
// vulnerability.
TEST(LaterMonstersInGameTest, TheSummoningPhaseShieldsTheBossCallsFourGuardsAndHealsForThoseLeft) {
  engine::Log::SetConsole(false);
  enum class Ending { kSurvive, kKillAll, kFromOutside };
  for (Ending ending : {Ending::kSurvive, Ending::kKillAll, Ending::kFromOutside}) {
    SCOPED_TRACE(static_cast<int>(ending));
    const auto data = TestFolder("summoning-phase-test");
    std::filesystem::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
    ASSERT_TRUE(parsed.ok());
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    EntityMonsterBase* boss = BossOf(game, "Lv_01_B02");
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->m_EntityData);
    EntityData& data_ = *boss->m_EntityData;
    data_.CurrentHP = data_.MaxHP / 2;
    auto move = AIMoveRegistry::Instance().Create(boss, "AIMove1304", {});
    ASSERT_NE(move, nullptr);
    auto* phase = dynamic_cast<AIMove1304*>(move.get());
    ASSERT_NE(phase, nullptr);
    const int invincibleBefore = data_.InvincibleCount;
    move->Init();
    EXPECT_EQ(data_.InvincibleCount, invincibleBefore + 1);
    EXPECT_FALSE(boss->GetColliderEnable());
    int frame = 0;
    // The guards are made unhurtable as they come, so the hero cannot take
    // them.
    std::set<EntityMonsterBase*> shielded;
    auto step = [&] {
      game.StepHeadless();
      if (!move->IsEnd()) move->Update();
      for (EntityMonsterBase* g : Summons())
        if (g->m_EntityData && shielded.insert(g).second) g->m_EntityData->Modify_Invincible(true);
      ++frame;
    };
    // Four calls by 1.2 s, each guard where its kind belongs (a call whose
    // point lies beyond the room's walls makes none).
    while (phase->spawnCount < 4 && frame < 300) step();
    EXPECT_NEAR(frame, 4 * 18, 20);
    step();
    std::vector<EntityMonsterBase*> guards = Summons();
    ASSERT_FALSE(guards.empty());
    EXPECT_LE(guards.size(), 4u);
    EXPECT_EQ(phase->spawnCount, 4);
    int near = 0;
    for (EntityMonsterBase* g : guards) {
      const engine::Vector3 p = g->position();
      const float r = std::sqrt(p.x * p.x + p.z * p.z);
      if (g->m_Data->CharID == 3036) {
        ++near;
        EXPECT_TRUE(r >= 1 - 0.05f && r <= 5 + 0.05f) << r;
      } else {
        EXPECT_TRUE(r >= 5 - 0.05f && r <= 7 + 0.05f) << r;
      }
    }
    EXPECT_LE(near, 2);
    const int64_t hpBefore = data_.CurrentHP;
    if (ending == Ending::kSurvive) {
      const auto kills = GameLogic::killMonsterCount;
      while (!phase->isFinished && frame < 60 * 17) step();
      // 15 s of the battle clock, which stands still for a few frames.
      EXPECT_NEAR(frame, 15 * 60, 20);
      EXPECT_EQ(data_.CurrentHP - hpBefore,
                static_cast<int64_t>(0.05f * static_cast<float>(guards.size()) * static_cast<float>(boss->m_Data->HP)));
      // Every guard killed and counted.
      EXPECT_EQ(GameLogic::killMonsterCount - kills, static_cast<int32_t>(guards.size()));
      const int finished = frame;
      while (!move->IsEnd() && frame < finished + 200) step();
      EXPECT_NEAR(frame - finished, 90, 2);
    } else if (ending == Ending::kKillAll) {
      for (EntityMonsterBase* g : guards) {
        ASSERT_TRUE(g->m_EntityData);
        g->m_EntityData->Modify_Invincible(false);
        g->ChangeHPMust(g, -g->m_EntityData->CurrentHP);
      }
      EXPECT_TRUE(phase->isFinished);
      EXPECT_EQ(data_.CurrentHP, hpBefore);
      const int finished = frame;
      while (!move->IsEnd() && frame < finished + 200) step();
      EXPECT_NEAR(frame - finished, 90, 2);
    } else {
      move->ForceEnd();
      // The guards stay; they no longer belong to the phase.
      EXPECT_EQ(Summons().size(), 4u);
    }
    EXPECT_EQ(data_.InvincibleCount, invincibleBefore);
    EXPECT_TRUE(boss->GetColliderEnable());
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    EXPECT_EQ(game.Stop(), 0);
    std::filesystem::remove_all(data);
  }
  engine::Log::SetConsole(true);
}
