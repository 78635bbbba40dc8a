// The installed content's compiled tables, for the tests of numbered classes
// that must fly the game's own rows: a table file as the content root holds
// it, optionally with rows of the test's own for ids the content does not
// hold (bad input and edge values), compiled from CSV and put after the
// content's rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace roomfall::test {

// The compiled file of the table under the installed content root.
inline TableTool::TableSource::Bytes ContentTable(const std::string& file) {
  const std::filesystem::path path =
      std::filesystem::path(ROOMFALL_RUNTIME_CONTENT_DIR) / "Config/Binary/ExcelData" / (file + ".bytes");
  std::ifstream in(path, std::ios::binary);
  TableTool::TableSource::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_GE(bytes.size(), 4u) << path;
  return bytes;
}

// The content's table with the rows of `csv` (a whole CSV text of the same
// table) after its own. A row of an id the content holds would be a second
// row of that key and win its index, so the test's rows must name other ids.
inline TableTool::TableSource::Bytes ContentTableWith(const std::string& file, const std::string& csv) {
  TableTool::TableSource::Bytes content = ContentTable(file);
  const TableTool::TableSpec* schema = TableTool::TableSchema::FindByFile(file);
  EXPECT_NE(schema, nullptr) << file;
  if (schema == nullptr || content.size() < 4) return content;
  std::vector<uint8_t> extra;
  roomfall::tables::CompileError error;
  EXPECT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*schema, csv, file, extra, error)) << error.Text();
  if (extra.size() < 4) return content;
  auto count = [](const std::vector<uint8_t>& b) {
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  };
  const uint32_t rows = count(content) + count(extra);
  for (int i = 0; i < 4; ++i) content[static_cast<size_t>(i)] = static_cast<uint8_t>(rows >> (24 - 8 * i));
  content.insert(content.end(), extra.begin() + 4, extra.end());
  return content;
}

}  // namespace roomfall::test
