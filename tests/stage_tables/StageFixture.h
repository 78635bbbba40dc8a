// Test support for the stage tables: table sources written as rows of named
// cells (the header comes from the table schema), compiled and served to the
// registry in place of the content root, every other stage table served
// empty; a capture of error lines; the run link and the random generator
// reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"
#include "stage_tables/StageRunLink.h"
#include "stage_tables/StageTables.h"
#include "tables/QueryTables.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/queries/CompiledTables.h"

namespace stagetest {

using Row = std::map<std::string, std::string>;

// A table source: the schema's header, then one line per row; cells not
// named are empty. A cell holding "," or a quote is quoted.
inline std::string Csv(const std::string& table, const std::vector<Row>& rows) {
  const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile(table);
  EXPECT_NE(tableSpec, nullptr) << table;
  if (tableSpec == nullptr) return "";
  std::string out;
  for (size_t i = 0; i < tableSpec->columns.size(); ++i) out += (i ? "," : "") + tableSpec->columns[i].name;
  out += "\n";
  for (const Row& row : rows) {
    for (const auto& [name, value] : row) {
      bool known = false;
      for (const auto& c : tableSpec->columns) known = known || c.name == name;
      EXPECT_TRUE(known) << table << " has no column " << name;
    }
    for (size_t i = 0; i < tableSpec->columns.size(); ++i) {
      auto it = row.find(tableSpec->columns[i].name);
      std::string cell = it == row.end() ? "" : it->second;
      if (cell.find_first_of(",\"\n") != std::string::npos) {
        std::string quoted = "\"";
        for (char ch : cell) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        cell = quoted + "\"";
      }
      out += (i ? "," : "") + cell;
    }
    out += "\n";
  }
  return out;
}

// The stage tables these tests read.
inline const std::vector<std::string>& StageTableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"Stage_Level_stagechapter", "Stage_Level_activity", "Stage_Level_activitylevel",
                                  "Stage_SecretWorld", "Stage_Challenge"};
    for (int c = 1; c <= 41; ++c) n.push_back("Stage_Level_chapter" + std::to_string(c));
    for (const char* f :
         {"0", "1", "2", "3", "4", "5", "6", "7", "102", "104", "105", "128", "129", "133", "137", "141"})
      n.push_back(std::string("Stage_Level_Survivor") + f);
    for (int d = 1; d <= 5; ++d) {
      n.push_back("Stage_Level_CrystalDungeon" + std::to_string(d));
      n.push_back("Stage_Level_MaterialDungeon" + std::to_string(d));
    }
    for (int d = 1; d <= 3; ++d) n.push_back("Stage_Level_Parkour" + std::to_string(d));
    for (const char* t : {"Stage_Level_GoldDungeon", "Stage_Level_stagedungeon", "Stage_Level_stageparkour",
                          "Parkour_Random_Map", "Parkour_Random_Wave"})
      n.push_back(t);
    return n;
  }();
  return names;
}

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors.push_back(text);
      if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    TableTool::StageRunLink::Reset();
    Zek::link::GameLogic::SetRandomSeed(7);
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    engine::Log::SetConsole(true);
    TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
    TableTool::QueryTables::Use(nullptr);
    TableTool::StageTables::Reset();
    TableTool::StageRunLink::Reset();
  }

  // Serves the given sources; every other stage table is served empty
  // (header only) unless it is named in `missing`.
  void Serve(std::map<std::string, std::string> sources, const std::vector<std::string>& missing = {}) {
    for (const std::string& name : StageTableNames()) {
      bool skip = false;
      for (const auto& m : missing) skip = skip || m == name;
      if (!skip && !sources.count(name)) sources[name] = Csv(name, {});
    }
    roomfall::test::ServeCompiledTables(sources);
  }

  bool Logged(const std::string& part) const { return Count(errors, part) > 0; }
  // How many of the lines hold `part`.
  static int Count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& e : lines) n += e.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  int listener_ = 0;
};

}  // namespace stagetest
