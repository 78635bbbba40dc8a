// scripts/soak against a small stand-in build folder whose game prints a
// fixed record and loads a rare id only from a given seed on: the further
// runs after the COUNT runs go on while an id the chapter names has not
// loaded, or has loaded but not acted, and stop once it has acted or at
// their limit, their failures count, and the table holds only the COUNT runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The stand-in game: one record line, and an --acted-ids file holding an
// ordinary monster and, from seed RARE_FROM on, the rare boss; with ACT_FROM
// set, a weapon that loads in every run and acts from that seed on; it fails
// with exit 3 on seed FAIL_SEED.
constexpr const char* kGame = R"(#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  case $1 in --seed) seed=$2; shift ;; --acted-ids) acted=$2; shift ;; esac
  shift
done
echo "monster 3001 loaded acted" >"$acted"
if [ "$seed" -ge "${RARE_FROM:-1000000}" ]; then echo "boss 5999 loaded acted" >>"$acted"; fi
if [ -n "${ACT_FROM:-}" ]; then
  if [ "$seed" -ge "$ACT_FROM" ]; then echo "weapon 1999 loaded acted" >>"$acted"; else echo "weapon 1999 loaded" >>"$acted"; fi
fi
echo "seed $seed" >>"$PLAYED"
if [ "$seed" = "${FAIL_SEED:-0}" ]; then exit 3; fi
echo '{"rooms_cleared":2,"kills":3,"boss_killed":false,"level":2,"gold":5,"result":"dead","frames":60,"simulated_seconds":1.000}'
)";
// The stand-in room tool: the chapter names the monster and the rare boss,
// with ACT_FROM set the weapon, and with NEVER set an id no run loads.
constexpr const char* kMaps = R"(#!/usr/bin/env bash
printf 'monster 3001\nboss 5999\n'
if [ -n "${NEVER:-}" ]; then echo "skill 7777"; fi
if [ -n "${ACT_FROM:-}" ]; then echo "weapon 1999"; fi
)";

struct Soak {
  int code = -1;
  std::string out;
  int played = 0;
};

Soak RunSoak(const std::filesystem::path& build, const std::string& env) {
  const std::filesystem::path played = build / "played.txt";
  std::filesystem::remove(played);
  std::ofstream(played).close();
  const std::string command = "cd " + std::string(ROOMFALL_SOURCE_DIR) + " && SOAK_JOBS=1 PLAYED=" + played.string() +
                              " " + env + " bash scripts/soak 4 " + build.string() + " 1 2>&1";
  Soak r;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(played);
  for (std::string line; std::getline(in, line);) ++r.played;
  return r;
}

void WriteProgram(const std::filesystem::path& file, const char* text) {
  std::ofstream(file) << text;
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST(SoakScriptTest, FurtherRunsPlayWhileANamedIdIsMissingAndTheTableHoldsTheCountRuns) {
  const auto build = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" / "soak-script";
  std::filesystem::remove_all(build);
  std::filesystem::create_directories(build / "bin");
  std::filesystem::create_directories(build / "content");
  WriteProgram(build / "bin" / "roomfall", kGame);
  WriteProgram(build / "bin" / "roomfall-maps", kMaps);

  struct Case {
    const char* what;
    std::string env;
    int code;
    int played;
    std::string shows;
  };
  const Case cases[] = {
      {"the rare boss comes at seed 7: one further pair for seeds 5 and 6, one for 7 and 8", "RARE_FROM=7", 0, 8,
       "chapter 1: 4 further runs for its missing ids"},
      {"every named id loaded in the COUNT runs: no further run", "RARE_FROM=1", 0, 4, "every named id loaded"},
      {"an id that never loads: the further runs stop at their limit and it is listed",
       "RARE_FROM=1 NEVER=1 SOAK_MORE_RUNS=5", 0, 9, "skill: 7777"},
      {"a weapon that loads in every run acts first at seed 7: two further pairs", "RARE_FROM=1 ACT_FROM=7", 0, 8,
       "chapter 1: 4 further runs for its missing ids"},
      {"a weapon that never acts: the further runs stop at their limit and it is listed",
       "RARE_FROM=1 ACT_FROM=1000 SOAK_MORE_RUNS=2", 0, 6, "loaded but never acted (1):\n    weapon: 1999"},
      {"a further run that fails is named and fails the soak", "RARE_FROM=7 FAIL_SEED=6", 1, 8,
       "seed 6 (chapter 1, further run): FAILED (exit 3)"},
  };
  for (const Case& c : cases) {
    const Soak r = RunSoak(build, c.env);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.out;
    EXPECT_EQ(r.played, c.played) << c.what << "\n" << r.out;
    EXPECT_NE(r.out.find(c.shows), std::string::npos) << c.what << "\n" << r.out;
    // The table's row: the four COUNT runs, none of the further ones.
    EXPECT_NE(r.out.find("\n1            4     0        0%          2.0         2.0           1.0s"), std::string::npos)
        << c.what << "\n"
        << r.out;
  }
  std::filesystem::remove_all(build);
}

}  // namespace
