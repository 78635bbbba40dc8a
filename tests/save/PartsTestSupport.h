// Test fixture for the save parts: design tables compiled from small CSV
// texts in memory (missing columns left empty), a registry of their own, a
// fresh set of save parts with recording services, a settable wall clock
// and a seeded random draw.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"
#include "save/LocalSaveParts.h"
#include "table_compiler/TableCompiler.h"
#include "tables/QueryTables.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace savetest {

// Builds the CSV of table `name` from a header naming some of its columns
// and rows of those columns; every other column is left empty.
inline std::string FullCsv(const std::string& name, const std::string& header, const std::vector<std::string>& rows) {
  const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(name);
  if (!tableSpec) {
    ADD_FAILURE() << "no table " << name;
    return {};
  }
  auto split = [](const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char ch : line) {
      if (ch == '"') quoted = !quoted;
      if (ch == ',' && !quoted) {
        cells.push_back(cell);
        cell.clear();
      } else {
        cell += ch;
      }
    }
    cells.push_back(cell);
    return cells;
  };
  const auto given = split(header);
  std::ostringstream csv;
  for (size_t c = 0; c < tableSpec->columns.size(); ++c) csv << (c ? "," : "") << tableSpec->columns[c].name;
  csv << "\n";
  for (const auto& row : rows) {
    const auto cells = split(row);
    std::map<std::string, std::string> byName;
    for (size_t i = 0; i < given.size() && i < cells.size(); ++i) byName[given[i]] = cells[i];
    for (size_t c = 0; c < tableSpec->columns.size(); ++c) csv << (c ? "," : "") << byName[tableSpec->columns[c].name];
    csv << "\n";
  }
  return csv.str();
}

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::link::GameLogic::SetRandomSeed(7);
    TableTool::TableSource::SetLoader([this](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
      const std::string file = path.substr(path.rfind('/') + 1);
      auto it = files_.find(file);
      if (it == files_.end()) return TableTool::TableSource::Bytes(4, 0);  // an empty table
      return it->second;
    });
  }

  void TearDown() override {
    parts_.reset();
    TableTool::QueryTables::Use(nullptr);
    registry_.reset();
    // The loader stays: the next fixture installs its own.
  }

  // Adds a table; call before Start().
  void Table(const std::string& name, const std::string& header, const std::vector<std::string>& rows) {
    const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(name);
    ASSERT_NE(tableSpec, nullptr) << name;
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    ASSERT_TRUE(
        roomfall::tables::TableCompiler::CompileCsv(*tableSpec, FullCsv(name, header, rows), name, bytes, error))
        << error.Text();
    files_[tableSpec->file] = bytes;
  }

  // A new registry over the tables added so far and new save parts.
  LocalSaveParts& Start() {
    parts_.reset();
    registry_ = std::make_unique<TableTool::LocalModelManager>();
    TableTool::QueryTables::Use(registry_.get());
    parts_ = std::make_unique<LocalSaveParts>();
    auto& s = parts_->services;
    s.markMain = [this] { ++mainMarks; };
    s.markEquip = [this] { ++equipMarks; };
    s.notify = [this](const std::string& n) { notes.push_back(n); };
    s.wallClock = [this] { return clock; };
    s.gold = [this] { return gold; };
    s.requestQueueEmpty = [this] { return queueEmpty; };
    s.serverUserId = [this] { return userId; };
    return *parts_;
  }

  LocalSaveParts& P() { return *parts_; }

  std::map<std::string, std::vector<uint8_t>> files_;
  std::unique_ptr<TableTool::LocalModelManager> registry_;
  std::unique_ptr<LocalSaveParts> parts_;
  int mainMarks = 0;
  int equipMarks = 0;
  std::vector<std::string> notes;
  double clock = 1000.0;
  int64_t gold = 0;
  bool queueEmpty = true;
  uint64_t userId = 42;
};

}  // namespace savetest
