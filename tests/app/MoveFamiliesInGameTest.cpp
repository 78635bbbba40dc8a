// The numbered moves of each family started by the monsters of chapter 1's
// layouts in seeded headless auto-pilot runs of the installed game: every
// move an AI of the content names is listed with a layout whose monsters
// start it (the auto-pilot's path move is the hero's own). The moves are the
// game's; the watch only wraps their constructors and reads the AIs' lists.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/LayoutMoveWatch.h"

namespace {

struct Starts {
  const char* move;
  const char* layout;
  int seed = 1;
};

struct Family {
  const char* name;
  std::vector<Starts> starts;
};

// The families, each move with the layout (and seed) of a run that starts it.
const std::vector<Family>& Families() {
  static const std::vector<Family> families{
      {"first-block moves", {{"AIMove1001", "Lv_01_N31"}, {"AIMove1004", "Lv_01_N35"}, {"AIMove1006", "Lv_01_N21"}}},
      {"cell-path chases of the hero",
       {{"AIMove1018", "Lv_01_N23"}, {"AIMove1022", "Lv_01_N18"}, {"AIMove1044", "Lv_01_N13"}}},
      {"moves to a chosen cell", {{"AIMove1034", "Lv_01_N17"}}},
      {"leaps, hops and curve jumps",
       {{"AIMove1013", "Lv_01_N20"}, {"AIMove1035", "Lv_01_N17"}, {"AIMove1045", "Lv_01_N13"}}},
      {"dashes and sprints", {{"AIMove1007", "Lv_01_N18"}}},
      {"sprint and trail variants", {{"AIMove1056", "Lv_01_N17"}}},
      {"glides and bounding hops", {{"AIMove1058", "Lv_01_N11"}, {"AIMove1081", "Lv_01_N14"}}},
      {"body-hit charges and rushes", {{"AIMove1061", "Lv_01_N21", 3}, {"AIMove1077", "Lv_01_N35"}}},
      {"grid-line moves", {{"AIMove1059", "Lv_01_N16"}, {"AIMove1075", "Lv_01_N30"}}},
      {"dives and burrows", {{"AIMove1051", "Lv_01_N25"}, {"AIMove1073", "Lv_01_N14"}}},
      {"near-stopping path chases", {{"AIMove1084", "Lv_01_N15"}, {"AIMove1306", "Lv_01_B07"}}},
      {"straight body-hit charges", {{"AIMove1083", "Lv_01_N16"}, {"AIMove1122", "Lv_01_B11"}}},
      {"sprint chases", {{"AIMove1312", "Lv_01_N15"}, {"AIMove1313", "Lv_01_B05", 2}, {"AIMove1314", "Lv_01_B05"}}},
      {"wall-bouncing runs", {{"AIMove1302", "Lv_01_N16"}}},
      {"the boss circuit, the run beside the hero and the auto-pilot's path",
       {{"AIMove1316", "Lv_01_B06", 2}, {"AIMove3045", "Lv_01_N15"}, {"AIMove3046", "Lv_01_N15"}}},
  };
  return families;
}

}  // namespace

TEST(MoveFamiliesInGameTest, EveryMoveTheContentsAIsNameStartsInARunOfItsLayout) {
  engine::Log::SetConsole(false);
  // One run per layout and seed, shared by the families.
  std::map<std::pair<std::string, int>, layoutwatch::Seen> runs;
  for (const Family& family : Families())
    for (const Starts& s : family.starts) {
      const auto key = std::make_pair(std::string(s.layout), s.seed);
      if (runs.count(key) == 0) runs[key] = layoutwatch::RunLayout(s.layout, 3600, s.seed);
    }
  for (const auto& [key, seen] : runs) {
    SCOPED_TRACE(key.first + " seed " + std::to_string(key.second));
    EXPECT_TRUE(seen.problems.empty()) << seen.problems.front();
    EXPECT_TRUE(seen.moveReports.empty()) << seen.moveReports.front();
  }
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    for (const Starts& s : family.starts) {
      const layoutwatch::Seen& seen = runs.at({s.layout, s.seed});
      EXPECT_TRUE(seen.moves.count(s.move))
          << s.move << " did not start in " << s.layout << "; started: " << layoutwatch::Join(seen.moves);
    }
  }
  engine::Log::SetConsole(true);
}
