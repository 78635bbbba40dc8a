// The dungeons through the real executable: `--mode gold|crystal|material`
// plays each one to its end and prints its record; the gold dungeon's bonus
// reaches the save once, whether the run is whole, closed halfway or played
// with a dungeon or reward row missing.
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

#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

struct DungeonPlayed {
  nlohmann::json record;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  // Log lines that contain `part`.
  int Lines(const std::string& part) const {
    int n = 0;
    for (const std::string& line : log) n += line.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> log;
};

class DungeonRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
            ("dungeon_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  DungeonPlayed Play(const std::string& args, const std::string& folder = "data",
                     const std::string& content = ROOMFALL_RUNTIME_CONTENT_DIR) const {
    const fs::path data = root_ / folder;
    fs::create_directories(data);
    const std::string log = (root_ / (folder + ".log")).string();
    const std::string command = std::string(ROOMFALL_EXE) + " --headless --autopilot " + args + " --content " +
                                content + " --data-dir " + data.string() + " 2>" + log;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      std::array<char, 4096> buffer{};
      for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
      pclose(pipe);
    }
    DungeonPlayed run;
    std::istringstream lines(out);
    std::string last;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) last = line;
    run.record = nlohmann::json::parse(last, nullptr, false);
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      run.log.push_back(line);
      if (line.find("[error]") != std::string::npos) run.errors.push_back(line);
      if (line.find("[warning]") != std::string::npos) run.warnings.push_back(line);
    }
    return run;
  }

  int64_t Gold(const std::string& folder = "data") const { return UserInfo(folder, "Gold"); }
  // The save's crystals (the scripts keep them in the resource counter).
  int64_t Crystals(const std::string& folder = "data") const { return UserInfo(folder, "Resource"); }
  // How many of item `id` the save's bag holds, over its entries.
  int64_t Items(const std::string& folder, int32_t id) const {
    const SaveFiles::ReadResult r = SaveFiles::ReadXmlFile(root_ / folder / "Save" / "localequip.txt");
    if (r.outcome != SaveFiles::ReadOutcome::Record) return 0;
    int64_t count = 0;
    std::vector<const nlohmann::json*> open{&r.record};
    while (!open.empty()) {
      const nlohmann::json* j = open.back();
      open.pop_back();
      if (j->is_object() && j->value("EquipID", 0) == id) count += j->value("Count", int64_t{0});
      if (j->is_structured())
        for (const nlohmann::json& child : *j) open.push_back(&child);
    }
    return count;
  }
  int64_t UserInfo(const std::string& folder, const char* field) const {
    const SaveFiles::ReadResult r = SaveFiles::ReadXmlFile(root_ / folder / "Save" / "localsave.txt");
    if (r.outcome != SaveFiles::ReadOutcome::Record) return -1;
    return r.record["userInfo"].value(field, int64_t{-1});
  }

  // A copy of the content whose table `file` holds `rows` (its header first).
  std::string ContentWith(const std::string& file, const std::string& rows) const {
    fs::create_directories(root_ / "src");
    std::ofstream(root_ / "src" / file) << rows;
    const fs::path content = root_ / "content";
    fs::copy(ROOMFALL_RUNTIME_CONTENT_DIR, content, fs::copy_options::recursive);
    const std::string build = std::string(ROOMFALL_TABLES_EXE) + " build " + (root_ / "src").string() + " " +
                              (content / "Config" / "Binary" / "ExcelData").string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(build.c_str()), 0);
    return content.string();
  }

  fs::path root_;
};

// The gold dungeon at difficulty 1: one 70 s wave, the end 5.3 s after its
// time with the reward row's 500 gold; the save gets the run's gold once.
// The skill choice offered before the wave holds the game paused a while.
TEST_F(DungeonRun, TheGoldDungeonEndsAfterItsWaveAndItsBonusReachesTheSave) {
  Play("--mode gold --seed 1 --frames 1");
  const int64_t before = Gold();
  ASSERT_GE(before, 0);
  const DungeonPlayed run = Play("--mode gold --seed 1");
  ASSERT_TRUE(run.record.is_object());
  EXPECT_EQ(run.record.value("result", ""), "cleared") << run.record.dump();
  EXPECT_EQ(run.record["waves_cleared"].get<int>(), 1);
  EXPECT_GT(run.record["kills"].get<int>(), 0);
  EXPECT_GE(run.record["gold"].get<int64_t>(), 500);
  // 5.3 s after the wave's time of battle clock, which stands still while
  // the skill choice offered at the start is open.
  EXPECT_GE(run.record["simulated_seconds"].get<double>(), 75.3 - 0.05) << run.record.dump();
  EXPECT_LT(run.record["simulated_seconds"].get<double>(), 75.3 + 15) << run.record.dump();
  EXPECT_EQ(Gold(), before + run.record["gold"].get<int64_t>());
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
  // The same seed in a new folder gives the same record.
  Play("--mode gold --seed 1 --frames 1", "other");
  const DungeonPlayed replay = Play("--mode gold --seed 1", "other");
  EXPECT_EQ(replay.record, run.record);
}

// Closed halfway, the run grants nothing; the next start plays the wave again
// and grants its bonus once.
TEST_F(DungeonRun, AGoldRunClosedHalfwayGrantsNothingAndTheNextOneGrantsOnce) {
  Play("--mode gold --seed 1 --frames 1");
  const int64_t before = Gold();
  const DungeonPlayed closed = Play("--mode gold --seed 1 --frames 2000");
  EXPECT_EQ(closed.record.value("result", ""), "timeout") << closed.record.dump();
  EXPECT_EQ(Gold(), before);
  const DungeonPlayed whole = Play("--mode gold --seed 1");
  EXPECT_EQ(whole.record.value("result", ""), "cleared") << whole.record.dump();
  const int64_t gold = whole.record["gold"].get<int64_t>();
  EXPECT_GE(gold, 500);
  EXPECT_LT(gold, 1000) << "the bonus comes once";
  EXPECT_EQ(Gold(), before + gold);
}

TEST_F(DungeonRun, MissingDungeonOrRewardRowsAreReportedOnceAndTheRunStillEnds) {
  struct Case {
    std::string file, rows;
    bool bonus;
  };
  const std::vector<Case> cases = {
      // No wave for difficulty 1: nothing to play, no bonus.
      {"Stage_Level_GoldDungeon.csv",
       "ID,Type,Notes,Difficult,Duration,SpawnG,GoldAddition,Monsters,Weights,Attributes\n"
       "102,3,gold 2,2,80,5,0,3001,100,HPMax% + 40\n",
       false},
      // The wave is played; the reward row is missing.
      {"Stage_SecretWorld.csv",
       "Level,WorldType,Unlock,RewardBase,RewardAdd,OutputRate,Times,Raid,Boss,Expected,VipReward,VipSpeed\n"
       "102,1,0,1000,0,1.1,3,0,,,0,1\n",
       false},
  };
  for (const Case& c : cases) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    const std::string content = ContentWith(c.file, c.rows);
    Play("--mode gold --seed 1 --frames 1", "data", content);
    const int64_t before = Gold();
    const DungeonPlayed run = Play("--mode gold --seed 1", "data", content);
    ASSERT_TRUE(run.record.is_object()) << c.file;
    EXPECT_EQ(run.record.value("result", ""), "cleared") << c.file << " " << run.record.dump();
    ASSERT_EQ(run.errors.size(), 1u) << c.file;
    EXPECT_NE(run.errors[0].find("未找到id为101的表格数据"), std::string::npos) << run.errors[0];
    EXPECT_LT(run.record["gold"].get<int64_t>(), 500) << c.file << ": no bonus";
    EXPECT_EQ(Gold(), before + run.record["gold"].get<int64_t>()) << c.file;
  }
}

// The crystal dungeon plays its drawn plan to the end and the crystals its
// elites drop reach the save once the run is finished; a run closed halfway
// grants none. The material dungeon's hero takes the skill choices before the
// first wave and after the fifth, and plays past the sixth.
TEST_F(DungeonRun, TheCrystalAndMaterialDungeonsPlayToTheirEndAndTheCrystalsReachTheSave) {
  Play("--mode crystal --seed 1 --frames 1", "crystal");
  const int64_t before = Crystals("crystal");
  ASSERT_EQ(before, 0);
  const DungeonPlayed closed = Play("--mode crystal --seed 1 --frames 3000", "crystal");
  EXPECT_EQ(closed.record.value("result", ""), "timeout") << closed.record.dump();
  EXPECT_EQ(Crystals("crystal"), before) << "a closed run grants nothing";
  const DungeonPlayed crystal = Play("--mode crystal --seed 1", "crystal");
  ASSERT_TRUE(crystal.record.is_object());
  EXPECT_EQ(crystal.record.value("result", ""), "cleared") << crystal.record.dump();
  EXPECT_GE(crystal.record["waves_cleared"].get<int>(), 1);
  EXPECT_TRUE(crystal.errors.empty()) << crystal.errors.front();
  const int64_t gained = Crystals("crystal") - before;
  EXPECT_GT(gained, 0) << "the elites' crystals reach the save";
  // The next run starts afresh: the finished one is not granted again.
  Play("--mode crystal --seed 1 --frames 1", "crystal");
  EXPECT_EQ(Crystals("crystal"), before + gained);

  // The scripts say each skill choice they show: five before the first wave
  // and five after the fifth, which the sixth waits for. The run ends after
  // the tenth wave's boss, and its reward row's two bow scrolls reach the
  // save's bag once: the next start grants nothing more.
  constexpr int32_t kScroll = 30101;
  Play("--mode material --seed 1 --frames 1", "material");
  const int64_t scrolls = Items("material", kScroll);
  const DungeonPlayed material = Play("--mode material --seed 1 --verbose", "material");
  ASSERT_TRUE(material.record.is_object());
  EXPECT_EQ(material.record.value("result", ""), "cleared") << material.record.dump();
  EXPECT_EQ(material.record["waves_cleared"].get<int>(), 10) << material.record.dump();
  EXPECT_TRUE(material.record["boss_killed"].get<bool>()) << material.record.dump();
  EXPECT_EQ(material.Lines("[script] skill choice"), 10) << material.record.dump();
  EXPECT_TRUE(material.errors.empty()) << material.errors.front();
  EXPECT_EQ(Items("material", kScroll), scrolls + 2);
  Play("--mode material --seed 1 --frames 1", "material");
  EXPECT_EQ(Items("material", kScroll), scrolls + 2) << "the finished run is granted once";
}

// Difficulty 1 of the material dungeon is won on other seeds as well, each
// run granting its reward once.
TEST_F(DungeonRun, TheMaterialDungeonIsWonOnEverySeedTried) {
  for (const char* seed : {"2", "3"}) {
    const DungeonPlayed run = Play(std::string("--mode material --seed ") + seed, std::string("seed") + seed);
    ASSERT_TRUE(run.record.is_object()) << seed;
    EXPECT_EQ(run.record.value("result", ""), "cleared") << seed << " " << run.record.dump();
    EXPECT_EQ(Items(std::string("seed") + seed, 30101), 2) << seed;
  }
}

}  // namespace
