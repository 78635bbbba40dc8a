// The headless auto-pilot run of chapter 1 through the real executable: the
// run record is the last line and one JSON object, a seed gives the same
// record every time, kills pay experience and gold, a whole run ends with
// the boss beaten, chapter 3's event windows answered, and the command
// line's rules for --autopilot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"

namespace {

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

std::string LastLine(const std::string& text) {
  std::istringstream in(text);
  std::string last;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) last = line;
  return last;
}

// The record of one auto-pilot run on a fresh data folder, `extra` after the
// usual options; the run's error lines go to `errors` when it is given, and
// its log lines holding `logPart` to `logLines`.
std::string Record(uint64_t seed, int frames, const std::string& tag, std::vector<std::string>* errors = nullptr,
                   const std::string& extra = "", const std::string& logPart = "",
                   std::vector<std::string>* logLines = nullptr) {
  const auto data = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" / ("autopilot_" + tag);
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  const auto log = data.string() + ".log";
  const std::string out =
      RunCommand(std::string(ROOMFALL_EXE) + " --headless --autopilot --seed " + std::to_string(seed) + " --frames " +
                 std::to_string(frames) + " --data-dir " + data.string() + " " + extra + " 2>" + log);
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (errors != nullptr && line.find("[error]") != std::string::npos) errors->push_back(line);
    if (logLines != nullptr && line.find(logPart) != std::string::npos) logLines->push_back(line);
  }
  std::filesystem::remove_all(data);
  std::filesystem::remove(log);
  return LastLine(out);
}

TEST(AutoPilotRunTest, TheRecordIsTheLastLineAndOneJsonObject) {
  const std::string line = Record(7, 600, "shape");
  const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(record.is_object()) << line;
  for (const char* key : {"rooms_cleared", "kills", "level", "gold", "frames", "simulated_seconds"})
    EXPECT_TRUE(record[key].is_number()) << key << " in " << line;
  EXPECT_TRUE(record["boss_killed"].is_boolean()) << line;
  const std::string result = record.value("result", "");
  EXPECT_TRUE(result == "cleared" || result == "dead" || result == "timeout") << line;
  EXPECT_LE(record["frames"].get<int>(), 600);
  EXPECT_GE(record["level"].get<int>(), 1) << "the hero stands in the battle: " << line;
  if (result == "timeout") {
    EXPECT_EQ(record["frames"].get<int>(), 600);
  }
}

TEST(AutoPilotRunTest, ASeedGivesTheSameRecordEveryTimeAndAnotherSeedAnother) {
  std::set<std::string> records;
  // The pilot starts afresh in every room, so the first rooms of two seeds
  // can play alike; whole runs take the seeds apart.
  for (uint64_t seed : {1u, 2u, 3u}) {
    const std::string first = Record(seed, static_cast<int>(app::kAutopilotFrameCap), "a" + std::to_string(seed));
    const std::string second = Record(seed, static_cast<int>(app::kAutopilotFrameCap), "b" + std::to_string(seed));
    ASSERT_FALSE(first.empty()) << seed;
    EXPECT_EQ(first, second) << "seed " << seed;
    records.insert(first);
  }
  EXPECT_EQ(records.size(), 3u) << "three seeds, three different runs";
}

// Kills pay: the drops of the first rooms fly to the hero once each room
// is cleared, their experience lifts the hero's level (through the skill
// choice the pilot answers) and their gold reaches the run's record.
TEST(AutoPilotRunTest, KillsGiveTheHeroExperienceAndGold) {
  const std::string line = Record(1, 2400, "pay");
  const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(record.is_object()) << line;
  ASSERT_GT(record["kills"].get<int>(), 0) << line;
  EXPECT_GT(record["level"].get<int>(), 1) << line;
  EXPECT_GT(record["gold"].get<int>(), 0) << line;
}

// The whole chapter: its fifteen rooms, the last of them the boss room,
// whose boss dies before the run ends at that room's door; nothing the run
// asks of the content or the wiring is missing on the way.
TEST(AutoPilotRunTest, AWholeRunEndsAtTheBossRoomsDoorWithTheBossBeaten) {
  std::vector<std::string> errors;
  const std::string line = Record(1, static_cast<int>(app::kAutopilotFrameCap), "boss", &errors);
  const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(record.is_object()) << line;
  EXPECT_EQ(record.value("result", ""), "cleared") << line;
  EXPECT_EQ(record["rooms_cleared"].get<int>(), 15) << line;
  EXPECT_TRUE(record["boss_killed"].get<bool>()) << line;
  EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
}

// Which reel of a skill choice the pilot taps: the next step of a family it
// holds wins; otherwise the reel turns with the seed and the choice's number,
// so that seeded runs build different heroes; empty reels are passed over.
TEST(AutoPilotRunTest, ThePilotsSkillPickFollowsHeldFamiliesThenTheSeed) {
  struct Case {
    const char* what;
    std::array<int32_t, 3> offers;
    std::array<int32_t, 3> families;
    std::set<int32_t> held;
    uint64_t seed;
    int32_t choice;
    int32_t reel;
  };
  const Case cases[] = {
      {"seed 0, first choice", {1007, 1008, 1009}, {0, 0, 0}, {}, 0, 0, 0},
      {"seed 0, second choice", {1007, 1008, 1009}, {0, 0, 0}, {}, 0, 1, 1},
      {"seed 1, second choice", {1007, 1008, 1009}, {0, 0, 0}, {}, 1, 1, 2},
      {"seed 2, second choice", {1007, 1008, 1009}, {0, 0, 0}, {}, 2, 1, 0},
      {"a large seed", {1007, 1008, 1009}, {0, 0, 0}, {}, UINT64_MAX, 0, 0},
      {"a family not held is not preferred", {1007, 1013, 1009}, {0, 2, 0}, {1}, 0, 0, 0},
      {"the held family's next step", {1007, 1003, 1009}, {0, 1, 0}, {1}, 0, 0, 1},
      {"the first of two held families", {1014, 1003, 1009}, {2, 1, 0}, {1, 2}, 2, 0, 0},
      {"an empty reel passes to the next", {1007, 0, 1009}, {0, 0, 0}, {}, 1, 0, 2},
      {"past the last reel to the first", {1007, 0, 0}, {0, 0, 0}, {}, 2, 0, 0},
      {"no skill on any reel", {0, 0, 0}, {0, 0, 0}, {}, 0, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::AutoPilotRun::OfferToTake(c.offers, c.families, c.held, c.seed, c.choice), c.reel) << c.what;
}

// The rare pick: the skill of the least draw weight that the hero does not
// hold yet; a tie, and an offer every reel of which the hero holds, turn
// with the seed and the choice as the family pick does; a skill outside the
// pool (weight 0) comes after every pool skill.
TEST(AutoPilotRunTest, TheRarePickTakesTheSeldomestSkillNotHeldYet) {
  struct Case {
    const char* what;
    std::array<int32_t, 3> offers;
    std::array<int32_t, 3> weights;
    std::set<int32_t> held;
    uint64_t seed;
    int32_t choice;
    int32_t reel;
  };
  const Case cases[] = {
      {"the least weight", {1001, 1002, 1003}, {40, 20, 25}, {}, 0, 0, 1},
      {"a held skill is passed over however rare", {1001, 1002, 1003}, {40, 20, 25}, {1002}, 0, 0, 2},
      {"a tie turns with the seed", {1001, 1002, 1003}, {25, 25, 25}, {}, 1, 0, 1},
      {"a tie turns with the choice", {1001, 1002, 1003}, {25, 25, 25}, {}, 1, 1, 2},
      {"a tie among the rarest only", {1001, 1002, 1003}, {20, 40, 20}, {}, 1, 0, 2},
      {"a skill outside the pool comes last", {1001, 1002, 1003}, {0, 60, 0}, {}, 0, 0, 1},
      {"every skill held: the turn's reel", {1001, 1002, 1003}, {20, 40, 60}, {1001, 1002, 1003}, 2, 0, 2},
      {"an empty reel passes to the next", {1001, 0, 1003}, {40, 0, 60}, {1001}, 1, 0, 2},
      {"no skill on any reel", {0, 0, 0}, {0, 0, 0}, {}, 0, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::AutoPilotRun::RareOfferToTake(c.offers, c.weights, c.held, c.seed, c.choice), c.reel) << c.what;
}

// The pilot's style by seed: the close and kiting seeds of the runs of six
// seeds keep their styles where the far style takes its own seeds, so every
// seed whose record the project keeps plays as before (a style that changed
// under a seed would change its whole run).
TEST(AutoPilotRunTest, EachSeedPlaysOneStyleAndTheFarStyleTakesSeedsNineToElevenOfTwelve) {
  using Style = app::AutoPilotRun::Style;
  const Style close = Style::Close, kite = Style::Kite, far = Style::Far;
  const std::array<Style, 24> expected = {close, close, close, kite, kite, kite, close, close, close, far, far, far,
                                          close, close, close, kite, kite, kite, close, close, close, far, far, far};
  for (uint64_t seed = 0; seed < expected.size(); ++seed)
    EXPECT_EQ(app::AutoPilotRun::StyleFor(seed), expected[seed]) << "seed " << seed;
  // Seeds whose records are kept: the close seeds 1, 7 and 265, the kiting
  // seeds 3, 4 and 5; a large seed turns like a small one.
  for (uint64_t seed : {1, 7, 265}) EXPECT_EQ(app::AutoPilotRun::StyleFor(seed), close) << seed;
  for (uint64_t seed : {3, 4, 5}) EXPECT_EQ(app::AutoPilotRun::StyleFor(seed), kite) << seed;
  EXPECT_EQ(app::AutoPilotRun::StyleFor(UINT64_MAX), app::AutoPilotRun::StyleFor(UINT64_MAX % 12));
}

// Chapter 3's event rooms, reached from its content: the pilot answers the
// angel, the demon and the first-gold wheel on the way, and a seed plays the
// chapter alike twice, those answers included.
TEST(AutoPilotRunTest, ChapterThreesEventWindowsAreAnsweredAndTheSeedPlaysItAlike) {
  std::vector<std::string> first, second;
  const std::string a =
      Record(1, static_cast<int>(app::kAutopilotFrameCap), "ch3a", nullptr, "--chapter 3 --verbose", "pilot:", &first);
  const std::string b =
      Record(1, static_cast<int>(app::kAutopilotFrameCap), "ch3b", nullptr, "--chapter 3 --verbose", "pilot:", &second);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_EQ(first, second) << "the same answers in the same order";
  for (const char* answer : {"pilot: the angel's", "pilot: the demon", "pilot: the first-gold wheel spins"}) {
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [answer](const std::string& line) {
      return line.find(answer) != std::string::npos;
    })) << answer;
  }
}

// Chapter 3's boss room draws the bomber 5004 as well as the dasher, and
// its longer fight there comes to the bomber's late burst; the angel offers the
// first family's fourth step among its skills. Seed 14 meets both on a
// fresh save, and the run's record of used ids shows them act.
TEST(AutoPilotRunTest, ChapterThreesBossPoolAndAngelBringTheirRareIdsIntoPlay) {
  const auto acted = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" / "autopilot_ch3_rare_acted.txt";
  std::filesystem::remove(acted);
  const std::string record = Record(14, static_cast<int>(app::kAutopilotFrameCap), "ch3rare", nullptr,
                                    "--chapter 3 --acted-ids " + acted.string());
  ASSERT_NE(record.find("\"result\":\"cleared\""), std::string::npos) << record;
  std::set<std::string> lines;
  std::ifstream in(acted);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  for (const char* line :
       {"boss 5004 loaded acted", "weapon 1207 loaded acted", "bullet 1207 loaded acted", "skill 1005 loaded acted"})
    EXPECT_EQ(lines.count(line), 1u) << line;
  std::filesystem::remove(acted);
}

TEST(AutoPilotRunTest, TheCommandLineRulesOfTheAutoPilot) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::optional<int64_t> frames;
  };
  const Case cases[] = {
      {{"--headless", "--autopilot"}, true, app::kAutopilotFrameCap},
      {{"--autopilot", "--frames", "120"}, true, 120},
      {{"--autopilot", "--demo", "hero"}, false, std::nullopt},
      {{"--autopilot=1"}, false, std::nullopt},
      {{"--headless"}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = app::ParseOptions(c.args);
    EXPECT_EQ(parsed.ok(), c.ok) << c.args.back() << ": " << parsed.error;
    if (c.ok) {
      EXPECT_EQ(parsed.options.frames, c.frames) << c.args.back();
    }
  }
}

}  // namespace
