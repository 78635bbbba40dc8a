// Reports of malformed entries in the stage tables, naming the table file,
// the row (its place in the file, from 1) and the column, and the strict
// splitting and number reading those entries use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TableTool {

class StageTableReport {
 public:
  // "<file> row <row> column <column>: <what>", to the error report under
  // the tag "<file>Model".
  static void Malformed(const std::string& file, int32_t row, std::string_view column, const std::string& what);
  // The parts of `text` between the separators, empty parts kept.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // A whole decimal number and nothing else (no blanks, no sign but "-").
  static bool ParseInt(std::string_view text, int32_t& out);
  // A decimal number with an optional fraction; finite.
  static bool ParseFloat(std::string_view text, float& out);
  // The place of `row` in its model's file, from 1; 0 when it is not one
  // of the model's rows.
  template <class Model, class Row>
  static int32_t FileRowOf(const Model& model, const Row* row) {
    const auto& rows = model.GetAllBeans();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].get() == row) return static_cast<int32_t>(i) + 1;
    }
    return 0;
  }
};

}  // namespace TableTool
