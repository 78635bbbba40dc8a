// Prints the rows of a binary table file as JSON lines: one object per row,
// the column names as keys in column order, rows in file order.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "table_compiler/SchemaRecord.h"
#include "tables/TableSchema.h"

namespace roomfall::tables {

class TableDumper {
 public:
  // Reads every row of `bytes` by `tableSpec`. Returns false with `error` when the
  // file ends inside a row; `rows` then holds the rows read completely.
  static bool ReadRows(const TableTool::TableSpec& tableSpec, const std::vector<uint8_t>& bytes,
                       std::vector<std::vector<CellValue>>& rows, std::string& error);

  // One JSON object for one row. Floats print in their shortest exact form;
  // a value JSON cannot hold (NaN, infinity) prints as null.
  static std::string RowJson(const TableTool::TableSpec& tableSpec, const std::vector<CellValue>& row);

  // ReadRows, then each row's JSON line to `out`.
  static bool Dump(const TableTool::TableSpec& tableSpec, const std::vector<uint8_t>& bytes, std::ostream& out,
                   std::string& error);
};

}  // namespace roomfall::tables
