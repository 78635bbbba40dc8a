/*
 * Splits CSV text into rows of raw fields in one pass, with `i` as the read position and `line`
 * counting line feeds, also those inside quotes. Fields are not trimmed. Rows read before an error
 * stay in `out`, so callers go by the return value.
 */
#include "table_compiler/CsvTable.h"

namespace roomfall::tables {

bool ParseCsv(std::string_view text, CsvTable& out, std::string& error, int& errorLine) {
  out.rows.clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  size_t i = 0;
  int line = 1;
  while (i < text.size()) {
    CsvRow row;
    row.line = line;
    std::string field;
    bool rowDone = false;
    // Stays true only for a line with no comma, no quotes and nothing but spaces and tabs. A line
    // of "," or "\"\"" is therefore kept as a row.
    bool blank = true;
    while (!rowDone) {
      if (i < text.size() && text[i] == '"') {
        blank = false;
        const int quoteLine = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            error = "a quoted field is not closed";
            errorLine = quoteLine;
            return false;
          }
          const char c = text[i++];
          if (c == '"') {
            // Two quotes in a row stand for one: "a""b" in quotes gives a"b. A single one ends the
            // field.
            if (i < text.size() && text[i] == '"') {
              field += '"';
              ++i;
            } else {
              break;
            }
          } else {
            if (c == '\n') ++line;
            field += c;
          }
        }
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          error = "text after the closing quote of a field";
          errorLine = line;
          return false;
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          if (text[i] == '"') {
            error = "a quote inside an unquoted field";
            errorLine = line;
            return false;
          }
          field += text[i++];
        }
      }
      // A line of spaces and tabs alone is as blank as an empty one.
      if (field.find_first_not_of(" \t") != std::string::npos) blank = false;
      row.fields.push_back(std::move(field));
      field.clear();
      // Tested after the field is stored, so "a," at the end of the text still gives two fields,
      // the second empty.
      if (i >= text.size()) {
        rowDone = true;
      } else if (text[i] == ',') {
        blank = false;
        ++i;
      } else {
        if (text[i] == '\r') {
          ++i;
          if (i < text.size() && text[i] != '\n') {
            error = "a carriage return without a line feed";
            errorLine = line;
            return false;
          }
        }
        if (i < text.size()) ++i;
        ++line;
        rowDone = true;
      }
    }
    if (!blank) out.rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace roomfall::tables
