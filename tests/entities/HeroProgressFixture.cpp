// The hero progress tests' set-up: the extra tables compiled once and served
// with the fixture's, an empty preference store, a fresh save, the
// notifications as text, and the heroes.
#include "HeroProgressFixture.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "save/stages/Stage.h"
#include "stage_tables/StageTables.h"
#include "support/NotificationRecorder.h"
#include "support/TestStageTables.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/generated/LocalModels.h"

namespace entitytest {

namespace {

// Builds the world the hero progress tests run in and takes it down again. CSV texts are compiled
// once into table bytes keyed by path; SetUp lays them over the base fixture's files, installs
// them and makes the table models read again, in that order. Only then come the save, the random
// seed, the notification recorder and the run on chapter 1. Most of this lives in shared instances
// that outlast a test, so TearDown puts the run record, the stage tables and the hero attributes
// back. The two makers create heroes on top of this state.
const std::map<std::string, TableTool::TableSource::Bytes>& CompiledProgressTables() {
  // A function-local static, so the compilation runs on the first call only and later tests share
  // the same map.
  static const std::map<std::string, TableTool::TableSource::Bytes> files = [] {
    std::map<std::string, std::string> sources = ProgressTables();
    // Replaces any skill table that ProgressTables supplied. The extra rows are appended to this
    // text, so they must follow its column order and bring no header.
    sources["Skill_skill"] =
        "SkillID,SkillIcon,MarkIcon,Element,SkillCategory,SkillPriority,Attributes,Effects,Buffs,Debuffs,LearnEffectID,"
        "Args\n"
        "1000101,0,,0,0,0,,,,,0,\n1000102,0,,0,0,0,,,,,0,HeroSkill\n1000103,0,,0,0,0,,,,,0,a;b;HeroSkill\n"
        "1000104,0,,0,0,0,,,,,0,a;HeroSkill\n9030001,0,,0,0,0,,,,,0,\n1020002,0,,0,0,0,,,,,0,\n"
        "1020003,0,,0,0,0,,,,,0,\n190001,0,,0,0,0,,,,,0,\n" +
        ExtraSkillRows();
    // The chapter rows 103 and 104 with their narrowing texts.
    sources["Stage_Level_stagechapter"] =
        roomfall::test::FullCsv("Stage_Level_stagechapter", "ID,SkillRanInfo", {"103,4;30;10", "104,4;x;10"});
    std::map<std::string, TableTool::TableSource::Bytes> out;
    for (const auto& [name, csv] : sources) {
      const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile(name);
      EXPECT_NE(tableSpec, nullptr) << name;
      // EXPECT records the failure but goes on, so an unknown table name has to be skipped before
      // its spec is dereferenced.
      if (tableSpec == nullptr) continue;
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      EXPECT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*tableSpec, csv, name, bytes, error)) << error.Text();
      out["Config/Binary/ExcelData/" + name] = bytes;
    }
    return out;
  }();
  return files;
}

}  // namespace

void HeroProgressTest::SetUp() {
  EntitiesTest::SetUp();
  // Assigning by path replaces the fixture's table of the same name and leaves its other tables in
  // place.
  for (const auto& [path, bytes] : CompiledProgressTables()) roomfall::test::CompiledFiles()[path] = bytes;
  roomfall::test::InstallCompiledTables();
  // Tables an earlier hero's start-up read from the plain fixture are read
  // again from these.
  auto& models = TableTool::LocalModelManager::Instance();
  // A model that was already read keeps its old rows until Initialise runs again. A table newly
  // added to the progress set needs a line here too if an earlier test may have read it.
  models.Skill_slotin()->Initialise();
  models.Skill_babyslotin()->Initialise();
  models.Skill_slotfirst()->Initialise();
  models.Skill_slotout()->Initialise();
  models.Skill_role()->Initialise();
  models.Skill_skill()->Initialise();
  models.Role_role()->Initialise();
  models.Role_talent()->Initialise();
  models.Role_Upstar()->Initialise();
  models.Role_Uplevel()->Initialise();
  models.Lab_talent()->Initialise();
  models.Pass_buy()->Initialise();
  models.Equip_equip()->Initialise();
  models.Stage_Level_stagechapter()->Initialise();
  prefs.clear();
  save = std::make_unique<TempSave>();
  SetBag({});
  // Must stay after the save and the bag are made, or their draws would shift the sequence the
  // tests count on.
  Zek::link::GameLogic::SetRandomSeed(1);  // the save's set-up drew from the generator
  // Each notification becomes one line of text: the name, followed by a string or int32_t body if
  // there is one. The pointer form of any_cast gives null on another type instead of throwing, so
  // other bodies leave just the name.
  roomfall::test::RecordingFacade::Install([this](const std::string& name, const std::any& body) {
    std::string text = name;
    if (const auto* s = std::any_cast<std::string>(&body)) text += " " + *s;
    if (const auto* i = std::any_cast<int32_t>(&body)) text += " " + std::to_string(*i);
    notes.push_back(text);
  });
  // The run on main chapter 1; ten chapters, all reached.
  LocalSave::Instance().mStage->CurrentStage = 10;
  TableTool::StageTables::Instance().Chapters().maxChapter = 10;
  SetRun(BattleModuleData::BattleSource::eWorld, 1);
  SelfAttributeData::Instance() = SelfAttributeData();
}

void HeroProgressTest::SetRun(BattleModuleData::BattleSource source, int32_t stage) {
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, source);
  GameLogic::BattleData().mLevel_CurrentStage = stage;
}

void HeroProgressTest::TearDown() {
  TableTool::StageTables::Reset();
  // The run record as a fresh program has it.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  GameLogic::BattleData().mLevel_CurrentStage = 0;
  GameLogic::BattleData().SetRebornCount(0);
  GameLogic::BattleData().SetWin(true);
  GameLogic::BattleData().mEquips.clear();
  prefs.clear();
  SelfAttributeData::Instance() = SelfAttributeData();
  // The temporary save is released only after the base tear-down, so it is still there while the
  // entities are being taken down.
  EntitiesTest::TearDown();
  save.reset();
}

EntityHero* HeroProgressTest::MakeHero() {
  engine::Ref<EntityBase> e = EntityCreator::Create("Game/Player/Hero", 1001);
  // Null if creation failed or the object is not an EntityHero. The check does not stop the test,
  // so the caller can receive null.
  auto* hero = dynamic_cast<EntityHero*>(e.Get());
  EXPECT_NE(hero, nullptr);
  return hero;
}

ProbeHero* HeroProgressTest::MakeProbe() {
  // Puts the component on a bare object without going through EntityCreator, so no role id is
  // handed over here.
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("probe hero");
  return o->AddComponent<ProbeHero>();
}

}  // namespace entitytest
