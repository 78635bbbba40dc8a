// The table file format and the generic model: row counts, truncation, cell
// encodings, duplicate keys, the override folder and the load side effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "TableTestSupport.h"
#include "tables/LocalBean.h"
#include "tables/TableReadError.h"
#include "tables/generated/Config_configModel.h"
#include "tables/generated/Skill_slotinModel.h"
#include "tables/generated/Test_AttrValueModel.h"

namespace {

using tabletest::Bytes;
using tabletest::ConfigRow;
using tabletest::File;
using TableTool::Config_configModel;
using TableTool::Test_AttrValueModel;

class TableFormat : public tabletest::TableFixture {};

// A Test_AttrValue row with every column; `test` is the raw bool cell.
Bytes AttrRow(const std::string& key, int16_t test, const std::string& notes = "n") {
  Bytes b;
  b.I16(0).Str(key).Str(notes).I32(-7).I64(4294967296123LL).I16(test).F32(1.5f).F64(-2.25e10).I16(-300);
  b.I16(3).I32(1).I32(-2).I32(3);
  b.I16(2).F32(0.5f).F32(-0.25f);
  b.I16(2).I16(-1).I16(32767);
  b.I16(2).I64(-9000000000LL).I64(1);
  b.I16(1).F64(3.5);
  b.I16(0);  // empty bool array
  b.I16(2).Str("a").Str("");
  b.I32(2147483647);
  return b;
}

TEST_F(TableFormat, ZeroCountGivesAnEmptyTableSilently) {
  Put("Config_config", {0, 0, 0, 0});
  Config_configModel model;
  EXPECT_TRUE(model.GetAllBeans().empty());
  EXPECT_TRUE(model.GetBeanKeyList().empty());
  EXPECT_EQ(model.GetBeanById(1), nullptr);
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_TRUE(bugs.empty());
  EXPECT_TRUE(TableTool::TableReport::LoadFailures().empty());
}

// Every failed load names its file and its cause, in the bug report and in
// the run's list of failed tables: a missing or empty file, a file too short for its
// row count and a negative count (each an empty table), and the row and byte
// offset where a row stopped (the rows before it kept).
TEST_F(TableFormat, EveryLoadFailureNamesTheFileAndItsCause) {
  Bytes cut = ConfigRow(2, "second", 2.0f);
  cut.data.resize(cut.data.size() - 3);
  const Bytes first = ConfigRow(1, "first", 1.25f);  // 17 bytes: the second row starts at byte 21
  const struct {
    const char* name;
    std::optional<std::vector<uint8_t>> bytes;
    size_t rowsKept;
    std::string cause;  // the start of it
    const char* detail;
  } cases[] = {
      {"missing file", std::nullopt, 0, "the table file is missing", ""},
      {"no bytes", std::vector<uint8_t>{}, 0, "the table file is empty (0 bytes)", ""},
      {"three bytes", std::vector<uint8_t>{0, 0, 1}, 0, "the file is 3 bytes, too short for its 4-byte row count", ""},
      {"negative count", File(-5, {ConfigRow(1, "x", 1)}), 0, "negative row count -5", ""},
      {"row cut short", File(2, {first, cut}), 1, "row 2 of 2 (at byte 21): ", "past the end of"},
      {"negative text length", File(2, {first, Bytes().I16(0).I32(2).I16(-4)}), 1,
       "row 2 of 2 (at byte 21): ", "text length -4"},
      {"count larger than the rows", File(3, {first}), 1, "row 2 of 3 (at byte 21): ", "past the end of 21 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs.clear();
    bugs.clear();
    files.clear();
    TableTool::TableReport::Reset();
    Zek::link::SdkManagerLink::Get().ReportBug = [this](std::string_view n, std::string_view m, bool force) {
      bugs.push_back({std::string(n), std::string(m), force});
    };
    if (c.bytes) Put("Config_config", *c.bytes);
    Config_configModel model;
    EXPECT_EQ(model.GetAllBeans().size(), c.rowsKept);
    EXPECT_EQ(ErrorLines("Config_config load error"), 1);
    ASSERT_EQ(bugs.size(), 1u);
    EXPECT_EQ(bugs[0].message.rfind("Filename:Config_config " + c.cause, 0), 0u) << bugs[0].message;
    EXPECT_NE(bugs[0].message.find(c.detail), std::string::npos) << bugs[0].message;
    const auto failures = TableTool::TableReport::LoadFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, "Config/Binary/ExcelData/Config_config");
    EXPECT_EQ("Filename:Config_config " + failures[0].cause, bugs[0].message);
  }
}

// The run's failed tables make one line, each table once with its first
// cause, in the order they failed.
TEST_F(TableFormat, FailedTablesMakeOneSummaryLine) {
  EXPECT_EQ(TableTool::TableReport::LoadFailureSummary(), "");
  Put("Config_config", {0, 0});
  { Config_configModel model; }
  Put("Test_AttrValue", File(-1, {}));
  { Test_AttrValueModel model; }
  Put("Config_config", File(1, {}));
  { Config_configModel again; }  // fails again, with another cause
  EXPECT_EQ(TableTool::TableReport::LoadFailureSummary(),
            "2 tables failed to load: Config/Binary/ExcelData/Config_config (the file is 2 bytes, too short for its "
            "4-byte row count); Config/Binary/ExcelData/Test_AttrValue (negative row count -1)");
}

TEST_F(TableFormat, TruncatedSecondRowKeepsTheFirstAndReportsTheLoad) {
  Bytes second = ConfigRow(2, "second", 2.0f);
  second.data.resize(second.data.size() - 3);  // the float is cut short
  Put("Config_config", File(2, {ConfigRow(1, "first", 1.25f), second}));
  Config_configModel model;
  ASSERT_EQ(model.GetAllBeans().size(), 1u);
  ASSERT_NE(model.GetBeanById(1), nullptr);
  EXPECT_EQ(model.GetBeanById(1)->Notes, "first");
  EXPECT_FLOAT_EQ(model.GetBeanById(1)->Value, 1.25f);
  EXPECT_EQ(model.GetBeanById(2), nullptr);
  EXPECT_EQ(ErrorLines("Config_config load error"), 1);
  ASSERT_EQ(bugs.size(), 1u);
  EXPECT_EQ(bugs[0].name, "ReadFromFile failed");
  EXPECT_EQ(bugs[0].message.rfind("Filename:Config_config ", 0), 0u) << bugs[0].message;
  EXPECT_FALSE(bugs[0].force);
}

TEST_F(TableFormat, RowFaultsStopTheLoadAfterTheCompleteRows) {
  // Each case is one complete row followed by a broken one.
  const struct {
    const char* name;
    Bytes broken;
  } cases[] = {
      {"text length below 2", Bytes().I16(0).I32(2).I16(1)},
      {"negative text length", Bytes().I16(0).I32(2).I16(-4)},
      {"text longer than the file", Bytes().I16(0).I32(2).I16(40).Raw({'a', 'b'})},
      {"count larger than the rows", Bytes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs.clear();
    Put("Config_config", File(2, {ConfigRow(1, "ok", 1), c.broken}));
    Config_configModel model;
    EXPECT_EQ(model.GetAllBeans().size(), 1u);
    EXPECT_NE(model.GetBeanById(1), nullptr);
    EXPECT_EQ(ErrorLines("Config_config load error"), 1);
  }
}

TEST_F(TableFormat, NegativeArrayCountFailsTheRow) {
  Bytes bad;
  bad.I16(0).Str("k").Str("n").I32(0).I64(0).I16(0).F32(0).F64(0).I16(0).I16(-1);
  Put("Test_AttrValue", File(2, {AttrRow("good", 1), bad}));
  Test_AttrValueModel model;
  EXPECT_EQ(model.GetAllBeans().size(), 1u);
  EXPECT_EQ(ErrorLines("Test_AttrValue load error"), 1);
}

TEST_F(TableFormat, MissingAssetGivesAnEmptyTableWithTheLoadError) {
  Config_configModel model;
  EXPECT_TRUE(model.GetAllBeans().empty());
  EXPECT_EQ(ErrorLines("Config_config load error"), 1);
}

TEST_F(TableFormat, EveryColumnKindReadsBackUnchanged) {
  Put("Test_AttrValue", File(1, {AttrRow("all", 1)}));
  Test_AttrValueModel model;
  const auto* row = model.GetBeanById("all");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Notes, "n");
  EXPECT_EQ(row->DeltaValue, -7);
  EXPECT_EQ(row->Startlong, 4294967296123LL);
  EXPECT_TRUE(row->Test);
  EXPECT_EQ(row->Testfloat, 1.5f);
  EXPECT_EQ(row->Testdouble, -2.25e10);
  EXPECT_EQ(row->Testshort, -300);
  EXPECT_EQ(row->Testarrayint, (std::vector<int32_t>{1, -2, 3}));
  EXPECT_EQ(row->Testarrayfloat, (std::vector<float>{0.5f, -0.25f}));
  EXPECT_EQ(row->Testarrayshort, (std::vector<int16_t>{-1, 32767}));
  EXPECT_EQ(row->Testarraylong, (std::vector<int64_t>{-9000000000LL, 1}));
  EXPECT_EQ(row->Testarraydouble, (std::vector<double>{3.5}));
  EXPECT_TRUE(row->Testarraybool.empty());
  EXPECT_EQ(row->Testarraystring, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(row->TestInt, 2147483647);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TableFormat, OnlyExactlyOneIsTrue) {
  const struct {
    int16_t cell;
    bool expected;
  } cases[] = {{1, true}, {2, false}, {0, false}, {-1, false}, {257, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    Put("Test_AttrValue", File(1, {AttrRow("k", c.cell)}));
    Test_AttrValueModel model;
    ASSERT_NE(model.GetBeanById("k"), nullptr);
    EXPECT_EQ(model.GetBeanById("k")->Test, c.expected);
  }
}

TEST_F(TableFormat, TextLengthCountsItsOwnTwoBytes) {
  // Length 2 is the empty text; length 5 reads the next three bytes.
  Bytes empty;
  empty.I16(0).I32(1).I16(2).F32(7.0f);
  Bytes three;
  three.I16(0).I32(2).I16(5).Raw({'a', 0xC3, 0xA9}).F32(8.0f);
  Put("Config_config", File(2, {empty, three}));
  Config_configModel model;
  ASSERT_EQ(model.GetAllBeans().size(), 2u);
  EXPECT_EQ(model.GetBeanById(1)->Notes, "");
  EXPECT_EQ(model.GetBeanById(1)->Value, 7.0f);
  EXPECT_EQ(model.GetBeanById(2)->Notes, "a\xC3\xA9");
  EXPECT_EQ(model.GetBeanById(2)->Value, 8.0f);
}

TEST_F(TableFormat, UndecodableTextIsLoggedAndTheRowGoesOn) {
  Bytes bad;
  bad.I16(0).I32(1).I16(4).Raw({0xC3, 0x28}).F32(3.0f);
  Put("Config_config", File(2, {bad, ConfigRow(2, "next", 4.0f)}));
  Config_configModel model;
  ASSERT_EQ(model.GetAllBeans().size(), 2u);
  EXPECT_EQ(model.GetBeanById(1)->Notes, "");
  EXPECT_EQ(model.GetBeanById(1)->Value, 3.0f);
  EXPECT_EQ(model.GetBeanById(2)->Notes, "next");
  int decodeErrors = 0;
  for (const auto& l : logs) decodeErrors += l.text.rfind("get string ecode error ", 0) == 0;
  EXPECT_EQ(decodeErrors, 1);
  EXPECT_EQ(ErrorLines("Config_config load error"), 0);
}

TEST_F(TableFormat, LongTextsAreCheckedToTheirLastByte) {
  // Plain ASCII runs of every length around a word of eight, with a bad or a
  // good multi-byte sequence before, inside or after them.
  const std::string a7(7, 'a'), a8(8, 'a'), a9(9, 'a'), a16(16, 'a');
  const struct {
    std::string text;
    bool kept;
  } cases[] = {
      {a16, true},
      {a8 + "\xC3\xA9" + a9, true},
      {a16 + "\xF0\x9F\x99\x82", true},
      {a8 + "\xC3\x28", false},                        // right after the first word
      {a7 + "\xC3\x28" + a16, false},                  // across the first word's end
      {a16 + a7 + "\xFF", false},                      // the very last byte
      {a9 + "\xC3\xA9" + a8 + "\xED\xA0\x80", false},  // a surrogate after good text
      {a16 + "\xC3", false},                           // cut short at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    Bytes row;
    row.I16(0).I32(1).Str(c.text).F32(3.0f);
    Put("Config_config", File(1, {row}));
    Config_configModel model;
    ASSERT_NE(model.GetBeanById(1), nullptr);
    EXPECT_EQ(model.GetBeanById(1)->Notes, c.kept ? c.text : std::string());
    EXPECT_EQ(model.GetBeanById(1)->Value, 3.0f);
  }
}

TEST_F(TableFormat, RowLengthFieldIsNeverUsed) {
  for (int16_t lie : {int16_t{0}, int16_t{1}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
    SCOPED_TRACE(lie);
    Put("Config_config", File(2, {ConfigRow(1, "a", 1, lie), ConfigRow(2, "b", 2, lie)}));
    Config_configModel model;
    ASSERT_EQ(model.GetAllBeans().size(), 2u);
    EXPECT_EQ(model.GetAllBeans()[0]->getLength(), lie);
    EXPECT_EQ(model.GetBeanById(2)->Notes, "b");
  }
}

// Bytes the rows leave unread are a damaged file: the rows read stay, and
// one report says how many bytes were left and after what. A zero-filled
// file (a count of 0 and nothing else) holds no table and says so.
TEST_F(TableFormat, BytesTheRowsLeaveUnreadAreReported) {
  std::vector<uint8_t> tail = File(1, {ConfigRow(1, "a", 1)});
  tail.insert(tail.end(), {0xFF, 0xFF, 0x00});
  std::vector<uint8_t> afterCount = File(0, {});
  afterCount.push_back(7);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t rows;
    const char* cause;
  } cases[] = {
      {"three bytes after a row", tail, 1,
       "3 bytes after its last row (row 1) are not read: the file holds more than its row count says"},
      {"one byte after a count of 0", afterCount, 0,
       "1 byte after its row count of 0 is not read: the file holds more than its row count says"},
      {"zero-filled", std::vector<uint8_t>(64, 0), 0, "the file is 64 zero bytes: it holds no table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs.clear();
    bugs.clear();
    TableTool::TableReport::Reset();
    Put("Config_config", c.bytes);
    Config_configModel model;
    EXPECT_EQ(model.GetAllBeans().size(), c.rows);
    ASSERT_EQ(bugs.size(), 1u);
    EXPECT_EQ(bugs[0].message, std::string("Filename:Config_config ") + c.cause);
    const auto failures = TableTool::TableReport::LoadFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].cause, c.cause);
  }
}

TEST_F(TableFormat, LaterRowOfAKeyWinsTheIndexAndBothStayListed) {
  Put("Config_config", File(3, {ConfigRow(5, "first", 1), ConfigRow(6, "other", 2), ConfigRow(5, "second", 3)}));
  Config_configModel model;
  EXPECT_EQ(model.GetBeanById(5)->Notes, "second");
  ASSERT_EQ(model.GetAllBeans().size(), 3u);
  EXPECT_EQ(model.GetAllBeans()[0]->Notes, "first");
  EXPECT_EQ(model.GetBeanKeyList(), (std::vector<int32_t>{5, 6, 5}));
  EXPECT_EQ(model.GetBeanDic().size(), 2u);
}

TEST_F(TableFormat, EachLoadClearsItsPreferenceMarker) {
  Put("Config_config", File(0, {}));
  prefs["Config_config.bytes"] = "stale";
  Config_configModel model;
  ASSERT_EQ(prefs.count("Config_config.bytes"), 1u);
  EXPECT_EQ(prefs["Config_config.bytes"], "");
}

TEST_F(TableFormat, CleanAllListThenInitialiseReloads) {
  Put("Config_config", File(1, {ConfigRow(1, "old", 1)}));
  Config_configModel model;
  Put("Config_config", File(1, {ConfigRow(2, "new", 2)}));
  model.CleanAllList();
  model.Initialise();
  EXPECT_EQ(model.GetBeanById(1), nullptr);
  EXPECT_EQ(model.GetBeanById(2)->Notes, "new");
  EXPECT_EQ(model.GetBeanKeyList(), (std::vector<int32_t>{2}));
  EXPECT_EQ(model.FullPath(), "Config/Binary/ExcelData/Config_config");
}

// The records come from the bytes read when the model was made, whichever
// call first looks at them: the file changed since, or the source failing,
// changes nothing, and the file is read once. A bad row kept for later is
// reported once, with its table and row, however often the rows are looked
// at.
TEST_F(TableFormat, RowsComeFromTheBytesReadWhenTheModelWasMade) {
  Config_configModel::HeldRows held;
  const struct {
    const char* name;
    std::function<size_t(Config_configModel&)> firstLook;  // the row count it sees
  } looks[] = {
      {"GetAllBeans", [](Config_configModel& m) { return m.GetAllBeans().size(); }},
      {"GetBeanDic", [](Config_configModel& m) { return m.GetBeanDic().size(); }},
      {"GetBeanKeyList", [](Config_configModel& m) { return m.GetBeanKeyList().size(); }},
      {"GetBeanById", [](Config_configModel& m) { return size_t{m.GetBeanById(2) != nullptr} * 2; }},
      // The rows handed over are kept: the key map still points at them.
      {"TakeRows", [&held](Config_configModel& m) { return (held = m.TakeRows()).rows.size(); }},
      {"ReadFromFile", [](Config_configModel& m) { return m.ReadFromFile() ? m.GetAllBeans().size() : 0; }},
  };
  const auto served = TableTool::TableSource::Get().Load;
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    TableTool::TableSource::Get().Load = served;
    loads.clear();
    Put("Config_config", File(2, {ConfigRow(1, "first", 1.5f), ConfigRow(2, "second", 2.5f)}));
    Config_configModel model;
    Put("Config_config", File(1, {ConfigRow(9, "later", 9)}));
    if (std::string(look.name) != "ReadFromFile") {
      TableTool::TableSource::Get().Load = [](const std::string&) { return std::optional<std::vector<uint8_t>>(); };
    }
    if (std::string(look.name) == "ReadFromFile") {
      // A read asked for again reads the file as it is now, after the
      // rows kept from the first read were built (and, as ever, without
      // indexing the new rows).
      EXPECT_EQ(look.firstLook(model), 1u);
      EXPECT_EQ(model.GetAllBeans()[0]->Notes, "later");
      EXPECT_EQ(LoadsOf("Config_config"), 2);
    } else {
      EXPECT_EQ(look.firstLook(model), 2u);
      EXPECT_EQ(model.GetBeanById(2)->Notes, "second");
      EXPECT_FLOAT_EQ(model.GetBeanById(1)->Value, 1.5f);
      EXPECT_EQ(model.GetBeanById(9), nullptr);
      EXPECT_EQ(LoadsOf("Config_config"), 1);
    }
    EXPECT_EQ(ErrorCount(), 0);
  }
  TableTool::TableSource::Get().Load = served;

  Bytes cut = ConfigRow(2, "second", 2.0f);
  cut.data.resize(cut.data.size() - 2);
  Put("Config_config", File(2, {ConfigRow(1, "first", 1), cut}));
  bugs.clear();
  Config_configModel model;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(model.GetAllBeans().size(), 1u);
    EXPECT_NE(model.GetBeanById(1), nullptr);
  }
  ASSERT_EQ(bugs.size(), 1u);
  EXPECT_EQ(bugs[0].message.rfind("Filename:Config_config row 2 of 2 (at byte 21): ", 0), 0u) << bugs[0].message;
  EXPECT_EQ(ErrorLines("Config_config load error"), 1);
  ASSERT_EQ(TableTool::TableReport::LoadFailures().size(), 1u);
}

// The rows are built in shared blocks: a table of many rows spans several,
// and each row keeps its own cells through every reload; rows handed over
// with TakeRows (as the script face does before a reload) stay readable
// after the model has loaded other rows and been emptied again.
TEST_F(TableFormat, ManyRowsKeepTheirCellsAcrossBlocksAndReloads) {
  auto table = [](int rows, const std::string& tag) {
    Bytes b;
    b.I32(rows);
    for (int i = 0; i < rows; ++i) {
      b.Append(ConfigRow(i + 1, tag + " row number " + std::to_string(i + 1), static_cast<float>(i) / 4));
    }
    return b.data;
  };
  auto expectRows = [](const Config_configModel& model, int rows, const std::string& tag) {
    ASSERT_EQ(model.GetAllBeans().size(), static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
      const auto* row = model.GetBeanById(i + 1);
      ASSERT_NE(row, nullptr) << i;
      ASSERT_EQ(row, model.GetAllBeans()[static_cast<size_t>(i)].get()) << i;
      EXPECT_EQ(row->Notes, tag + " row number " + std::to_string(i + 1));
      EXPECT_EQ(row->Value, static_cast<float>(i) / 4);
    }
  };
  Put("Config_config", table(3000, "first"));
  Config_configModel model;
  expectRows(model, 3000, "first");

  auto held = model.TakeRows();
  EXPECT_TRUE(model.GetAllBeans().empty());
  Put("Config_config", table(1200, "second"));
  model.CleanAllList();
  model.Initialise();
  expectRows(model, 1200, "second");
  model.CleanAllList();
  EXPECT_TRUE(model.GetBeanDic().empty());
  EXPECT_EQ(model.GetBeanById(1), nullptr);

  ASSERT_EQ(held.rows.size(), 3000u);
  EXPECT_EQ(held.rows[2999]->ID, 3000);
  EXPECT_EQ(held.rows[2999]->Notes, "first row number 3000");
  EXPECT_EQ(held.rows[0]->Notes, "first row number 1");
}

// A record with a date column, to read the one kind no table uses.
class DateRow : public TableTool::LocalBean {
 public:
  int64_t when = 0;
  std::vector<uint8_t> copied = std::vector<uint8_t>(3, 0);

 protected:
  bool ReadImpl() override {
    when = readDate();
    readBytes(copied.data(), 0);
    readBytes(copied.data(), 3);
    return true;
  }
};

TEST(LocalBeanReaders, DateIsTicksFrom1970AndReadBytesCopies) {
  Bytes b;
  b.I16(0).I64(1000).Raw({7, 8, 9});
  DateRow row;
  EXPECT_EQ(row.readFromBytes(b.data.data(), b.data.size(), 0), static_cast<int32_t>(b.data.size()));
  EXPECT_EQ(row.when, TableTool::LocalBean::t19700101 + 1000 * 10000);
  EXPECT_EQ(row.copied, (std::vector<uint8_t>{7, 8, 9}));
  EXPECT_THROW(row.readFromBytes(b.data.data(), b.data.size(), 4), TableTool::TableReadError);
}

TEST(LocalBeanReaders, StringToIntList) {
  engine::Log::SetConsole(false);
  const struct {
    const char* text;
    std::map<int, int> expected;
  } cases[] = {
      {"3,2|5", {{3, 2}, {5, 1}}},  {"", {}}, {"7", {{7, 1}}}, {"1,4|1,6", {{1, 6}}},
      {"1,2||3", {{1, 2}, {3, 1}}},  // the empty item is logged and skipped
      {"x,1|2", {{2, 1}}},           // not a number: left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TableTool::LocalBean::LocalStringToIntList(c.text), c.expected);
  }
}

// The default source: override folder first (".xml" before ".bytes"), then
// the content root; paths never leave their folder.
class TableFolders : public tabletest::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
    root_ = std::filesystem::path(::testing::TempDir()) / ("tables_folders_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    TableTool::TableSource::SetContentRoot((root_ / "content").string());
    TableTool::TableSource::SetOverrideFolder((root_ / "update/1.0/local/").string());
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    TableFixture::TearDown();
  }
  void Write(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    const auto path = root_ / folder / "Config/Binary/ExcelData" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path root_;
};

TEST_F(TableFolders, OverrideFileWinsOverTheShippedTable) {
  Write("content", "Config_config.bytes", File(1, {ConfigRow(1, "shipped", 1)}));
  {
    Config_configModel model;
    EXPECT_EQ(model.GetBeanById(1)->Notes, "shipped");
  }
  Write("update/1.0/local", "Config_config.bytes", File(1, {ConfigRow(1, "override", 2)}));
  {
    Config_configModel model;
    EXPECT_EQ(model.GetBeanById(1)->Notes, "override");
  }
  Write("update/1.0/local", "Config_config.xml", File(1, {ConfigRow(1, "override xml", 3)}));
  {
    Config_configModel model;
    EXPECT_EQ(model.GetBeanById(1)->Notes, "override xml");
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TableFolders, FileNamesCannotLeaveTheFolders) {
  // A table file name that climbs out of the content root is not read, even
  // when the file it names exists.
  Write("content", "../../../../outside.bytes",
        File(1, {Bytes().I16(0).I32(9).I32(1).I32(1).I32(1).I32(1).I32(1).Str("").I32(0).Str("").I32(0)}));
  ASSERT_TRUE(std::filesystem::exists(root_ / "outside.bytes"));
  Write("content", "Skill_slotin.bytes", File(0, {}));
  TableTool::Skill_slotinModel model;
  model.ChangeFilename("../../../../outside");
  EXPECT_TRUE(model.GetAllBeans().empty());
  EXPECT_EQ(ErrorLines("../../../../outside load error"), 1);
}

TEST_F(TableFolders, LinksAreFollowedOnlyInsideTheFolder) {
  namespace fs = std::filesystem;
  const fs::path tables = root_ / "content/Config/Binary/ExcelData";
  Write("elsewhere", "Config_config.bytes", File(1, {ConfigRow(1, "outside", 1)}));
  Write("content", "Config_real.bytes", File(1, {ConfigRow(1, "linked inside", 2)}));
  fs::create_symlink(root_ / "elsewhere/Config/Binary/ExcelData/Config_config.bytes", tables / "Config_config.bytes");
  {
    Config_configModel model;
    EXPECT_EQ(model.GetBeanById(1), nullptr);
  }
  fs::remove(tables / "Config_config.bytes");
  fs::create_symlink(tables / "Config_real.bytes", tables / "Config_config.bytes");
  {
    Config_configModel model;
    ASSERT_NE(model.GetBeanById(1), nullptr);
    EXPECT_EQ(model.GetBeanById(1)->Notes, "linked inside");
  }
  // A linked folder on the way is held to the same rule.
  fs::remove_all(root_ / "content");
  fs::create_directories(root_ / "content/Config/Binary");
  fs::create_directory_symlink(root_ / "elsewhere/Config/Binary/ExcelData", tables);
  {
    Config_configModel model;
    EXPECT_EQ(model.GetBeanById(1), nullptr);
  }
}

}  // namespace
