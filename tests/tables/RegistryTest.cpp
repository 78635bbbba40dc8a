// The table registry: one model per table, created and loaded on first use,
// and InitializeAll loading exactly its start-up tables, in order.
#include <gtest/gtest.h>

#include <set>

#include "TableTestSupport.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"

namespace {

using TableTool::LocalModelManager;

// Adds nothing to the fixture and only gives the suite its name. GoogleTest builds a new fixture
// object for each test, so no test may count on a registry or on loads left by another.
class Registry : public tabletest::TableFixture {};

// The start-up tables, in the order the registry loads them.
const std::vector<std::string> kStartupTables = {"Goods_food",
                                                 "Equip_equip",
                                                 "Skill_slotoutcost",
                                                 "Config_config",
                                                 "Drop_must",
                                                 "Box_SilverNormalBox",
                                                 "Skill_slotin",
                                                 "Room_eventgameturn",
                                                 "Operation_move",
                                                 "Character_Baby",
                                                 "Shop_item",
                                                 "Character_Char",
                                                 "Character_Survivor",
                                                 "Language_lauguage",
                                                 "Skill_dropin",
                                                 "Drop_FakeDrop",
                                                 "Room_eventangelskill",
                                                 "Box_ChapterBox",
                                                 "Equip_Upgrade",
                                                 "Stage_Level_activity",
                                                 "Character_Level",
                                                 "Room_eventdemontext2lose",
                                                 "Achieve_Achieve",
                                                 "Sound_sound",
                                                 "Box_Activity",
                                                 "Fx_fx",
                                                 "Curve_curve",
                                                 "Equip2_equip2",
                                                 "Stage_Level_chapter12",
                                                 "Stage_Level_chapter13",
                                                 "Stage_Level_chapter10",
                                                 "Stage_Level_chapter11",
                                                 "Buff_alone",
                                                 "Goods_goods",
                                                 "Box_SilverBox",
                                                 "Room_soldierup",
                                                 "Stage_Level_chapter9",
                                                 "Test_AttrValue",
                                                 "Stage_Level_chapter7",
                                                 "Stage_Level_chapter8",
                                                 "Stage_Level_chapter5",
                                                 "Stage_Level_chapter6",
                                                 "Stage_Level_chapter3",
                                                 "Room_room",
                                                 "Room_eventdemontext2skill",
                                                 "Stage_Level_chapter4",
                                                 "Stage_Level_chapter1",
                                                 "Room_colorstyle",
                                                 "Stage_Level_chapter2",
                                                 "Stage_Level_stagechapter",
                                                 "Shop_MysticShopShow",
                                                 "Drop_harvest",
                                                 "Box_TimeBox",
                                                 "Preload_load",
                                                 "Room_level",
                                                 "Shop_ReadyShop",
                                                 "Skill_super",
                                                 "Shop_Shop",
                                                 "Soldier_standard",
                                                 "Skill_alone",
                                                 "Goods_water",
                                                 "Soldier_soldier",
                                                 "Beat_beat",
                                                 "Weapon_weapon",
                                                 "Skill_skill",
                                                 "Skill_greedyskill",
                                                 "Shop_Gold",
                                                 "Skill_slotfirst",
                                                 "Exp_exp",
                                                 "Drop_Gold",
                                                 "Drop_Drop",
                                                 "Stage_Level_activitylevel",
                                                 "Skill_slotout",
                                                 "Lab_talent",
                                                 "Shop_Diamond",
                                                 "Skill_babyslotin"};

// Covers the ordinary case, where the file is there before the first access, while the next test
// covers a table that is absent at that moment.
TEST_F(Registry, PropertyCreatesTheModelOnceAndReadsTheFileOnce) {
  Put("Config_config", tabletest::File(1, {tabletest::ConfigRow(1, "a", 1)}));
  LocalModelManager registry;
  // Constructing the registry must not read a table; the load belongs to the first property call
  // below.
  EXPECT_TRUE(loads.empty());
  auto* first = registry.Config_config();
  auto* second = registry.Config_config();
  EXPECT_EQ(first, second);
  // The equal pointers above would also hold if the second call reloaded the file into the same
  // model, so the reads are counted as well.
  EXPECT_EQ(LoadsOf("Config_config"), 1);
  EXPECT_EQ(first->GetBeanById(1)->Notes, "a");
}

// A failed load is final for a registry: the empty model is kept and handed out again, so callers
// get a model to query rather than null.
TEST_F(Registry, MissingTableGivesOneEmptyModelWithoutRetry) {
  LocalModelManager registry;
  auto* model = registry.Config_config();
  EXPECT_TRUE(model->GetAllBeans().empty());
  // The file turns up only after the failed load. A registry that tried again would now find the
  // row "late", and the checks below would fail.
  Put("Config_config", tabletest::File(1, {tabletest::ConfigRow(1, "late", 1)}));
  EXPECT_EQ(registry.Config_config(), model);
  EXPECT_TRUE(model->GetAllBeans().empty());
  // The attempt that found no file counts as a load too, so one means that the second property
  // call did not ask the source again.
  EXPECT_EQ(LoadsOf("Config_config"), 1);
  // The property was read twice but the failure is reported once, because the report comes with
  // the load and not with the access.
  EXPECT_EQ(ErrorLines("Config_config load error"), 1);
}

// No table is Put here, and none is needed: loads records the path of each request even when no
// file answers it.
TEST_F(Registry, InitializeAllLoadsExactlyTheStartupTablesInOrder) {
  LocalModelManager registry;
  registry.InitializeAll();
  std::vector<std::string> expected;
  for (const auto& t : kStartupTables) expected.push_back("Config/Binary/ExcelData/" + t);
  // Comparing whole vectors checks order and number together: a table that is missing, added,
  // loaded twice or moved fails here. A change to the start-up list must therefore be made in
  // kStartupTables at the same position.
  EXPECT_EQ(loads, expected);

  // Tables outside the list are still unloaded and load on first request.
  loads.clear();
  // A second call finds the models already made and requests nothing, even though their tables
  // were not found the first time.
  registry.InitializeAll();
  EXPECT_TRUE(loads.empty());
  // These three are absent from kStartupTables, so each call is a first use and adds one path, in
  // the order of the calls.
  registry.Stage_Level_chapter14();
  registry.Role_role();
  registry.Equip_type();
  EXPECT_EQ(loads,
            (std::vector<std::string>{"Config/Binary/ExcelData/Stage_Level_chapter14",
                                      "Config/Binary/ExcelData/Role_role", "Config/Binary/ExcelData/Equip_type"}));
}

// A property's name and its file's name can differ in case or by a suffix: Pass_buy reads
// "Pass_Buy", and Stage_Level_Survivor3Model reads "Stage_Level_Survivor3". On a case-sensitive
// file system the wrong case would not find the file.
TEST_F(Registry, PropertiesReadTheFilesTheirTablesNameThemselves) {
  // The file of a table is named after its record class, except where the
  // registry names otherwise (Equip_type with a lower-case t).
  const struct {
    // The properties return different model types, so each case reduces its own to a string. A
    // lambda without captures converts to this plain function pointer.
    std::string (*read)(LocalModelManager&);
    const char* file;
  } cases[] = {
      {[](LocalModelManager& r) { return r.Pass_buy()->Filename(); }, "Pass_Buy"},
      {[](LocalModelManager& r) { return r.Pass_task()->Filename(); }, "Pass_Task"},
      {[](LocalModelManager& r) { return r.Skill_role()->Filename(); }, "Skill_Role"},
      {[](LocalModelManager& r) { return r.Skill_soldier()->Filename(); }, "Skill_Soldier"},
      {[](LocalModelManager& r) { return r.Equip_type()->Filename(); }, "Equip_type"},
      {[](LocalModelManager& r) { return r.Role_rolesupport()->Filename(); }, "Role_Rolesupport"},
      {[](LocalModelManager& r) { return r.Skill_survivor()->Filename(); }, "Skill_survivor"},
      {[](LocalModelManager& r) { return r.Skill_slotin()->Filename(); }, "Skill_slotin"},
      {[](LocalModelManager& r) { return r.Stage_Level_Survivor3Model()->Filename(); }, "Stage_Level_Survivor3"},
      {[](LocalModelManager& r) { return r.Parkour_Random_WaveModel()->Filename(); }, "Parkour_Random_Wave"},
      {[](LocalModelManager& r) { return r.Stage_SecretWorldModel()->Filename(); }, "Stage_SecretWorld"},
      {[](LocalModelManager& r) { return r.Stage_Level_chapter41()->Filename(); }, "Stage_Level_chapter41"},
  };
  LocalModelManager registry;
  // Only Filename() is compared, so the cases do not depend on any rows being loaded.
  for (const auto& c : cases) EXPECT_EQ(c.read(registry), c.file);
}

// The shipped content: every start-up table compiles, loads without a fault
// and holds the rows the game starts from.
TEST_F(Registry, ContentTablesLoadCleanly) {
  // Reads go to the real folders from here on. This and the content root must be set before the
  // registry's first load, since a model that came up empty is not loaded again.
  TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  LocalModelManager registry;
  registry.InitializeAll();
  // The first log line is added to help find the cause; the empty check is needed because front()
  // on an empty vector is undefined.
  EXPECT_EQ(ErrorCount(), 0) << (logs.empty() ? "" : logs.front().text);
  // The rows and values from here on are those of the installed content, so a content change that
  // renumbers a row or alters a value needs the same change here.
  EXPECT_NE(registry.Character_Char()->GetBeanById(1001), nullptr);
  EXPECT_NE(registry.Weapon_weapon()->GetBeanById(1001), nullptr);
  EXPECT_NE(registry.Equip_equip()->GetBeanById(141010), nullptr);
  EXPECT_EQ(registry.Config_config()->GetValue<int32_t>(91), 2);
  EXPECT_EQ(registry.Shop_Shop()->get_buy_gold_diamond(0), 12);
  // This table is keyed by text, unlike the numbered ones above.
  EXPECT_NE(registry.Language_lauguage()->GetBeanById("popwindow_sure"), nullptr);
  // No particular row is required of the chapter table, only that it has some.
  EXPECT_FALSE(registry.Stage_Level_chapter1()->GetAllBeans().empty());
}

// Every model of the catalogue loads from the content folder with no report
// and holds at least one row; every table of the schema has its compiled
// file there.
TEST_F(Registry, EveryModelOfTheCatalogueLoadsFromContent) {
  TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  LocalModelManager registry;
  // Unlike InitializeAll, this goes beyond the start-up tables and gives back each property's name
  // with its row count, which the loop below checks.
  const auto models = registry.LoadEveryModel();
  // Without a lower bound, an empty or shortened list would pass the loop below unnoticed. The
  // bound is strict: 151 models pass and 150 fail.
  EXPECT_GT(models.size(), 150u);
  for (const auto& [property, rows] : models) EXPECT_GT(rows, 0u) << property << " has no rows";
  EXPECT_EQ(ErrorCount(), 0) << (logs.empty() ? "" : logs.front().text);
  // This loop starts from the schema instead of the registry, so it also catches a table whose
  // file is absent but which no model asks for. It checks only that the file can be read, not its
  // rows, and EXPECT lets it go on to name each absent file in one run.
  for (const auto& tableSpec : TableTool::TableSchema::All())
    EXPECT_TRUE(TableTool::TableSource::LoadFromFolders("Config/Binary/ExcelData/" + tableSpec.file).has_value())
        << tableSpec.file;
}

}  // namespace
