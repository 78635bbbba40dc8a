// CensusRuns: the fixed, seeded set of runs the reach census plays, read
// from the content as the game reads it: for every chapter of the chapter
// list a first and a later play (the later one on the first one's save) in
// each of the auto-pilot's three styles, one run of every side mode, one of
// every challenge of the activity table, and the hub tour, which opens every
// window a player can open from the hub (on the save of the first chapter's
// close pair); besides, a few first plays of chapters whose pilot takes the
// rarest level-up skills offered, at seeds that meet what the rest miss.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace roomfall::census {

struct CensusRun {
  std::string name;
  // Runs of one folder play in order on one data folder.
  std::string folder;
  int seed = 1;
  // The game's arguments besides --headless, --seed, --data-dir and --acted-ids.
  std::vector<std::string> args;
};

class CensusRuns {
 public:
  // The side modes a run can play (`--mode`), besides chapters and challenges.
  static const std::vector<std::string>& SideModes();

  // The set over the assembled content root; empty, with the cause in
  // `problem`, when the content lists no chapter.
  static std::vector<CensusRun> FromContent(const std::filesystem::path& contentRoot, std::string* problem);

  // One line per run: "NAME FOLDER SEED ARGS...".
  static std::string Text(const std::vector<CensusRun>& runs);
};

}  // namespace roomfall::census
