// The survivor chapter through the real executable: `--mode survivor` plays
// the arena's twenty-six waves to the end, its record counts the waves, a seed
// gives the same record every time, and the command line's rules for --mode.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"

namespace {

struct ArenaRun {
  std::string record;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

ArenaRun Play(uint64_t seed, const std::string& tag, const std::string& content = ROOMFALL_RUNTIME_CONTENT_DIR) {
  const auto data = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" / ("survivor_" + tag);
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  const auto log = data.string() + ".log";
  const std::string command = std::string(ROOMFALL_EXE) + " --headless --autopilot --mode survivor --seed " +
                              std::to_string(seed) + " --content " + content + " --data-dir " + data.string() + " 2>" +
                              log;
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
  }
  ArenaRun run;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) run.record = line;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("[error]") != std::string::npos) run.errors.push_back(line);
    if (line.find("[survivor]") != std::string::npos) run.warnings.push_back(line);
  }
  std::filesystem::remove_all(data);
  std::filesystem::remove(log);
  return run;
}

}  // namespace

// The whole arena, played to its end: the auto-pilot hero either clears the
// twenty-six waves (the fifth, the eighth to the eleventh and every one from
// the twelfth to the twenty-sixth with a boss) or falls to the boss's aimed
// waves of splitting shots, its ring volleys and the soldiers' hit windows,
// which most seeds do; either way it reaches the first boss wave, a boss
// wave it gets past is one whose boss it killed, survivor gold levels it,
// and the plan is played without a report of a missing monster or wave.
TEST(SurvivorRunTest, TheArenaIsPlayedToItsEndAndTheSameSeedPlaysItAlike) {
  const ArenaRun first = Play(1, "a");
  const nlohmann::json record = nlohmann::json::parse(first.record, nullptr, false);
  ASSERT_TRUE(record.is_object()) << first.record;
  const std::string result = record.value("result", "");
  EXPECT_TRUE(result == "cleared" || result == "dead") << first.record;
  if (result == "cleared") {
    EXPECT_EQ(record["waves_cleared"].get<int>(), 26) << first.record;
  }
  EXPECT_GE(record["waves_cleared"].get<int>(), 4) << first.record;
  if (record["waves_cleared"].get<int>() >= 5) {
    EXPECT_TRUE(record["boss_killed"].get<bool>()) << first.record;
  }
  EXPECT_GT(record["kills"].get<int>(), 100) << first.record;
  EXPECT_GT(record["level"].get<int>(), 1) << "survivor gold levels the hero: " << first.record;
  EXPECT_LT(record["frames"].get<int>(), static_cast<int>(app::kAutopilotFrameCap)) << first.record;
  EXPECT_TRUE(first.errors.empty()) << first.errors.size() << " error lines, the first: " << first.errors.front();
  EXPECT_TRUE(first.warnings.empty()) << first.warnings.front();

  EXPECT_EQ(Play(1, "b").record, first.record);
  EXPECT_NE(Play(7, "c").record, first.record);
}

// A plan with holes: wave 1 names a monster that has no template among one
// that has, wave 2 has no monsters at all. Each is said once, naming the
// wave and the id, and the run goes on to its end.
TEST(SurvivorRunTest, APlanWithHolesIsReportedOnceAndTheRunStillEnds) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(ROOMFALL_BINARY_DIR) / "test-tmp" / "survivor_holes";
  fs::remove_all(root);
  fs::create_directories(root / "src");
  std::ofstream(root / "src" / "Stage_Level_Survivor102.csv")
      << "ID,Duration,MonsterCount,InitMonsterCount,SpawnCountIn5s,MaxSpawnCountPerSecond,BossID,DropHpMax,"
         "DropBombMax,DropAgentiaMax,DropBombs,DropAgentias,SupplyDepot,Monsters,Weights,Attributes,MapAttributes,"
         "SpecialEvents\n"
         "2001,5,10,2,4,1,0,0,0,0,,,0,\"3001,9999\",\"50,50\",HPMax% + 0,,\n"
         "2002,5,10,2,4,1,0,0,0,0,,,0,,,HPMax% + 0,,\n"
         "2003,5,10,2,4,1,0,0,0,0,,,0,3001,100,HPMax% + 0,,\n"
         "2004,5,10,2,4,1,0,0,0,0,,,0,3001,100,HPMax% + 0,,\n";
  const fs::path content = root / "content";
  fs::copy(ROOMFALL_RUNTIME_CONTENT_DIR, content, fs::copy_options::recursive);
  const std::string build = std::string(ROOMFALL_TABLES_EXE) + " build " + (root / "src").string() + " " +
                            (content / "Config" / "Binary" / "ExcelData").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);

  const ArenaRun run = Play(1, "holes_run", content.string());
  fs::remove_all(root);
  const nlohmann::json record = nlohmann::json::parse(run.record, nullptr, false);
  ASSERT_TRUE(record.is_object()) << run.record;
  EXPECT_EQ(record.value("result", ""), "cleared") << run.record;
  EXPECT_EQ(record["waves_cleared"].get<int>(), 3) << run.record;
  EXPECT_GT(record["kills"].get<int>(), 0) << "wave 1 went on with its good monster: " << run.record;
  ASSERT_EQ(run.warnings.size(), 2u);
  EXPECT_NE(run.warnings[0].find("wave 1: monster 9999"), std::string::npos) << run.warnings[0];
  EXPECT_NE(run.warnings[1].find("第2章第2波"), std::string::npos) << run.warnings[1];
}

TEST(SurvivorRunTest, OnlySurvivorRecordsCountWaves) {
  app::RunRecord main;
  EXPECT_EQ(main.ToJson().find("waves_cleared"), std::string::npos);
  app::RunRecord survivor;
  survivor.wavesCleared = 3;
  const nlohmann::json parsed = nlohmann::json::parse(survivor.ToJson(), nullptr, false);
  ASSERT_TRUE(parsed.is_object());
  EXPECT_EQ(parsed["waves_cleared"].get<int>(), 3);
}

TEST(SurvivorRunTest, TheCommandLineRulesOfTheMode) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string mode;
  };
  const std::vector<Case> cases = {
      {{"--mode", "survivor"}, true, "survivor"},
      {{"--mode=main"}, true, "main"},
      {{}, true, ""},
      {{"--mode", "arena"}, false, ""},
      {{"--mode"}, false, ""},
      {{"--mode", "crystal"}, true, "crystal"},
      {{"--mode=material"}, true, "material"},
      {{"--mode", "gold"}, true, "gold"},
      {{"--mode", "Gold"}, false, ""},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = app::ParseOptions(c.args);
    EXPECT_EQ(parsed.ok(), c.ok) << (c.args.empty() ? "" : c.args.back()) << ": " << parsed.error;
    if (c.ok) {
      EXPECT_EQ(parsed.options.mode, c.mode);
    }
  }
}
