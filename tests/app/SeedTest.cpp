// --seed beyond its parsing: two headless runs of the game with one seed
// leave the game's random generator at the same draws, another seed does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"

namespace {

// The next draws after a short headless run of the game with `seed`.
std::vector<int32_t> DrawsAfterARun(const std::string& seed) {
  auto data = TestFolder("seed-test");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--frames", "30", "--seed", seed, "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  int code = app::GameApp(parsed.options).Run();
  EXPECT_EQ(code, 0);
  std::vector<int32_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Zek::link::GameLogic::Random(0, 1'000'000));
  std::filesystem::remove_all(data);
  return draws;
}

TEST(SeedTest, OneSeedGivesTheSameDrawsRunAfterRun) {
  engine::Log::SetConsole(false);
  std::vector<int32_t> first = DrawsAfterARun("42");
  std::vector<int32_t> second = DrawsAfterARun("42");
  std::vector<int32_t> other = DrawsAfterARun("43");
  engine::Log::SetConsole(true);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

}  // namespace
