// CensusRuns: the census's runs, from the chapter list and the challenges
// of the content.
#include "CensusRuns.h"

#include "platform/core/Engine.h"
#include "platform/res/Resources.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "tables/generated/Stage_Level_activity.h"

namespace roomfall::census {

namespace {

// The seeds turn the auto-pilot's styles of play (close, kiting, far) over
// the chapters: a chapter's first play takes its number, its later play
// nine more.
constexpr int kLaterSeedStep = 9;

}  // namespace

const std::vector<std::string>& CensusRuns::SideModes() {
  static const std::vector<std::string> modes = {"survivor", "wave", "crystal", "material", "gold", "parkour", "chest"};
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
    const std::string folder = "chapter-" + std::to_string(chapter);
    const std::vector<std::string> args = {"--autopilot", "--chapter", std::to_string(chapter)};
    runs.push_back({folder + "-first", folder, chapter, args});
    runs.push_back({folder + "-later", folder, chapter + kLaterSeedStep, args});
  }
  if (runs.empty()) {
    *problem = "the content at " + contentRoot.string() + " lists no chapter";
    return runs;
  }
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
  runs.push_back({"hub-tour", "chapter-1", 1, {"--start", "hub", "--hub-tour"}});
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
