// CensusRuns: the census's runs, from the chapter list and the challenges
// of the content.
#include "CensusRuns.h"

#include <iterator>

#include "platform/core/Engine.h"
#include "platform/res/Resources.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "tables/generated/Stage_Level_activity.h"

namespace roomfall::census {

namespace {

// The auto-pilot's style of play turns with the seed in rounds of twelve:
// close from 0, kiting from 3, far from 9 (and close again from 6). Each
// chapter plays a pair of runs in each style, a first play and a later one
// on its save, from the chapter's own round of seeds.
constexpr int kSeedRound = 12;
constexpr int kStyleSeeds[] = {1, 4, 10};
constexpr const char* kStyleNames[] = {"close", "kiting", "far"};

// Runs whose pilot takes the rarest level-up skill offered that it does not
// hold yet (--pilot-skills rare), each a first play of its chapter, at seeds
// chosen from a wider sweep because they meet bosses and take skills that
// the pairs above do not.
struct RarePickRun {
  int chapter;
  int seed;
};
constexpr RarePickRun kRarePickRuns[] = {
    {1, 1003}, {1, 1004}, {1, 1008}, {1, 1009}, {1, 1012}, {1, 1016}, {1, 1017}, {1, 1020}, {1, 1027}, {1, 1028},
    {1, 1032}, {1, 1033}, {1, 1037}, {1, 1038}, {1, 1039}, {1, 1041}, {3, 1003}, {3, 1007}, {3, 1008}, {3, 1028},
    {3, 1035}, {4, 1016}, {4, 1019}, {4, 1045}, {5, 1008}, {6, 1002}, {6, 1004}, {6, 1006}, {6, 1008}, {6, 1010},
    {6, 1011}, {6, 1016}, {6, 1023}, {6, 1024}, {6, 1029}, {6, 1039}, {6, 1044}, {7, 1008}, {7, 1015}, {7, 1019},
    {7, 1023}, {7, 1046}, {8, 1009}, {8, 1011}, {8, 1022}, {8, 1032}, {8, 1040}, {8, 1044},
};

}  // namespace

const std::vector<std::string>& CensusRuns::SideModes() {
  static const std::vector<std::string> modes = {"survivor", "wave",    "crystal", "material",
                                                 "gold",     "parkour", "chest",   "cellar"};
  return modes;
}

std::vector<CensusRun> CensusRuns::FromContent(const std::filesystem::path& contentRoot, std::string* problem) {
  engine::Engine::Instance().Reset();
  engine::Resources::Clear();
  engine::Resources::SetContentRoot(contentRoot);
  TableTool::TableSource::SetContentRoot(contentRoot.string());
  TableTool::StageTables::Reset();
  TableTool::StageTables& stage = TableTool::StageTables::Instance();
  stage.Chapters().Init();
  stage.Activities().Init();

  std::vector<CensusRun> runs;
  for (int chapter = 1; stage.Chapters().GetBeanByChapter(chapter) != nullptr; ++chapter) {
    const std::vector<std::string> args = {"--autopilot", "--chapter", std::to_string(chapter)};
    for (std::size_t style = 0; style < std::size(kStyleSeeds); ++style) {
      const std::string folder = "chapter-" + std::to_string(chapter) + "-" + kStyleNames[style];
      const int seed = chapter * kSeedRound + kStyleSeeds[style];
      runs.push_back({folder + "-first", folder, seed, args});
      runs.push_back({folder + "-later", folder, seed + 1, args});
    }
  }
  for (const RarePickRun& run : kRarePickRuns) {
    if (stage.Chapters().GetBeanByChapter(run.chapter) == nullptr) continue;
    const std::string name = "chapter-" + std::to_string(run.chapter) + "-rare-" + std::to_string(run.seed);
    runs.push_back(
        {name, name, run.seed, {"--autopilot", "--chapter", std::to_string(run.chapter), "--pilot-skills", "rare"}});
  }
  if (runs.empty()) {
    *problem = "the content at " + contentRoot.string() + " lists no chapter";
    return runs;
  }
  // A new player's first start at the hub: the intro, the hub's pointer and
  // the first run's battle tutorial, then the first chapter.
  runs.push_back({"first-start", "first-start", 1, {"--autopilot", "--start", "hub"}});
  int seed = 1;
  for (const std::string& mode : SideModes()) {
    const std::string name = "mode-" + mode;
    runs.push_back({name, name, seed++, {"--autopilot", "--mode", mode}});
  }
  for (const TableTool::Stage_Level_activity* row : stage.Activities().GetChallengeList()) {
    const std::string id = std::to_string(row->ID);
    runs.push_back(
        {"challenge-" + id, "challenge-" + id, 1, {"--autopilot", "--mode", "challenge", "--challenge", id}});
  }
  // The tour comes back to the hub of the first chapter's player, who has
  // played it twice: gold, equipment and a chapter chest to open.
  runs.push_back({"hub-tour", "chapter-1-close", 1, {"--start", "hub", "--hub-tour"}});
  return runs;
}

std::string CensusRuns::Text(const std::vector<CensusRun>& runs) {
  std::string text;
  for (const CensusRun& run : runs) {
    text += run.name + " " + run.folder + " " + std::to_string(run.seed);
    for (const std::string& arg : run.args) text += " " + arg;
    text += "\n";
  }
  return text;
}

}  // namespace roomfall::census
