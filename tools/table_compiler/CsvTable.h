// A table source in CSV: a header row of column names, then one line per row.
// Fields are separated by ","; a field in double quotes may hold commas, line
// breaks and doubled quotes. A leading UTF-8 byte-order mark and blank lines
// are ignored; lines may end in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace roomfall::tables {

struct CsvRow {
  int line = 0;  // 1-based line where the row starts
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRow> rows;  // rows[0] is the header
};

// Parses `text`; on malformed input returns false with `error` set to a
// message and `errorLine` to the line where it was found.
bool ParseCsv(std::string_view text, CsvTable& out, std::string& error, int& errorLine);

}  // namespace roomfall::tables
