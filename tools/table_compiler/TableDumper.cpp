/*
 * Decodes a binary table by its schema and renders each row as one line of JSON. Dump drives the
 * work: ReadRows turns the bytes into cells through SchemaRecord, then RowJson pairs the cells
 * with the column names. Each cell passes through ScalarJson, which picks array or scalar form and
 * leaves the elements to One. Decoding ends before the first line is printed.
 */
#include "table_compiler/TableDumper.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "tables/TableReadError.h"

namespace roomfall::tables {

namespace {

template <class F>
std::string FloatText(F v) {
  if (!std::isfinite(v)) return "null";
  char buf[64];
  // The template keeps a float a float: 0.1f prints as 0.1, where widening to double first would
  // print 0.10000000149011612.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : "null";
}

std::string TextJson(const std::string& s) {
  // Invalid UTF-8 becomes the replacement character; dump's default handler would throw instead.
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ScalarJson(const CellValue& v);

template <class T>
std::string One(const T& v) {
  if constexpr (std::is_same_v<T, bool>)
    return v ? "true" : "false";
  else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
    return FloatText(v);
  else if constexpr (std::is_same_v<T, std::string>)
    return TextJson(v);
  else
    return std::to_string(v);
}

std::string ScalarJson(const CellValue& v) {
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // vector<bool> may hand out proxy objects, so the cast makes sure One takes its true/false
        // branch.
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
          std::string s = "[";
          for (size_t i = 0; i < value.size(); ++i) s += (i ? "," : "") + One(static_cast<bool>(value[i]));
          return s + "]";
        } else if constexpr (requires { value.begin(); } && !std::is_same_v<T, std::string>) {
          // std::string also has begin() and is excluded above, or text would print as an array of
          // character codes.
          std::string s = "[";
          bool first = true;
          for (const auto& e : value) {
            if (!first) s += ",";
            first = false;
            s += One(e);
          }
          return s + "]";
        } else {
          return One(value);
        }
      },
      v);
}

}  // namespace

bool TableDumper::ReadRows(const TableTool::TableSpec& tableSpec, const std::vector<uint8_t>& bytes,
                           std::vector<std::vector<CellValue>>& rows, std::string& error) {
  rows.clear();
  // Input too short to hold the row count succeeds with no rows.
  if (bytes.size() < 4) return true;
  // High byte first: 00 00 01 02 gives 258 rows.
  const int32_t count = static_cast<int32_t>((uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) |
                                             (uint32_t{bytes[2]} << 8) | bytes[3]);
  int32_t pos = 4;
  for (int32_t i = 0; i < count; ++i) {
    SchemaRecord record(tableSpec);
    try {
      // Each row starts where the previous one ended, so rows can only be read in sequence.
      pos = record.readFromBytes(bytes.data(), bytes.size(), pos);
    } catch (const TableTool::TableReadError& e) {
      error = "row " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + e.what();
      return false;
    }
    rows.push_back(record.cells());
  }
  return true;
}

std::string TableDumper::RowJson(const TableTool::TableSpec& tableSpec, const std::vector<CellValue>& row) {
  std::string line = "{";
  for (size_t c = 0; c < tableSpec.columns.size() && c < row.size(); ++c) {
    if (c) line += ",";
    line += TextJson(tableSpec.columns[c].name) + ":" + ScalarJson(row[c]);
  }
  return line + "}";
}

bool TableDumper::Dump(const TableTool::TableSpec& tableSpec, const std::vector<uint8_t>& bytes, std::ostream& out,
                       std::string& error) {
  std::vector<std::vector<CellValue>> rows;
  // The result is held back so that rows read before a failure still get printed.
  const bool ok = ReadRows(tableSpec, bytes, rows, error);
  for (const auto& row : rows) out << RowJson(tableSpec, row) << "\n";
  return ok;
}

}  // namespace roomfall::tables
