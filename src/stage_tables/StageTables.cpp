// The holder of the stage tables and their start-up gathering.
#include "stage_tables/StageTables.h"

#include "save/ProgressLink.h"
#include "tables/QueryTables.h"
#include "tables/generated/Stage_Level_stagechapterModel.h"

namespace TableTool {

namespace {
// The function-local static is built on first use, so the slot is ready whatever the start-up
// order of other statics.
std::unique_ptr<StageTables>& Slot() {
  static std::unique_ptr<StageTables> instance;
  return instance;
}
}  // namespace

// levels_ must exist before chapters_, which is handed a reference to it; the declaration order in
// the class decides this, not the order written here. The registry is kept by reference and must
// outlive the object.
StageTables::StageTables(LocalModelManager& registry)
    : registry_(registry),
      levels_(registry),
      chapters_(registry, levels_),
      activities_(registry),
      activityLayers_(registry),
      secretWorlds_(registry),
      survivorWaves_(registry),
      crystalWaves_(registry),
      materialWaves_(registry),
      dungeons_(registry),
      parkour_(registry) {}

StageTables& StageTables::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<StageTables>(QueryTables::Get());
  return *slot;
}

// References obtained from Instance() or its accessors dangle after this call.
void StageTables::Reset() { Slot().reset(); }

// Meant to run once per object, since InitSurvivor appends its plans again on a second call.
void StageTables::StartupInit() {
  chapters_.Init();
  levels_.Init();
  activities_.Init();
  survivorWaves_.InitSurvivor();
  materialWaves_.InitMaterialDungeon();
  InstallSave();
}

void StageTables::InstallSave() {
  // Installed before the scripts gather the tables: the chapter count the
  // save asks for is gathered then, once, as the scripts' start-up would.
  ProgressLink::Hooks& services = ProgressLink::Get();
  // The hooks capture nothing and look up Instance() when asked, so they still work after Reset()
  // and answer from the game's instance even if StartupInit ran on another object.
  services.maxChapter = [] {
    ChapterList& chapters = Instance().Chapters();
    chapters.Init();
    return chapters.maxChapter;
  };
  services.chapterLayers = [](int32_t chapter) {
    Instance().Levels().Init();
    return Instance().Chapters().GetCurrentMaxLevel(chapter);
  };
  services.chapterArgsOpen = [](int32_t chapter) {
    const Stage_Level_stagechapter* row = Instance().Chapters().GetBeanByChapter(chapter);
    // A chapter without a row answers 0.
    return row ? row->ArgsOpen : 0;
  };
  services.chapterEquipDrop = [](int32_t chapter) { return Instance().Chapters().GetEquipDropID(chapter); };
  services.activityGroupNumbers = [] {
    ActivityList& list = Instance().Activities();
    list.Init();
    std::vector<int32_t> numbers;
    for (const ActivityList::ActivityTypeData& type : list.GetDifficults()) numbers.push_back(type.GetCount(0));
    return numbers;
  };
}

}  // namespace TableTool
