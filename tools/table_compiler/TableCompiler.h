// Turns readable table sources (CSV, one file per table, named after the
// table file) into the binary table files the game reads, by the column
// lists of the table schema. A build checks every source before it writes
// anything, so a bad source leaves the output folder as it was.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableSchema.h"

namespace roomfall::tables {

// Where a source went wrong: file, 1-based line, data row (0 for the header
// or the whole file) and column name (empty when not about one column).
struct CompileError {
  std::string file;
  int line = 0;
  int row = 0;
  std::string column;
  std::string message;

  std::string Text() const;
};

class TableCompiler {
 public:
  // Compiles one CSV source of table `tableSpec`. On failure returns false and
  // fills `error` (its file is `fileLabel`).
  static bool CompileCsv(const TableTool::TableSpec& tableSpec, std::string_view csv, const std::string& fileLabel,
                         std::vector<uint8_t>& out, CompileError& error);

  // Compiles every *.csv of srcDir into outDir/<table>.bytes. Writes nothing
  // unless every source compiles.
  static bool Build(const std::string& srcDir, const std::string& outDir, CompileError& error,
                    std::vector<std::string>* written = nullptr);
};

}  // namespace roomfall::tables
