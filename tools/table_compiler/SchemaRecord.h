// A table row read by the column list of the table schema instead of a
// generated record class, through the same LocalBean readers the game uses.
// The dumper prints these; tests compare them with the sources.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "tables/LocalBean.h"
#include "tables/TableSchema.h"

namespace roomfall::tables {

using CellValue = std::variant<int16_t, int32_t, int64_t, float, double, bool, std::string, std::vector<int16_t>,
                               std::vector<int32_t>, std::vector<int64_t>, std::vector<float>, std::vector<double>,
                               std::vector<bool>, std::vector<std::string>>;

class SchemaRecord : public TableTool::LocalBean {
 public:
  explicit SchemaRecord(const TableTool::TableSpec& tableSpec) : spec_(&tableSpec) {}

  const std::vector<CellValue>& cells() const { return cells_; }

 protected:
  bool ReadImpl() override;

 private:
  const TableTool::TableSpec* spec_;
  std::vector<CellValue> cells_;
};

}  // namespace roomfall::tables
