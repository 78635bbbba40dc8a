// The challenges through the real executable: `--mode challenge --challenge
// ID` plays each challenge of the content pack to its end and prints its
// record with the goal reached or failed; a reached goal of the ladder's
// current challenge moves the ladder on and pays the reward, a seed gives the
// same record every time, and an id that is no challenge is refused with one
// line naming it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

struct Played {
  nlohmann::json record;
  int exitCode = -1;
  std::string log;
};

class ChallengeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
            ("challenge_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  Played Play(const std::string& args, const std::string& folder) const {
    const fs::path data = root_ / folder;
    fs::create_directories(data);
    const std::string log = (root_ / (folder + ".log")).string();
    const std::string command = std::string(ROOMFALL_EXE) + " --headless --autopilot " + args + " --content " +
                                ROOMFALL_RUNTIME_CONTENT_DIR + " --data-dir " + data.string() + " 2>" + log;
    std::string out;
    Played run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      std::array<char, 4096> buffer{};
      for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
      const int status = pclose(pipe);
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::istringstream lines(out);
    std::string last;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) last = line;
    run.record = nlohmann::json::parse(last, nullptr, false);
    std::ifstream in(log);
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
  }

  nlohmann::json Save(const std::string& folder) const {
    const SaveFiles::ReadResult r = SaveFiles::ReadXmlFile(root_ / folder / "Save" / "localsave.txt");
    return r.outcome == SaveFiles::ReadOutcome::Record ? r.record : nlohmann::json();
  }

  fs::path root_;
};

TEST_F(ChallengeRun, EveryChallengeOfTheContentPlaysToItsGoal) {
  for (int id = 2101; id <= 2108; ++id) {
    const std::string folder = "c" + std::to_string(id);
    const Played run = Play("--mode challenge --challenge " + std::to_string(id) + " --seed 1", folder);
    SCOPED_TRACE(id);
    ASSERT_TRUE(run.record.is_object()) << run.log;
    EXPECT_EQ(run.record.value("challenge", 0), id);
    const std::string goal = run.record.value("goal", "");
    EXPECT_TRUE(goal == "reached" || goal == "failed") << run.record.dump();
    EXPECT_NE(run.record.value("result", ""), "timeout") << run.record.dump();
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // Only the ladder's current challenge (the first, on a new player)
    // moves the ladder on when its goal is reached.
    const nlohmann::json save = Save(folder);
    const int ladder = save["mChallengeData"].value("ChallengeID", 0);
    EXPECT_EQ(ladder, id == 2101 && goal == "reached" ? 2102 : 2101) << run.record.dump();
  }
}

TEST_F(ChallengeRun, TheFirstChallengeIsReachedTheSameWayEveryTimeAndPaysOnce) {
  const Played first = Play("--mode challenge --challenge 2101 --seed 1", "a");
  const Played again = Play("--mode challenge --challenge 2101 --seed 1", "b");
  ASSERT_TRUE(first.record.is_object()) << first.log;
  EXPECT_EQ(first.record.value("goal", ""), "reached") << first.record.dump();
  EXPECT_EQ(first.record.value("result", ""), "cleared");
  EXPECT_EQ(first.record.dump(), again.record.dump());
  // The challenge's 500 reach the save on top of what a plain run of the
  // chapter leaves there beyond its own gold.
  const Played plain = Play("--seed 1", "plain");
  const int64_t plainExtra = Save("plain")["userInfo"].value("Gold", int64_t{0}) - plain.record.value("gold", 0);
  const nlohmann::json save = Save("a");
  EXPECT_EQ(save["mChallengeData"].value("ChallengeID", 0), 2102);
  EXPECT_EQ(save["userInfo"].value("Gold", int64_t{0}) - first.record.value("gold", 0), plainExtra + 500);
}

TEST_F(ChallengeRun, TheMatchPlaysItsTimeOutTheSameWayEveryTime) {
  const Played first = Play("--mode challenge --challenge 2108 --seed 3", "a");
  const Played again = Play("--mode challenge --challenge 2108 --seed 3", "b");
  ASSERT_TRUE(first.record.is_object()) << first.log;
  EXPECT_EQ(first.record.value("challenge", 0), 2108);
  const std::string goal = first.record.value("goal", "");
  EXPECT_TRUE(goal == "reached" || goal == "failed") << first.record.dump();
  EXPECT_NE(first.record.value("result", ""), "timeout") << first.record.dump();
  // The match is decided by its 45 s clock, not by its rooms.
  EXPECT_GE(first.record.value("simulated_seconds", 0.0), 45.0) << first.record.dump();
  EXPECT_EQ(first.record.dump(), again.record.dump());
  EXPECT_EQ(first.log.find("GameOverMatchDefenceTime' is missing"), std::string::npos) << first.log;
}

TEST_F(ChallengeRun, AnIdThatIsNoChallengeIsRefusedWithOneLineNamingIt) {
  for (const char* id : {"9999", "1001"}) {
    const Played run = Play(std::string("--mode challenge --challenge ") + id + " --seed 1", std::string("x") + id);
    EXPECT_NE(run.exitCode, 0) << id;
    EXPECT_NE(run.log.find(std::string("challenge ") + id + " is no challenge of the content"), std::string::npos)
        << run.log;
    EXPECT_FALSE(run.record.is_object()) << run.record.dump();
  }
  // The command line's own rules.
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  for (const Case& c : {Case{{"--mode", "challenge"}, "--mode challenge and --challenge ID go together"},
                        Case{{"--challenge", "2101"}, "--mode challenge and --challenge ID go together"},
                        Case{{"--mode", "challenge", "--challenge", "abc"}, "--challenge needs a challenge id"},
                        Case{{"--mode", "challenge", "--challenge", "0"}, "--challenge needs a challenge id"}}) {
    const app::ParseResult r = app::ParseOptions(c.args);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  const app::ParseResult ok = app::ParseOptions({"--mode", "challenge", "--challenge", "2103"});
  EXPECT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.options.challenge, 2103);
}

}  // namespace
