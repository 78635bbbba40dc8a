// The sounds of the charges and the fire-trail ram, played through the
// game's sound manager from the shipped sound rows and clips: the aimed
// charge's roar once per run in its first charge tick, the spinning burst's
// shot sound half a second in (and none when the move ends sooner), and the
// ram's looping sound, which starts half a second into its run and is
// stopped at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1301.h"
#include "ai_moves/AIMoveRegistry.h"
#include "framework/data/SoundManager.h"
#include "framework/sound/SoundClipAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/res/Resources.h"
#include "tables/TableSchema.h"
#include "tables/queries/CompiledTables.h"

namespace {

using engine::Vector3;

class MoveSoundsTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    // The shipped sound rows join the tables the move tests serve.
    std::ifstream csv(std::filesystem::path(ROOMFALL_SOURCE_DIR) / "content" / "tables" / "Sound_sound.csv");
    std::stringstream rows;
    rows << csv.rdbuf();
    const TableTool::TableSpec* soundSchema = TableTool::TableSchema::FindByFile("Sound_sound");
    ASSERT_NE(soundSchema, nullptr);
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*soundSchema, rows.str(), soundSchema->file, bytes, error))
        << error.Text();
    soundTable = "Config/Binary/ExcelData/" + soundSchema->file;
    roomfall::test::CompiledFiles()[soundTable] = bytes;
    roomfall::test::InstallCompiledTables();
    engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    SoundClipAsset::RegisterLoader();
    if (SoundManager::Instance == nullptr) {
      soundObject = engine::GameObject::Create("SoundManager");
      soundObject->AddComponent<SoundManager>();
    }
  }
  void TearDown() override {
    if (soundObject != nullptr) engine::DestroyImmediate(soundObject);
    soundObject = nullptr;
    roomfall::test::CompiledFiles().erase(soundTable);
    ShotsTest::TearDown();
  }
  // The playing sources of one clip (its path below the content root).
  static std::vector<engine::AudioSource*> Playing(const std::string& clip) {
    std::vector<engine::AudioSource*> out;
    for (engine::AudioSource* a : engine::FindObjectsOfType<engine::AudioSource>())
      if (a->gameObject()->activeSelf() && a->gameObject()->name() == clip && a->isPlaying()) out.push_back(a);
    return out;
  }
  engine::Ref<engine::GameObject> soundObject;
  std::string soundTable;
};

// The roar of the aimed charge and the shot sound of the spinning burst: each
// plays once per run, at its own moment, and the burst's pending sound is
// dropped by an end before it.
TEST_F(MoveSoundsTest, TheChargeSoundsPlayOncePerRunAtTheirMoment) {
  const struct {
    const char* move;
    const char* clip;
    float endAfter;  // seconds after the start at which the move is ended; 0: its own end
    float first;     // seconds after the start of the first play; < 0: none
  } cases[] = {
      {"AIMove1087", "Sound/charge_roar2001091", 0, 0.6f},
      {"AIMove1122", "Sound/spin_burst2001093", 0, 0.5f},
      {"AIMove1122", "Sound/spin_burst2001093", 0.3f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.move) + " ended at " + std::to_string(c.endAfter));
    TearDown();
    SetUp();
    hero->SetPosition(Vector3(-4, 0, 0));
    Walker w = MakeWalker(Vector3(4, 0, 0), 400);
    auto m = AIMoveRegistry::Instance().Create(w.entity, c.move, {8, 5.0f});
    ASSERT_NE(m, nullptr);
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run);
      m->Reset();
      m->Init();
      const float start = Now();
      float heard = -1;
      int plays = 0;
      size_t before = 0;
      while (!m->IsEnd() && Now() - start < 3) {
        if (c.endAfter > 0 && Now() - start >= c.endAfter) {
          m->ForceEnd();
          break;
        }
        m->Update();
        Frame();
        const size_t now = Playing(c.clip).size();
        if (now > before) {
          ++plays;
          if (heard < 0) heard = Now() - start;
        }
        before = now;
      }
      // Past the moment an ended burst would have played.
      for (int i = 0; i < 40; ++i) {
        Frame();
        if (Playing(c.clip).size() > before) ++plays;
        before = Playing(c.clip).size();
      }
      if (c.first < 0) {
        EXPECT_EQ(plays, 0);
      } else {
        EXPECT_EQ(plays, 1);
        EXPECT_NEAR(heard, c.first, 2 * kDt);
      }
      // Let the clip run out before the next run.
      Frames(150);
    }
  }
}

// The ram's sound starts after half a second of its first run phase, loops
// while it runs and rests, and stops with the move's end.
TEST_F(MoveSoundsTest, TheRamsLoopingSoundStartsHalfASecondInAndStopsAtItsEnd) {
  Walker w = MakeWalker(Vector3(), 300);
  auto m = std::make_shared<AIMove1302>(w.entity);
  list.Add(m);
  const float start = Now();
  float heard = -1;
  while (Now() - start < 3.5f) {
    Frame();
    if (heard < 0 && !Playing("Sound/fire_ram2001092").empty()) heard = Now() - start;
  }
  EXPECT_NEAR(heard, 0.5f, 3 * kDt);
  std::vector<engine::AudioSource*> playing = Playing("Sound/fire_ram2001092");
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_TRUE(playing.front()->loop());
  m->ForceEnd();
  Frame();
  EXPECT_TRUE(Playing("Sound/fire_ram2001092").empty());
}

}  // namespace
