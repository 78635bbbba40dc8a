// The shipped weapon and character tables load whole through the game's own
// checks: every bullet has its template and a flight that ends, and every
// shooter's weapons are rows of the weapon table, so no row is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/resources/ResourceManager1.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "tables/TableReport.h"
#include "tables/TableSource.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weaponModel.h"

namespace {

namespace fs = std::filesystem;

// The data rows of a table source: its lines after the header, blank ones left out.
size_t SourceRows(const std::string& table) {
  std::ifstream in(fs::path(ROOMFALL_CONTENT_DIR) / "tables" / (table + ".csv"));
  std::string line;
  size_t rows = 0;
  for (bool header = true; std::getline(in, line); header = false)
    if (!header && !line.empty()) ++rows;
  return rows;
}

TEST(ContentWeaponRowsTest, TheWeaponAndCharacterTablesKeepEveryRow) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  ResourceManager1::SetUsingAssetBundle(false);
  TableTool::TableReport::Reset();
  TableTool::LocalModelManager tables;
  EXPECT_EQ(tables.Weapon_weapon()->GetAllBeans().size(), SourceRows("Weapon_weapon"));
  EXPECT_EQ(tables.Character_Char()->GetAllBeans().size(), SourceRows("Character_Char"));
  EXPECT_EQ(TableTool::TableReport::LoadFailureSummary(), "");
  ResourceManager1::SetUsingAssetBundle(true);
  TableTool::TableSource::SetContentRoot("");
  engine::Engine::Instance().Reset();
  engine::Log::SetConsole(true);
}

}  // namespace
