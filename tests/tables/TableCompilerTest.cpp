// The table compiler and dumper: a file written by hand dumps to its rows,
// every content table survives compile and dump, and bad sources stop the
// build with file, row and column and leave no output behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TableTestSupport.h"
#include "table_compiler/CsvTable.h"
#include "table_compiler/TableCompiler.h"
#include "table_compiler/TableDumper.h"

namespace {

namespace fs = std::filesystem;
using roomfall::tables::CompileError;
using roomfall::tables::TableCompiler;
using roomfall::tables::TableDumper;
using tabletest::Bytes;
using TableTool::TableSchema;

// Returns the dumped rows as separate lines, one JSON object each. A dump that fails partway still
// returns the lines written before the failure, so callers can check both the kept rows and the
// cause. The table name must be one the schema knows, because the result of Find is dereferenced
// directly.
std::vector<std::string> DumpLines(const std::string& table, const std::vector<uint8_t>& bytes,
                                   std::string* error = nullptr) {
  std::ostringstream out;
  std::string why;
  const bool ok = TableDumper::Dump(*TableSchema::Find(table), bytes, out, why);
  // Success writes an empty string instead of leaving the caller's text alone, so a reused
  // variable can't show an old cause.
  if (error) *error = ok ? "" : why;
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  // getline yields no extra empty line after a final newline, so the number of lines equals the
  // number of rows dumped.
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Binary mode keeps line ends and table bytes as they are. A file that can't be opened reads as an
// empty string, so a missing file shows up as a failed comparison, not as an exception.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Gives each test its own folder with an empty "src" in it. "out" is deliberately not made here:
// the tests take its existence as the sign that a build wrote something.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    // The process id and the test name together keep test processes that run at the same time out
    // of each other's folders.
    dir_ = fs::path(::testing::TempDir()) / ("tables_compiler_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "src");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Replaces a source of the same name. The stream is a temporary, so the file is flushed and
  // closed when the statement ends, before a build can read it.
  void Source(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "src" / name, std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST(TableDump, HandWrittenFileDumpsToItsRows) {
  // Config_config: ID int, Notes string, Value float; then Test_AttrValue with
  // one cell of every kind.
  Bytes config;
  // The file starts with its row count as a 32-bit integer.
  config.I32(2);
  // The leading 16-bit value is the row length field. 11 here and -1 in the next row are both
  // untrue (this row takes 2 + 4 + 2 + 15 + 4 = 27 bytes), so the dump passes only if rows are
  // found by reading their cells, not by this field.
  config.I16(11).I32(20).Str("revive \"chance\"").F32(0.25f);
  config.I16(-1).I32(-3).Str("").F32(-1e10f);
  EXPECT_EQ(DumpLines("Config_config", config.data),
            (std::vector<std::string>{R"({"ID":20,"Notes":"revive \"chance\"","Value":0.25})",
                                      R"({"ID":-3,"Notes":"","Value":-1e+10})"}));

  Bytes all;
  // The values are picked to expose a wrong width or conversion. -4294967297 needs more than 32
  // bits, the bool cell 2 must dump as false because only 1 is true, and 0.1f must print as 0.1
  // without the extra digits it would show when widened to a double.
  all.I32(1).I16(0).Str("t").Str("\xC3\xA9").I32(7).I64(-4294967297LL).I16(2).F32(0.1f).F64(0.1).I16(-2);
  // Each array is a 16-bit entry count followed by its entries: 2 ints (1, 2), then one float, one
  // short, one long and one double.
  all.I16(2).I32(1).I32(2).I16(1).F32(1.5f).I16(1).I16(3).I16(1).I64(5).I16(1).F64(2.5);
  // Three bool entries 1, 2, 0 give true, false, false, so the rule for single bools holds inside
  // lists too. Two texts follow, the second one empty, and then TestInt.
  all.I16(3).I16(1).I16(2).I16(0).I16(2).Str("x").Str("").I32(-1);
  EXPECT_EQ(DumpLines("Test_AttrValue", all.data),
            (std::vector<std::string>{
                "{\"TypeId\":\"t\",\"Notes\":\"\xC3\xA9\",\"DeltaValue\":7,\"Startlong\":-4294967297,\"Test\":false,"
                "\"Testfloat\":0.1,\"Testdouble\":0.1,\"Testshort\":-2,\"Testarrayint\":[1,2],\"Testarrayfloat\":[1.5],"
                "\"Testarrayshort\":[3],\"Testarraylong\":[5],\"Testarraydouble\":[2.5],"
                "\"Testarraybool\":[true,false,false],\"Testarraystring\":[\"x\",\"\"],\"TestInt\":-1}"}));
}

TEST(TableDump, TruncatedFileDumpsTheCompleteRowsAndFails) {
  Bytes b;
  // The count promises two rows, but the second ends right after its ID, where the length of Notes
  // should start.
  b.I32(2).I16(0).I32(1).Str("a").F32(1).I16(0).I32(2);
  std::string error;
  EXPECT_EQ(DumpLines("Config_config", b.data, &error),
            (std::vector<std::string>{R"({"ID":1,"Notes":"a","Value":1})"}));
  // Rows are counted from 1 in the message, so the broken second row is "row 2 of 2".
  EXPECT_NE(error.find("row 2 of 2"), std::string::npos) << error;
}

// Checks one dumped value against the source cell, read independently of the
// compiler: numbers by the standard parsers, lists split at unescaped ";".
void ExpectCell(TableTool::ColumnKind kind, const std::string& cell, const nlohmann::json& value) {
  using TableTool::ColumnKind;
  if (TableSchema::IsArray(kind)) {
    std::vector<std::string> items;
    // An empty cell is a list with no entries. Without this check the push after the loop would
    // turn it into a list with one empty entry.
    if (!cell.empty()) {
      std::string cur;
      for (size_t i = 0; i < cell.size(); ++i) {
        // A backslash makes the next character literal, so "x\;y;;\\" splits into "x;y", an empty
        // text and a single backslash. A backslash that ends the cell has nothing to escape and
        // stays as it is.
        if (cell[i] == '\\' && i + 1 < cell.size())
          cur += cell[++i];
        else if (cell[i] == ';')
          items.push_back(std::exchange(cur, {}));
        else
          cur += cell[i];
      }
      // The last entry has no ";" behind it, so it is added here. A cell "a;" therefore counts as
      // two entries, the second one empty.
      items.push_back(cur);
    }
    ASSERT_TRUE(value.is_array());
    // Must come before the loop below, which uses one index for both sides.
    ASSERT_EQ(value.size(), items.size()) << cell;
    // The element kind is a single value, so the recursion goes one level deep.
    for (size_t i = 0; i < items.size(); ++i) ExpectCell(TableSchema::ElementKind(kind), items[i], value[i]);
    return;
  }
  switch (kind) {
    case ColumnKind::String:
      EXPECT_EQ(value.get<std::string>(), cell);
      break;
    case ColumnKind::Bool:
      EXPECT_EQ(value.get<bool>(), cell == "true" || cell == "1") << cell;
      break;
    case ColumnKind::Float:
      // Parsed straight to float, because going through double could round twice and miss the
      // exact comparison. An empty number cell stands for 0.
      EXPECT_EQ(value.get<float>(), cell.empty() ? 0.0f : std::strtof(cell.c_str(), nullptr)) << cell;
      break;
    case ColumnKind::Double:
      EXPECT_EQ(value.get<double>(), cell.empty() ? 0.0 : std::strtod(cell.c_str(), nullptr)) << cell;
      break;
    default:
      // The integer kinds share this branch: 64 bits hold the values of the narrower ones as well.
      EXPECT_EQ(value.get<int64_t>(), cell.empty() ? 0 : std::stoll(cell)) << cell;
      break;
  }
}

TEST(TableRoundTrip, EveryContentTableCompilesAndDumpsBack) {
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(ROOMFALL_CONTENT_DIR) / "tables")) {
    if (entry.path().extension() != ".csv") continue;
    ++tables;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // A content file whose name the schema doesn't list fails the test here.
    const auto* tableSpec = TableSchema::FindByFile(name);
    ASSERT_NE(tableSpec, nullptr);
    const std::string text = ReadText(entry.path());
    std::vector<uint8_t> bytes;
    CompileError error;
    ASSERT_TRUE(TableCompiler::CompileCsv(*tableSpec, text, name, bytes, error)) << error.Text();
    // The build's output is byte for byte what the compiler makes here.
    const fs::path built = fs::path(ROOMFALL_RUNTIME_CONTENT_DIR) / "Config/Binary/ExcelData" / (name + ".bytes");
    // A missing built file reads as empty and fails too, since even a table without rows has its
    // four count bytes.
    EXPECT_EQ(ReadText(built), std::string(bytes.begin(), bytes.end()));

    roomfall::tables::CsvTable csv;
    std::string why;
    int line = 0;
    ASSERT_TRUE(roomfall::tables::ParseCsv(text, csv, why, line));
    const auto lines = DumpLines(name, bytes, &why);
    EXPECT_EQ(why, "");
    // The parsed source keeps its header as rows[0], so it holds one row more than the dump, and
    // dumped row r belongs to source row r + 1.
    ASSERT_EQ(lines.size(), csv.rows.size() - 1);
    for (size_t r = 0; r < lines.size(); ++r) {
      const auto row = nlohmann::json::parse(lines[r]);
      ASSERT_EQ(row.size(), tableSpec->columns.size());
      // Goes by the source's own header and looks columns up by name, because a source may order
      // its columns differently from the schema.
      for (size_t f = 0; f < csv.rows[0].fields.size(); ++f) {
        const std::string& column = csv.rows[0].fields[f];
        const auto it = std::find_if(tableSpec->columns.begin(), tableSpec->columns.end(),
                                     [&](const auto& c) { return c.name == column; });
        ASSERT_NE(it, tableSpec->columns.end());
        SCOPED_TRACE(column);
        ExpectCell(it->kind, csv.rows[r + 1].fields[f], row.at(column));
      }
    }
  }
  // Without this, an empty or wrong content folder would pass with nothing checked.
  EXPECT_GT(tables, 0);
}

TEST_F(TempDir, BadSourcesStopTheBuildWithFileRowAndColumn) {
  const struct {
    const char* name;
    const char* file;
    const char* text;
    // Data rows count from 1. 0 means the fault belongs to the header or to the file as a whole,
    // including broken quoting.
    int row;
    // Empty when the fault can't be pinned to one column, as with a wrong field count or an empty
    // row.
    const char* column;
    const char* message;
  } cases[] = {
      {"unclosed quote", "Config_config.csv", "ID,Notes,Value\n1,\"open,2\n", 0, "", "not closed"},
      {"text after quote", "Config_config.csv", "ID,Notes,Value\n1,\"a\"b,2\n", 0, "", "after the closing quote"},
      {"unknown column", "Config_config.csv", "ID,Notes,Value,Colour\n1,a,2,red\n", 0, "Colour", "unknown column"},
      {"missing column", "Config_config.csv", "ID,Notes\n1,a\n", 0, "Value", "missing"},
      {"column twice", "Config_config.csv", "ID,Notes,Value,ID\n1,a,2,1\n", 0, "ID", "twice"},
      {"too few fields", "Config_config.csv", "ID,Notes,Value\n1,a,2\n2,b\n", 2, "", "fields"},
      {"int not a number", "Config_config.csv", "ID,Notes,Value\n1,a,2\nseven,b,2\n", 2, "ID", "not an integer"},
      {"int out of range", "Config_config.csv", "ID,Notes,Value\n2147483648,a,2\n", 1, "ID", "out of range"},
      {"float not a number", "Config_config.csv", "ID,Notes,Value\n1,a,2.5x\n", 1, "Value", "not a float"},
      {"float out of range", "Config_config.csv", "ID,Notes,Value\n1,a,1e39\n", 1, "Value", "out of range"},
      {"float NaN", "Config_config.csv", "ID,Notes,Value\n1,a,nan\n", 1, "Value", "float"},
      {"short out of range", "Test_AttrValue.csv",
       "TypeId,Notes,DeltaValue,Startlong,Test,Testfloat,Testdouble,Testshort,Testarrayint,Testarrayfloat,"
       "Testarrayshort,Testarraylong,Testarraydouble,Testarraybool,Testarraystring,TestInt\nk,,0,0,true,0,0,40000,,,,,,"
       ",,0\n",
       1, "Testshort", "out of range"},
      {"bool not a bool", "Test_AttrValue.csv",
       "TypeId,Notes,DeltaValue,Startlong,Test,Testfloat,Testdouble,Testshort,Testarrayint,Testarrayfloat,"
       "Testarrayshort,Testarraylong,Testarraydouble,Testarraybool,Testarraystring,TestInt\nk,,0,0,yes,0,0,0,,,,,,,,"
       "0\n",
       1, "Test", "not a bool"},
      {"bad list entry", "Test_AttrValue.csv",
       "TypeId,Notes,DeltaValue,Startlong,Test,Testfloat,Testdouble,Testshort,Testarrayint,Testarrayfloat,"
       "Testarrayshort,Testarraylong,Testarraydouble,Testarraybool,Testarraystring,TestInt\nk,,0,0,1,0,0,0,1;x;3,,,,,,,"
       "0\n",
       1, "Testarrayint", "entry 2"},
      {"empty list entry", "Test_AttrValue.csv",
       "TypeId,Notes,DeltaValue,Startlong,Test,Testfloat,Testdouble,Testshort,Testarrayint,Testarrayfloat,"
       "Testarrayshort,Testarraylong,Testarraydouble,Testarraybool,Testarraystring,TestInt\nk,,0,0,1,0,0,0,1;;3,,,,,,,"
       "0\n",
       1, "Testarrayint", "empty"},
      {"bad text", "Config_config.csv", "ID,Notes,Value\n1,\xC3\x28,2\n", 1, "Notes", "UTF-8"},
      {"unknown table", "Config_cnofig.csv", "ID,Notes,Value\n", 0, "", "no table file"},
      {"no header", "Config_config.csv", "", 0, "", "no header"},
      {"id twice", "Config_config.csv", "ID,Notes,Value\n1,a,2\n2,b,2\n 1,c,3\n", 3, "ID", "taken already (line 2)"},
      // Ids are the numbers the game reads, however they are written.
      {"id with a plus sign", "Config_config.csv", "ID,Notes,Value\n20,a,2\n+20,b,2\n", 2, "ID",
       "the id \"+20\" is taken already (line 2)"},
      {"id with a leading zero", "Config_config.csv", "ID,Notes,Value\n20,a,2\n020,b,2\n", 2, "ID",
       "taken already (line 2)"},
      {"id zero and minus zero", "Config_config.csv", "ID,Notes,Value\n0,a,2\n-0,b,2\n", 2, "ID",
       "taken already (line 2)"},
      {"empty id and zero", "Config_config.csv", "ID,Notes,Value\n,a,2\n0,b,2\n", 2, "ID", "taken already (line 2)"},
      {"two signs", "Config_config.csv", "ID,Notes,Value\n+-30,a,2\n", 1, "ID", "not an integer"},
      {"two signs in a float", "Config_config.csv", "ID,Notes,Value\n1,a,+-3.5\n", 1, "Value", "not a float"},
      {"empty row", "Config_config.csv", "ID,Notes,Value\n1,a,2\n,,\n", 2, "", "empty row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases use different file names, so a bad source left over from the case before would
    // stop the build in place of this one.
    fs::remove_all(dir_ / "src");
    fs::create_directories(dir_ / "src");
    // A good table beside the bad one: the build must not write it either.
    Source("Beat_beat.csv", "ID,Score,Rate\n0,0,0\n1,100,0.5\n");
    Source(c.file, c.text);
    // Made anew for each case, so no row or column carries over from the last failure.
    CompileError error;
    EXPECT_FALSE(TableCompiler::Build((dir_ / "src").string(), (dir_ / "out").string(), error));
    EXPECT_NE(error.file.find(c.file), std::string::npos) << error.Text();
    EXPECT_EQ(error.row, c.row) << error.Text();
    EXPECT_EQ(error.column, c.column) << error.Text();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.Text();
    // "out" isn't cleared between cases, so a case that does leave it behind makes the later ones
    // fail as well. The first failure reported is the one to look at.
    EXPECT_FALSE(fs::exists(dir_ / "out")) << error.Text();
  }
}

// A source that is no readable file (a link that leads nowhere, a link in a
// loop, a folder) stops the build with its cause, and the older compiled
// table of an earlier build stays untouched rather than passing as current.
TEST_F(TempDir, SourcesThatAreNoFilesStopTheBuild) {
  const struct {
    const char* name;
    // Puts the unreadable entry at the given path, which must be free.
    std::function<void(const fs::path&)> make;
    const char* message;
  } cases[] = {
      {"broken link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone.csv", p); },
       "a link that leads nowhere"},
      {"link loop", [](const fs::path& p) { fs::create_symlink(p, p); }, "a link in a loop"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears "out" along with "src", so the older table compared below comes from this case's own
    // first build.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "src");
    Source("Config_config.csv", "ID,Notes,Value\n1,a,2\n");
    Source("Beat_beat.csv", "ID,Score,Rate\n0,0,0\n");
    CompileError error;
    ASSERT_TRUE(TableCompiler::Build((dir_ / "src").string(), (dir_ / "out").string(), error)) << error.Text();
    const std::string older = ReadText(dir_ / "out" / "Config_config.bytes");
    // Creating a link fails when its path is already taken, so the good source has to go first.
    fs::remove(dir_ / "src" / "Config_config.csv");
    c.make(dir_ / "src" / "Config_config.csv");
    EXPECT_FALSE(TableCompiler::Build((dir_ / "src").string(), (dir_ / "out").string(), error));
    EXPECT_NE(error.file.find("Config_config.csv"), std::string::npos) << error.Text();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.Text();
    EXPECT_EQ(ReadText(dir_ / "out" / "Config_config.bytes"), older);
  }
}

// A long bad cell is echoed cut short; a whitespace-only line is skipped.
TEST_F(TempDir, LongCellsAndWhitespaceLines) {
  // 5000 nines and an "x" make a cell of 5001 bytes, the size the shortened message must still
  // state.
  Source("Config_config.csv", "ID,Notes,Value\n1,a," + std::string(5000, '9') + "x\n");
  CompileError error;
  EXPECT_FALSE(TableCompiler::Build((dir_ / "src").string(), (dir_ / "out").string(), error));
  EXPECT_LT(error.message.size(), 200u) << error.message;
  EXPECT_NE(error.message.find("(5001 bytes)"), std::string::npos) << error.message;

  // A line of only spaces and a tab is skipped, unlike ",,", which has the right number of fields
  // and is refused as an empty row.
  Source("Config_config.csv", "ID,Notes,Value\n1,a,2\n   \t \n2,b,3\n");
  ASSERT_TRUE(TableCompiler::Build((dir_ / "src").string(), (dir_ / "out").string(), error)) << error.Text();
  const std::string bytes = ReadText(dir_ / "out" / "Config_config.bytes");
  EXPECT_EQ(DumpLines("Config_config", std::vector<uint8_t>(bytes.begin(), bytes.end())).size(), 2u);
}

TEST_F(TempDir, SourceConventions) {
  // One source with many allowed spellings: a byte order mark, CRLF line ends, a blank line,
  // TestInt moved to the front, doubled quotes, a line break inside quotes, a plus sign, an
  // upper-case TRUE, and blanks around a list entry. The dump still follows the schema's column
  // order, with TestInt last.
  Source("Test_AttrValue.csv",
         "\xEF\xBB\xBFTestInt,TypeId,Notes,DeltaValue,Startlong,Test,Testfloat,Testdouble,Testshort,Testarrayint,"
         "Testarrayfloat,Testarrayshort,Testarraylong,Testarraydouble,Testarraybool,Testarraystring\r\n"
         "\r\n"
         "5,\"a \"\"q\"\"\",\"two\nlines, one cell\",-1,+9223372036854775807,TRUE,,1e-3,-32768, 4 ;5,,,,,1;0;true,"
         "x\\;y;;\\\\\r\n");
  CompileError error;
  ASSERT_TRUE(TableCompiler::Build((dir_ / "src").string(), (dir_ / "out").string(), error)) << error.Text();
  const std::string bytes = ReadText(dir_ / "out" / "Test_AttrValue.bytes");
  const auto lines = DumpLines("Test_AttrValue", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  // Neither the blank line nor the line break inside the quoted Notes cell may count as another
  // row.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "{\"TypeId\":\"a \\\"q\\\"\",\"Notes\":\"two\\nlines, one cell\",\"DeltaValue\":-1,"
            "\"Startlong\":9223372036854775807,\"Test\":true,\"Testfloat\":0,\"Testdouble\":0.001,\"Testshort\":-32768,"
            "\"Testarrayint\":[4,5],\"Testarrayfloat\":[],\"Testarrayshort\":[],\"Testarraylong\":[],"
            "\"Testarraydouble\":[],\"Testarraybool\":[true,false,true],\"Testarraystring\":[\"x;y\",\"\",\"\\\\\"],"
            "\"TestInt\":5}");
}

TEST_F(TempDir, ToolBuildsAndDumpsFromTheCommandLine) {
  Source("Beat_beat.csv", "ID,Score,Rate\n0,0,0\n1,100,0.5\n");
  const std::string tool = ROOMFALL_TABLES_TOOL;
  const std::string out = (dir_ / "out").string();
  const std::string dumpFile = (dir_ / "dump.txt").string();
  // The exit status is 0 only if the tool itself reports success, so this checks what a build
  // script would see.
  ASSERT_EQ(std::system((tool + " build " + (dir_ / "src").string() + " " + out + " > /dev/null").c_str()), 0);
  ASSERT_EQ(std::system((tool + " dump " + out + "/Beat_beat.bytes --table Beat_beat > " + dumpFile).c_str()), 0);
  EXPECT_EQ(ReadText(dumpFile), "{\"ID\":0,\"Score\":0,\"Rate\":0}\n{\"ID\":1,\"Score\":100,\"Rate\":0.5}\n");

  Source("Beat_beat.csv", "ID,Score,Rate\n0,zero,0\n");
  const std::string errFile = (dir_ / "err.txt").string();
  const int rc = std::system(
      (tool + " build " + (dir_ / "src").string() + " " + (dir_ / "out2").string() + " 2> " + errFile).c_str());
  EXPECT_NE(rc, 0);
  EXPECT_NE(ReadText(errFile).find("Beat_beat.csv:2: row 1, column Score:"), std::string::npos) << ReadText(errFile);
  // The failing build gets a folder of its own because "out" already exists from the first build
  // and couldn't show that nothing was written.
  EXPECT_FALSE(fs::exists(dir_ / "out2"));
}

}  // namespace
