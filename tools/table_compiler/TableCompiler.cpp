/*
 * Turns CSV sources into the binary tables the game reads. Build lists and checks the sources, has
 * CompileCsv turn each into bytes in memory, and writes files only once all of them have compiled,
 * so a bad source leaves the output folder untouched. CompileCsv parses the text, matches the
 * header to the schema and sends each cell through WriteCell and WriteScalar into a ByteSink. A
 * table is a 32-bit row count, then for each row a 16-bit size and its cells in schema order. The
 * first failure ends the work, with its place in CompileError.
 */
#include "table_compiler/TableCompiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "table_compiler/CsvTable.h"

namespace roomfall::tables {

using TableTool::ColumnKind;
using TableTool::TableSchema;
using TableTool::TableSpec;

std::string CompileError::Text() const {
  std::ostringstream o;
  o << file;
  if (line > 0) o << ":" << line;
  o << ":";
  if (row > 0) o << " row " << row << ",";
  if (!column.empty()) o << " column " << column << ":";
  o << " " << message;
  return o.str();
}

namespace {

// A text cell may take at most this many bytes: its length field counts its
// own two bytes and is a signed 16-bit number.
constexpr size_t kMaxTextBytes = 32767 - 2;
// WriteCell stores the entry count as a signed 16-bit number, so a longer list would come out with
// a wrong count.
constexpr size_t kMaxArrayCount = 32767;
// The most bytes of a cell a message repeats.
constexpr size_t kMaxEchoedBytes = 64;

// A cell as a message shows it: quoted, cut after kMaxEchoedBytes.
std::string Echo(std::string_view cell) {
  if (cell.size() <= kMaxEchoedBytes) return "\"" + std::string(cell) + "\"";
  return "\"" + std::string(cell.substr(0, kMaxEchoedBytes)) + "...\" (" + std::to_string(cell.size()) + " bytes)";
}

// Collects values as bytes, the most significant first: Short(258) appends 01 02, and Int(-2)
// appends FF FF FF FE. Floating values go in by their bit pattern.
class ByteSink {
 public:
  void Short(int16_t v) { Put(static_cast<uint64_t>(static_cast<uint16_t>(v)), 2); }
  void Int(int32_t v) { Put(static_cast<uint64_t>(static_cast<uint32_t>(v)), 4); }
  void Long(int64_t v) { Put(static_cast<uint64_t>(v), 8); }
  void Float(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Put(bits, 4);
  }
  void Double(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    Put(bits, 8);
  }
  // The length counts its own two bytes: "abc" is written as 00 05 61 62 63 and an empty text as
  // 00 02. Callers have to keep `s` within kMaxTextBytes, or the length no longer fits.
  void Text(std::string_view s) {
    Short(static_cast<int16_t>(s.size() + 2));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  std::vector<uint8_t> bytes;

 private:
  void Put(uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
};

// Returns a view into the same text, so it lives no longer than its source. Line breaks, which a
// quoted field may hold, are not cut.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<uint8_t>(s[i]);
    // The lead byte gives the length of the sequence. A continuation byte in this place, such as
    // 0x80, gives 0 and is refused, as is a sequence running past the end.
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<uint8_t>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Refuses characters written with more bytes than they need, surrogates and values above the
    // Unicode range. For example, C0 AF decodes to 0x2F, which fits in one byte, so its two-byte
    // form fails.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

// Writes one scalar value of `kind` from its cell text; false with `why`.
bool WriteScalar(ColumnKind kind, std::string_view cell, ByteSink& sink, std::string& why) {
  // Text is written untrimmed, so leading and trailing spaces reach the game; the other kinds are
  // trimmed below.
  if (kind == ColumnKind::String) {
    if (cell.size() > kMaxTextBytes) {
      why = "text of " + std::to_string(cell.size()) + " bytes is longer than " + std::to_string(kMaxTextBytes);
      return false;
    }
    if (!ValidUtf8(cell)) {
      why = "text is not valid UTF-8";
      return false;
    }
    sink.Text(cell);
    return true;
  }
  const std::string_view v = Trim(cell);
  if (kind == ColumnKind::Bool) {
    std::string lower(v);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A blank cell means false here and zero for the numeric kinds. A bool takes two bytes in the
    // table.
    if (lower.empty() || lower == "0" || lower == "false") {
      sink.Short(0);
    } else if (lower == "1" || lower == "true") {
      sink.Short(1);
    } else {
      why = Echo(cell) + " is not a bool (true, false, 1 or 0)";
      return false;
    }
    return true;
  }
  if (kind == ColumnKind::Float || kind == ColumnKind::Double) {
    double d = 0.0;
    if (!v.empty()) {
      // from_chars accepts a leading minus but no plus, so one plus is removed by hand. A lone "+"
      // is left as it is and then fails to parse.
      std::string_view num = v;
      // One sign at most: "+-30" is no number.
      if (num.size() > 1 && num.front() == '+' && num[1] != '-') num.remove_prefix(1);
      auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), d, std::chars_format::general);
      // from_chars also reads "inf" and "nan" as numbers; they are not finite and end here.
      if (ec == std::errc::result_out_of_range ||
          (ec == std::errc() && ptr == num.data() + num.size() && !std::isfinite(d))) {
        why = Echo(cell) + " is out of range for a " + TableSchema::KindName(kind);
        return false;
      }
      // The number has to use up the whole cell: "1.5x" stops at the x and is refused.
      if (ec != std::errc() || ptr != num.data() + num.size() || num.empty() ||
          num.find_first_of("nNiI") != std::string_view::npos) {
        why = Echo(cell) + " is not a " + TableSchema::KindName(kind);
        return false;
      }
    }
    if (kind == ColumnKind::Float) {
      // Checked before the cast, because converting a double beyond the range of float is
      // undefined. 1e39 fits a double but is refused for a float column.
      if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        why = Echo(cell) + " is out of range for a float";
        return false;
      }
      sink.Float(static_cast<float>(d));
    } else {
      sink.Double(d);
    }
    return true;
  }
  // Integers: decimal, optional sign.
  int64_t n = 0;
  if (!v.empty()) {
    std::string_view num = v;
    if (num.size() > 1 && num.front() == '+' && num[1] != '-') num.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    if (ec == std::errc::result_out_of_range) {
      why = Echo(cell) + " is out of range for a " + TableSchema::KindName(kind);
      return false;
    }
    if (ec != std::errc() || ptr != num.data() + num.size() || num.empty()) {
      why = Echo(cell) + " is not an integer";
      return false;
    }
  }
  // The limits start at the full 64-bit range, which suits Long, and are narrowed for Int and
  // Short. In a Short column 40000 parses but is refused, as it lies above 32767.
  int64_t lo = std::numeric_limits<int64_t>::min();
  int64_t hi = std::numeric_limits<int64_t>::max();
  if (kind == ColumnKind::Int) {
    lo = std::numeric_limits<int32_t>::min();
    hi = std::numeric_limits<int32_t>::max();
  } else if (kind == ColumnKind::Short) {
    lo = std::numeric_limits<int16_t>::min();
    hi = std::numeric_limits<int16_t>::max();
  }
  if (n < lo || n > hi) {
    why = Echo(cell) + " is out of range for a " + TableSchema::KindName(kind) + " (" + std::to_string(lo) + " to " +
          std::to_string(hi) + ")";
    return false;
  }
  if (kind == ColumnKind::Int)
    sink.Int(static_cast<int32_t>(n));
  else if (kind == ColumnKind::Short)
    sink.Short(static_cast<int16_t>(n));
  else
    sink.Long(n);
  return true;
}

// Splits an array cell at ";"; "\;" is a literal semicolon and "\\" a
// backslash. An empty cell is an empty array.
bool SplitArray(std::string_view cell, std::vector<std::string>& items, std::string& why) {
  items.clear();
  if (cell.empty()) return true;
  std::string cur;
  for (size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == '\\') {
      // Example: a;b\;c gives the two entries "a" and "b;c".
      if (i + 1 < cell.size() && (cell[i + 1] == ';' || cell[i + 1] == '\\')) {
        cur += cell[++i];
      } else {
        why = "a backslash in a list must be followed by ; or \\";
        return false;
      }
    } else if (c == ';') {
      items.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last entry has no separator after it, so it is added here, even when empty: "1;" gives "1"
  // and "".
  items.push_back(std::move(cur));
  return true;
}

// Writes a scalar cell as its value alone and an array cell as a 16-bit count followed by its
// entries. On failure the sink may already hold part of the cell, so the caller has to drop it.
bool WriteCell(ColumnKind kind, std::string_view cell, ByteSink& sink, std::string& why) {
  if (!TableSchema::IsArray(kind)) return WriteScalar(kind, cell, sink, why);
  std::vector<std::string> items;
  if (!SplitArray(cell, items, why)) return false;
  if (items.size() > kMaxArrayCount) {
    why = "a list of " + std::to_string(items.size()) + " entries is longer than " + std::to_string(kMaxArrayCount);
    return false;
  }
  const ColumnKind element = TableSchema::ElementKind(kind);
  sink.Short(static_cast<int16_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    // WriteScalar would turn a blank into zero or false, so "1;;2" would become 1, 0, 2; a blank
    // entry is an error instead. In a text list it is an empty text.
    if (element != ColumnKind::String && Trim(items[i]).empty()) {
      why = "entry " + std::to_string(i + 1) + " of the list is empty";
      return false;
    }
    if (!WriteScalar(element, items[i], sink, why)) {
      why = "entry " + std::to_string(i + 1) + " of the list: " + why;
      return false;
    }
  }
  return true;
}

// The key of a row as the game reads it: the bytes its cell was written as,
// with a floating zero's sign dropped (0 and -0 are one key). Texts are
// compared as written, trimmed.
std::string KeyOf(ColumnKind kind, std::string_view cell, const std::vector<uint8_t>& bytes, size_t start) {
  // "Sword" and "Sword " count as the same key, although their written bytes differ.
  if (kind == ColumnKind::String) return std::string(Trim(cell));
  // `start` is where the key cell begins, and the cell is taken to run to the end of the bytes, so
  // this has to be called before the next column is written.
  std::string key(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  if ((kind == ColumnKind::Float || kind == ColumnKind::Double) && !key.empty() &&
      std::all_of(key.begin() + 1, key.end(), [](char b) { return b == 0; }) &&
      (static_cast<uint8_t>(key.front()) & 0x7F) == 0) {
    // A float -0 is 80 00 00 00; clearing the first byte makes it equal to 0.
    key.front() = 0;
  }
  return key;
}

// Binary mode keeps the bytes as they are, line ends included. An empty file counts as read and
// fails later for want of a header.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return !in.bad();
}

}  // namespace

// `out` is replaced only on success. While it works, the function keeps `error` pointing at the
// current line, row and column, so a failing check mostly has to add just the message; success
// clears it.
bool TableCompiler::CompileCsv(const TableSpec& tableSpec, std::string_view csv, const std::string& fileLabel,
                               std::vector<uint8_t>& out, CompileError& error) {
  error = CompileError{fileLabel, 0, 0, "", ""};
  CsvTable table;
  std::string why;
  int whyLine = 0;
  if (!ParseCsv(csv, table, why, whyLine)) {
    error.line = whyLine;
    error.message = why;
    return false;
  }
  if (table.rows.empty()) {
    error.message = "no header row";
    return false;
  }
  // Map the header's names to the schema's columns; every column must be there
  // once, and no other name.
  const CsvRow& header = table.rows.front();
  // Maps each schema column to its field in the CSV, with -1 for not found yet. With schema
  // columns Id, Name and the header "Name,Id" it becomes 1, 0, so the source may order its columns
  // freely.
  std::vector<int> fieldOfColumn(tableSpec.columns.size(), -1);
  for (size_t f = 0; f < header.fields.size(); ++f) {
    const std::string name(Trim(header.fields[f]));
    auto it =
        std::find_if(tableSpec.columns.begin(), tableSpec.columns.end(), [&](const auto& c) { return c.name == name; });
    error.line = header.line;
    error.column = name;
    if (it == tableSpec.columns.end()) {
      error.message = "unknown column (table " + tableSpec.file + " has no column \"" + name + "\")";
      return false;
    }
    const size_t index = static_cast<size_t>(it - tableSpec.columns.begin());
    if (fieldOfColumn[index] >= 0) {
      error.message = "column named twice in the header";
      return false;
    }
    fieldOfColumn[index] = static_cast<int>(f);
  }
  for (size_t c = 0; c < tableSpec.columns.size(); ++c) {
    if (fieldOfColumn[c] < 0) {
      error.line = header.line;
      error.column = tableSpec.columns[c].name;
      error.message = "column missing from the header";
      return false;
    }
  }
  // The header loop leaves its last name here, which would otherwise show up in errors about whole
  // rows.
  error.column.clear();
  if (table.rows.size() - 1 > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    error.message = "too many rows";
    return false;
  }
  ByteSink file;
  file.Int(static_cast<int32_t>(table.rows.size() - 1));
  std::map<std::string, int> keys;  // key -> line of its first row
  for (size_t r = 1; r < table.rows.size(); ++r) {
    const CsvRow& row = table.rows[r];
    error.line = row.line;
    error.row = static_cast<int>(r);
    if (row.fields.size() != header.fields.size()) {
      error.message = "has " + std::to_string(row.fields.size()) + " fields, the header has " +
                      std::to_string(header.fields.size());
      return false;
    }
    // ParseCsv drops blank lines but keeps a line such as ",,", which would otherwise compile into
    // a row of zeros and empty texts.
    if (std::all_of(row.fields.begin(), row.fields.end(), [](const std::string& f) { return Trim(f).empty(); })) {
      error.message = "an empty row (every field is empty)";
      return false;
    }
    // Each row gets its own sink, because its size has to be written ahead of its cells.
    ByteSink cells;
    std::string key;
    for (size_t c = 0; c < tableSpec.columns.size(); ++c) {
      const std::string& cell = row.fields[static_cast<size_t>(fieldOfColumn[c])];
      const size_t start = cells.bytes.size();
      if (!WriteCell(tableSpec.columns[c].kind, cell, cells, why)) {
        error.column = tableSpec.columns[c].name;
        error.message = why + " (" + TableSchema::KindName(tableSpec.columns[c].kind) + " column)";
        return false;
      }
      if (static_cast<int>(c) == tableSpec.keyColumn) key = KeyOf(tableSpec.columns[c].kind, cell, cells.bytes, start);
    }
    // A negative keyColumn means the table has no key, and its rows are not compared.
    if (tableSpec.keyColumn >= 0) {
      // Ids are compared as the game reads them: "20", "+20" and "020" are one id.
      auto [it, fresh] = keys.emplace(key, row.line);
      if (!fresh) {
        const std::string& cell =
            row.fields[static_cast<size_t>(fieldOfColumn[static_cast<size_t>(tableSpec.keyColumn)])];
        error.column = tableSpec.columns[static_cast<size_t>(tableSpec.keyColumn)].name;
        error.message = "the id " + Echo(Trim(cell)) + " is taken already (line " + std::to_string(it->second) + ")";
        return false;
      }
    }
    // The reader never uses the row length; it holds the row's size, capped.
    file.Short(static_cast<int16_t>(std::min<size_t>(cells.bytes.size(), 32767)));
    file.bytes.insert(file.bytes.end(), cells.bytes.begin(), cells.bytes.end());
  }
  out = std::move(file.bytes);
  error = CompileError{};
  return true;
}

// `written`, when given, receives the path of each table once it is in place, so after a failed
// write it still names those finished before.
bool TableCompiler::Build(const std::string& srcDir, const std::string& outDir, CompileError& error,
                          std::vector<std::string>* written) {
  namespace fs = std::filesystem;
  error = CompileError{srcDir, 0, 0, "", ""};
  std::error_code ec;
  if (!fs::is_directory(srcDir, ec)) {
    error.message = "not a folder";
    return false;
  }
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(srcDir, ec)) {
    if (entry.path().extension() != ".csv") continue;
    // A source that cannot be read as a file stops the build: skipped, its
    // table's older compiled file would stay in the output.
    std::error_code typeError;
    // status follows a link to its target, while symlink_status looks at the link itself; together
    // they tell a dangling link from a file that has vanished.
    const fs::file_status status = fs::status(entry.path(), typeError);
    std::error_code linkError;
    const bool link = fs::is_symlink(fs::symlink_status(entry.path(), linkError));
    std::string why;
    if (typeError == std::errc::too_many_symbolic_link_levels)
      why = "the source is a link in a loop";
    else if (status.type() == fs::file_type::not_found)
      why = link ? "the source is a link that leads nowhere" : "the source went away while listed";
    else if (typeError)
      why = "cannot read the source: " + typeError.message();
    else if (status.type() == fs::file_type::directory)
      why = "the source is a folder, not a file";
    else if (status.type() != fs::file_type::regular)
      why = "the source is not a regular file";
    if (!why.empty()) {
      error = CompileError{entry.path().string(), 0, 0, "", why};
      return false;
    }
    sources.push_back(entry.path());
  }
  // Set when the folder could not be opened; the loop above then ran over nothing.
  if (ec) {
    error.message = "cannot list the folder: " + ec.message();
    return false;
  }
  // A folder is listed in no fixed order; sorting makes the first error reported and the order of
  // `written` the same on each run.
  std::sort(sources.begin(), sources.end());

  std::vector<std::pair<std::string, std::vector<uint8_t>>> outputs;
  for (const auto& path : sources) {
    const std::string label = path.string();
    const std::string table = path.stem().string();
    // The file name without its extension picks the table: items.csv needs a schema entry whose
    // file is "items".
    const TableSpec* tableSpec = TableSchema::FindByFile(table);
    if (!tableSpec) {
      error = CompileError{label, 0, 0, "", "no table file named \"" + table + "\" in the table schema"};
      return false;
    }
    std::string text;
    if (!ReadFile(path, text)) {
      error = CompileError{label, 0, 0, "", "cannot read the file"};
      return false;
    }
    std::vector<uint8_t> bytes;
    if (!CompileCsv(*tableSpec, text, label, bytes, error)) return false;
    outputs.emplace_back(tableSpec->file, std::move(bytes));
  }

  fs::create_directories(outDir, ec);
  if (ec) {
    error = CompileError{outDir, 0, 0, "", "cannot create the folder: " + ec.message()};
    return false;
  }
  // Each file goes to a temporary name first and is renamed into place, so a
  // reader never sees half a table.
  for (const auto& [name, bytes] : outputs) {
    const fs::path final = fs::path(outDir) / (name + ".bytes");
    // Placed in the output folder itself, so the rename does not have to cross file systems.
    const fs::path temp = fs::path(outDir) / (name + ".bytes.tmp");
    {
      // The inner block ends the stream's life, so the file is closed before it is renamed.
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) {
        fs::remove(temp, ec);
        error = CompileError{temp.string(), 0, 0, "", "cannot write the file"};
        return false;
      }
    }
    fs::rename(temp, final, ec);
    if (ec) {
      fs::remove(temp, ec);
      error = CompileError{final.string(), 0, 0, "", "cannot move the file into place"};
      return false;
    }
    if (written) written->push_back(final.string());
  }
  return true;
}

}  // namespace roomfall::tables
