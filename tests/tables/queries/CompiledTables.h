// Test fixture helper: compiles table sources given as CSV texts (by table
// file name) and serves them to the table registry instead of the content
// root, so a query test sees exactly the rows it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace roomfall::test {

// The compiled files that InstallCompiledTables serves.
inline std::map<std::string, TableTool::TableSource::Bytes>& CompiledFiles() {
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  return files;
}

// Makes the registry read the compiled files; again after each engine reset,
// which puts the default source back.
inline void InstallCompiledTables() {
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = CompiledFiles().find(path);
    if (it == CompiledFiles().end()) return std::nullopt;
    return it->second;
  };
}

// Compiles the sources and serves them in place of what the registry reads;
// call from SetUpTestSuite (failures are reported as test failures).
inline void ServeCompiledTables(const std::map<std::string, std::string>& sources) {
  auto& files = CompiledFiles();
  files.clear();
  for (const auto& [name, csv] : sources) {
    const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile(name);
    ASSERT_NE(tableSpec, nullptr) << name;
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*tableSpec, csv, name, bytes, error)) << error.Text();
    files["Config/Binary/ExcelData/" + name] = bytes;
  }
  InstallCompiledTables();
}

}  // namespace roomfall::test
