// The survivor arena in a running headless game: the monsters its waves
// send are made through the game's own spawner and each is driven by the
// survivor form of its AI where one exists, the plain AI otherwise; every
// survivor form is named by one of its waves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"

#include "ai/AIBase.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "side_modes/SurvivorChapter.h"
#include "side_modes/SurvivorModeBase.h"
#include "stage_tables/WavePlan.h"
#include "support/TestFolder.h"

namespace {

TEST(SurvivorFormsInGameTest, TheArenasMonstersAreDrivenByTheirSurvivorForms) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("survivor-forms");
  std::filesystem::remove_all(data);
  // The seed's hero lives into the waves that bring all six kinds.
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--mode", "survivor", "--seed", "2", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  auto game = std::make_unique<app::GameApp>(parsed.options);
  ASSERT_TRUE(game->StartHeadless());
  // Character id -> the AI class that drives it.
  std::map<int32_t, std::string> drivers;
  const std::map<int32_t, std::string> want = {{3001, "AI3001"},         {3003, "AISurvivor3003"},
                                               {3401, "AISurvivor3401"}, {3405, "AISurvivor3405"},
                                               {3521, "AISurvivor3521"}, {3523, "AISurvivor3523"}};
  for (int frame = 0; frame < 40000 && drivers.size() < want.size(); ++frame) {
    game->StepHeadless();
    if (frame % 30 != 0) continue;
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (want.count(m->ClassID) != 0 && m->GetAI() != nullptr) drivers[m->ClassID] = m->GetAI()->mTypeName;
  }
  EXPECT_EQ(drivers, want);
  EXPECT_EQ(game->Stop(), 0);
  game.reset();
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace

namespace {

// The survivor forms by family, as the arena's waves send them.
const std::vector<int32_t> kPlainSoldierForms = {3003, 3007, 3008, 3017, 3021, 3023, 3030,
                                                 3031, 3032, 3035, 3048, 3049, 3056};
const std::vector<int32_t> kCrowdChasers = {3002, 3401, 3403, 3405, 3406, 3407, 3408, 3409, 3411,
                                            3412, 3413, 3414, 3415, 3416, 3417, 3418, 3421, 3501,
                                            3502, 3503, 3504, 3513, 3514, 3524, 3601, 3602};
const std::vector<int32_t> kRangedAndSkillSoldiers = {3402, 3404, 3410, 3419, 3420, 3505, 3506, 3507, 3508, 3509,
                                                      3510, 3511, 3512, 3515, 3516, 3517, 3518, 3519, 3520, 3521,
                                                      3522, 3523, 3525, 3526, 3527, 3528, 3529, 3530};
const std::vector<int32_t> kSurvivorBosses = {5501, 5502, 5503, 5506, 5507, 5509, 5511, 5512, 5513,
                                              5514, 5515, 5516, 5517, 5521, 5523, 5524, 5528, 5539};

class SurvivorFormsArenaTest : public InGameFixture {
 protected:
  void SetUp() override {}
  static SurvivorChapter* Run() { return SurvivorChapter::Current(); }
  // Reports of a row, template or class that the content lacks.
  std::vector<std::string> Missing() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      for (const char* part : {"has no row", ": no weapon row", "no attack class", "has no AI class", "dont have",
                               "no row or template", " tuning component; ", " has no clip "})
        if (p.find(part) != std::string::npos) {
          out.push_back(p);
          break;
        }
    return out;
  }
};

// Every form of the three soldier families and every survivor boss is
// named by a wave of the arena: a soldier in one of a wave's monster groups,
// a boss as a wave's boss.
TEST_F(SurvivorFormsArenaTest, EveryFormIsSentByAWaveOfTheArena) {
  ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
  ASSERT_TRUE(StepUntil([] { return Run() != nullptr; }, 600));
  std::set<int32_t> soldiers, bosses;
  for (int32_t wave = 1; wave <= Run()->TotalWave(); ++wave) {
    if (TableTool::WaveDataInfo* info = Run()->WaveInfo(wave); info != nullptr && info->BossID > 0)
      bosses.insert(info->BossID);
    for (int32_t group = 0; group < 4; ++group)
      if (const TableTool::MonsterGroup g = Run()->MonstersOf(wave, group); g.ids)
        soldiers.insert(g.ids->begin(), g.ids->end());
  }
  const struct {
    const char* family;
    const std::vector<int32_t>* ids;
    const std::set<int32_t>* sent;
  } families[] = {{"plain soldiers", &kPlainSoldierForms, &soldiers},
                  {"crowd chasers", &kCrowdChasers, &soldiers},
                  {"ranged and skill soldiers", &kRangedAndSkillSoldiers, &soldiers},
                  {"bosses", &kSurvivorBosses, &bosses}};
  for (const auto& f : families) {
    SCOPED_TRACE(f.family);
    for (int32_t id : *f.ids) EXPECT_EQ(f.sent->count(id), 1u) << id << " is sent by no wave";
  }
}

// Each soldier form made the way a wave's batch makes it stands in the arena
// driven by its survivor form, and fights for a few seconds without reaching
// for a row, template or class the content lacks.
TEST_F(SurvivorFormsArenaTest, EachSoldierFormComesFromTheBatchSpawnerWithItsSurvivorAi) {
  const struct {
    const char* family;
    const std::vector<int32_t>* ids;
  } families[] = {{"plain soldiers", &kPlainSoldierForms},
                  {"crowd chasers", &kCrowdChasers},
                  {"ranged and skill soldiers", &kRangedAndSkillSoldiers}};
  for (const auto& f : families) {
    SCOPED_TRACE(f.family);
    problems.clear();
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
    ASSERT_TRUE(StepUntil([] { return Run() != nullptr && Run()->Loop().currentBatch >= 1; }, 4000));
    // The hero stands through the family's fight.
    ASSERT_NE(Hero(), nullptr);
    Hero()->m_EntityData->Modify_Invincible(true);
    for (int32_t id : *f.ids) {
      SCOPED_TRACE(id);
      std::set<EntityMonsterBase*> before;
      for (EntityMonsterBase* m : Monsters()) before.insert(m);
      ASSERT_TRUE(Run()->CreateBatchMonster(id, 1.0f));
      EntityMonsterBase* made = nullptr;
      for (EntityMonsterBase* m : Monsters())
        if (m->ClassID == id && before.count(m) == 0) made = m;
      ASSERT_NE(made, nullptr) << "the spawner made no " << id;
      ASSERT_NE(made->GetAI(), nullptr);
      EXPECT_EQ(made->GetAI()->mTypeName, "AISurvivor" + std::to_string(id));
    }
    Step(600);
    const std::vector<std::string> missing = Missing();
    EXPECT_TRUE(missing.empty()) << missing.size() << " reports, the first: " << missing.front();
    TearDown();
  }
}

// The bosses of the arena's later waves, each wave started as a resumed run
// starts it: the boss comes at the first batch, driven by its survivor form,
// and fights without reaching for anything the content lacks.
TEST_F(SurvivorFormsArenaTest, TheLaterWavesBringTheirBossesInTheirSurvivorForms) {
  const struct {
    int32_t wave, boss;
  } cases[] = {{12, 5502}, {13, 5503}, {14, 5506}, {15, 5509}, {16, 5511}, {17, 5512}, {18, 5513}, {19, 5514},
               {20, 5515}, {21, 5517}, {22, 5521}, {23, 5523}, {24, 5524}, {25, 5528}, {26, 5539}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boss);
    problems.clear();
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }, 300));
    ASSERT_TRUE(Run() == nullptr || Run()->Loop().GetCurrentWave() == 0);
    SurvivorModeBase::Instance().currentWave = c.wave - 1;
    EntityMonsterBase* boss = nullptr;
    StepUntil(
        [&] {
          for (EntityMonsterBase* m : Monsters())
            if (m->ClassID == c.boss && m->gameObject()->activeInHierarchy()) boss = m;
          return boss != nullptr;
        },
        600);
    ASSERT_NE(boss, nullptr) << "no boss " << c.boss;
    EXPECT_EQ(Run()->Loop().GetCurrentWave(), c.wave);
    ASSERT_NE(boss->GetAI(), nullptr);
    EXPECT_EQ(boss->GetAI()->mTypeName, "AISurvivor" + std::to_string(c.boss));
    Hero()->m_EntityData->Modify_Invincible(true);
    Step(600);
    const std::vector<std::string> missing = Missing();
    EXPECT_TRUE(missing.empty()) << missing.size() << " reports, the first: " << missing.front();
    TearDown();
  }
}

}  // namespace
