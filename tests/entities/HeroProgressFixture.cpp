// The hero progress tests' set-up: the extra tables compiled once and served
// with the fixture's, an empty preference store, the hero link's stores kept
// in the test, and the heroes.
#include "HeroProgressFixture.h"

#include <filesystem>

#include "battle/GameLogic.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/stages/Stage.h"
#include "stage_tables/StageTables.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"

namespace entitytest {

namespace {

const std::map<std::string, TableTool::TableSource::Bytes>& CompiledProgressTables() {
  static const std::map<std::string, TableTool::TableSource::Bytes> files = [] {
    std::map<std::string, std::string> sources = ProgressTables();
    sources["Skill_skill"] =
        "SkillID,SkillIcon,MarkIcon,Element,SkillCategory,SkillPriority,Attributes,Effects,Buffs,Debuffs,LearnEffectID,"
        "Args\n"
        "1000101,0,,0,0,0,,,,,0,\n1000102,0,,0,0,0,,,,,0,HeroSkill\n1000103,0,,0,0,0,,,,,0,a;b;HeroSkill\n"
        "1000104,0,,0,0,0,,,,,0,a;HeroSkill\n9030001,0,,0,0,0,,,,,0,\n1020002,0,,0,0,0,,,,,0,\n"
        "1020003,0,,0,0,0,,,,,0,\n190001,0,,0,0,0,,,,,0,\n" +
        ExtraSkillRows();
    std::map<std::string, TableTool::TableSource::Bytes> out;
    for (const auto& [name, csv] : sources) {
      const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile(name);
      EXPECT_NE(tableSpec, nullptr) << name;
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
  for (const auto& [path, bytes] : CompiledProgressTables()) roomfall::test::CompiledFiles()[path] = bytes;
  roomfall::test::InstallCompiledTables();
  HeroLink::Reset();
  HeroLink::Hooks& h = HeroLink::Get();
  prefs.clear();
  h.CurHeroId = [] { return 111010; };
  h.BagItems = [this] { return bag; };
  h.SendNotification = [this](const std::string& name, const std::any& body) {
    std::string text = name;
    if (const auto* s = std::any_cast<std::string>(&body)) text += " " + *s;
    if (const auto* i = std::any_cast<int32_t>(&body)) text += " " + std::to_string(*i);
    notes.push_back(text);
  };
  defaultStartStep = h.RunStartStep;
  h.RunStartStep = [](EntityHero&, std::string_view) {};
  h.AddStageTry = [](int32_t) { return 0; };
  h.InitSkillWeightPlus = [](int32_t, bool) {};
  h.SkillWeightPlus = [](int32_t) { return 0; };
  h.SkillRanInfo = [](int32_t) { return std::vector<std::string>{}; };
  h.PlayerStage = [] { return 1; };
  // The run on main chapter 1; ten chapters, all reached (the save holds only
  // its stage progress, in a folder of the test's own).
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dataDir_ = std::filesystem::temp_directory_path() / (std::string("roomfall-progress-") + info->name());
  std::filesystem::remove_all(dataDir_);
  SaveFiles::SetDataFolder(dataDir_);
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
  LocalSave::Shutdown();
  TableTool::StageTables::Reset();
  // The run record as a fresh program has it.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  GameLogic::BattleData().mLevel_CurrentStage = 0;
  GameLogic::BattleData().SetRebornCount(0);
  GameLogic::BattleData().SetWin(true);
  GameLogic::BattleData().mEquips.clear();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
  prefs.clear();
  SelfAttributeData::Instance() = SelfAttributeData();
  HeroLink::Reset();
  EntitiesTest::TearDown();
}

EntityHero* HeroProgressTest::MakeHero() {
  engine::Ref<EntityBase> e = EntityCreator::Create("Game/Player/Hero", 1001);
  auto* hero = dynamic_cast<EntityHero*>(e.Get());
  EXPECT_NE(hero, nullptr);
  return hero;
}

ProbeHero* HeroProgressTest::MakeProbe() {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("probe hero");
  return o->AddComponent<ProbeHero>();
}

}  // namespace entitytest
