// Design tables of a test's own: rows given by some of their columns,
// compiled and served in front of the current table source, read through a
// registry of their own, with the stage tables gathered afresh from them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage_tables/StageTables.h"
#include "table_compiler/TableCompiler.h"
#include "tables/QueryTables.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace roomfall::test {

// The CSV of table `name` from some of its columns; the others stay empty.
inline std::string FullCsv(const std::string& name, const std::string& header, const std::vector<std::string>& rows) {
  const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(name);
  if (!tableSpec) {
    ADD_FAILURE() << "no table " << name;
    return {};
  }
  auto split = [](const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char ch : line) {
      if (ch == '"') quoted = !quoted;
      if (ch == ',' && !quoted)
        cells.emplace_back();
      else
        cells.back() += ch;
    }
    return cells;
  };
  const auto given = split(header);
  std::string csv;
  for (size_t c = 0; c < tableSpec->columns.size(); ++c) csv += (c ? "," : "") + tableSpec->columns[c].name;
  csv += "\n";
  for (const auto& row : rows) {
    const auto cells = split(row);
    std::map<std::string, std::string> byName;
    for (size_t i = 0; i < given.size() && i < cells.size(); ++i) byName[given[i]] = cells[i];
    for (size_t c = 0; c < tableSpec->columns.size(); ++c) csv += (c ? "," : "") + byName[tableSpec->columns[c].name];
    csv += "\n";
  }
  return csv;
}

// Stage tables of a test's own: the given rows compiled and served in front
// of the current table source, read through a registry of their own, and the
// stage tables gathered afresh from it; all back as before when it goes.
class TestStageTables {
 public:
  struct Rows {
    const char* name;
    const char* header;
    std::vector<std::string> rows;
  };
  explicit TestStageTables(const std::vector<Rows>& sources) {
    std::map<std::string, std::string> csv;
    for (const Rows& s : sources) csv[s.name] = FullCsv(s.name, s.header, s.rows);
    Serve(csv);
  }
  // Whole table sources by table name.
  explicit TestStageTables(const std::map<std::string, std::string>& csv) { Serve(csv); }
  ~TestStageTables() {
    TableTool::QueryTables::Use(nullptr);
    TableTool::StageTables::Reset();
    TableTool::TableSource::Get().Load = previous_;
  }
  TestStageTables(const TestStageTables&) = delete;
  TestStageTables& operator=(const TestStageTables&) = delete;

 private:
  void Serve(const std::map<std::string, std::string>& csv) {
    for (const auto& [name, text] : csv) {
      const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(name);
      if (tableSpec == nullptr) {
        ADD_FAILURE() << "no table " << name;
        continue;
      }
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      if (!roomfall::tables::TableCompiler::CompileCsv(*tableSpec, text, name, bytes, error))
        ADD_FAILURE() << error.Text();
      files_[tableSpec->file] = bytes;
    }
    previous_ = TableTool::TableSource::Get().Load;
    TableTool::TableSource::Get().Load = [this](const std::string& path) {
      auto it = files_.find(path.substr(path.rfind('/') + 1));
      return it != files_.end() ? std::optional<TableTool::TableSource::Bytes>(it->second) : previous_(path);
    };
    registry_ = std::make_unique<TableTool::LocalModelManager>();
    TableTool::QueryTables::Use(registry_.get());
    TableTool::StageTables::Reset();
    TableTool::StageTables::Instance().StartupInit();
  }

  std::map<std::string, TableTool::TableSource::Bytes> files_;
  std::function<std::optional<TableTool::TableSource::Bytes>(const std::string&)> previous_;
  std::unique_ptr<TableTool::LocalModelManager> registry_;
};

}  // namespace roomfall::test
