// The engine's file utilities: whole-file reads, atomic replacing writes that
// leave the old file whole when they fail, and paths kept inside a root.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileIO.h"

namespace {

namespace fs = std::filesystem;
using engine::FileIO;

class FileIOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("roomfall-fileio-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    FileIO::SetWriteFault(nullptr);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The names in a folder, sorted.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path root_;
};

TEST_F(FileIOTest, WritesReplaceWholeAndReadsAnswerNothingForMissingFiles) {
  const fs::path file = root_ / "sub" / "a.txt";
  EXPECT_EQ(FileIO::ReadText(file), std::nullopt);
  EXPECT_EQ(FileIO::ReadText(root_), std::nullopt);  // a folder is no file
  std::string error;
  ASSERT_TRUE(FileIO::WriteAtomic(file, std::string("one\0two", 7), &error)) << error;  // the folder is made
  EXPECT_EQ(FileIO::ReadText(file), std::string("one\0two", 7));
  ASSERT_TRUE(FileIO::WriteAtomic(file, "second"));
  EXPECT_EQ(FileIO::ReadBytes(file), (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
  EXPECT_EQ(Names(root_ / "sub"), std::vector<std::string>{"a.txt"});  // no temporary file stays

  // A write that cannot make its temporary file (a full disk) leaves the old
  // file as it was, and says which file and why.
  FileIO::SetWriteFault([&](const fs::path& target) { return target == file ? ENOSPC : 0; });
  EXPECT_FALSE(FileIO::WriteAtomic(file, "third", &error));
  EXPECT_NE(error.find("a.txt.tmp"), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  EXPECT_EQ(FileIO::ReadText(file), "second");
  EXPECT_EQ(Names(root_ / "sub"), std::vector<std::string>{"a.txt"});
  FileIO::SetWriteFault(nullptr);

  // A stale file or folder at any fixed temporary name blocks nothing.
  fs::create_directories(root_ / "sub" / "a.txt.tmp");
  ASSERT_TRUE(FileIO::WriteAtomic(file, "fourth", &error)) << error;
  EXPECT_EQ(FileIO::ReadText(file), "fourth");
  EXPECT_EQ(Names(root_ / "sub"), (std::vector<std::string>{"a.txt", "a.txt.tmp"}));

  // The cause of a failed read is told.
  std::string why;
  EXPECT_EQ(FileIO::ReadText(root_ / "sub" / "a.txt.tmp", &why), std::nullopt);
  EXPECT_EQ(why, "it is a folder");
  EXPECT_EQ(FileIO::ReadBytes(root_ / "missing", &why), std::nullopt);
  EXPECT_EQ(why, std::strerror(ENOENT));
}

// Writers of one file at the same time each use their own temporary file:
// every write succeeds and the file is always one of them, whole.
TEST_F(FileIOTest, SimultaneousWritersOfOneFileNeverShareATemporaryFile) {
  const fs::path file = root_ / "shared.txt";
  std::vector<std::string> contents;
  for (int t = 0; t < 6; ++t) contents.push_back(std::string(50000 + t, static_cast<char>('a' + t)));
  std::vector<int> failures(contents.size(), 0);
  std::vector<std::thread> writers;
  for (size_t t = 0; t < contents.size(); ++t) {
    writers.emplace_back([&, t] {
      for (int i = 0; i < 40; ++i) failures[t] += !FileIO::WriteAtomic(file, contents[t]);
    });
  }
  for (auto& w : writers) w.join();
  EXPECT_EQ(failures, std::vector<int>(contents.size(), 0));
  const auto final = FileIO::ReadText(file);
  ASSERT_TRUE(final.has_value());
  EXPECT_NE(std::find(contents.begin(), contents.end(), *final), contents.end()) << final->size();
  EXPECT_EQ(Names(root_), std::vector<std::string>{"shared.txt"});
}

TEST_F(FileIOTest, PathsStayInsideTheirRoot) {
  fs::create_directories(root_ / "in" / "deep");
  fs::create_directories(root_ / "elsewhere");
  fs::create_directory_symlink(root_ / "elsewhere", root_ / "in" / "link");
  const fs::path in = root_ / "in";
  struct Case {
    const char* relative;
    bool inside;
  };
  const Case cases[] = {
      {"a.txt", true},       {"deep/b.txt", true},    {"deep/../c.txt", true}, {"not/yet/made.txt", true},
      {"../out.txt", false}, {"deep/../../x", false}, {"/etc/passwd", false},  {"link/planted.txt", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const auto resolved = FileIO::ResolveInside(in, c.relative);
    EXPECT_EQ(resolved.has_value(), c.inside) << c.relative;
    if (resolved) {
      EXPECT_EQ(resolved->string().rfind(fs::weakly_canonical(in).string(), 0), 0u) << c.relative;
    }
  }
  EXPECT_EQ(FileIO::ResolveInside("", "a.txt"), std::nullopt);
}

// The sweep takes exactly the names UniqueSibling hands out, in the folder
// and below, and follows no link out of it.
TEST_F(FileIOTest, TheSweepRemovesOnlyTemporaryFilesOfInterruptedWrites) {
  const fs::path made = FileIO::UniqueSibling(root_ / "save.txt");
  EXPECT_TRUE(FileIO::IsTemporaryName(made.filename().string())) << made;
  for (const char* name : {"a.txt.tmp.12.3", "prefs.json.tmp.1.1", "x.tmp.9.99999"})
    EXPECT_TRUE(FileIO::IsTemporaryName(name)) << name;
  for (const char* name : {"a.txt", "a.tmp", ".tmp.1.2", "a.tmp.1", "a.tmp.x.2", "a.tmp.1.", "a.tmp..2", "a.tmpx.1.2",
                           "a.bak", "a.tmp.1.2.bak"})
    EXPECT_FALSE(FileIO::IsTemporaryName(name)) << name;

  const fs::path outside = root_.string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "keep.tmp.1.1") << "x";
  fs::create_directories(root_ / "Save");
  fs::create_symlink(outside, root_ / "link");
  for (const fs::path& file :
       {root_ / "a.txt.tmp.4.1", root_ / "Save" / "b.txt.tmp.5.2", root_ / "Save" / "b.txt", root_ / "c.tmp"})
    std::ofstream(file) << "x";
  EXPECT_EQ(FileIO::SweepTemporaries(root_), 2);
  EXPECT_EQ(Names(root_), (std::vector<std::string>{"Save", "c.tmp", "link"}));
  EXPECT_EQ(Names(root_ / "Save"), std::vector<std::string>{"b.txt"});
  EXPECT_TRUE(fs::exists(outside / "keep.tmp.1.1"));
  fs::remove_all(outside);
  EXPECT_EQ(FileIO::SweepTemporaries(root_ / "missing"), 0);
}

// A file kept aside takes the first free ".bad" name, so earlier copies kept
// aside survive; a file that is not there stays not there, with the cause.
TEST_F(FileIOTest, AFileKeptAsideNeverReplacesAnEarlierCopy) {
  const fs::path file = root_ / "save.txt";
  const struct {
    std::vector<std::string> before;  // besides the file itself
    std::string keptAs;
  } cases[] = {
      {{}, "save.txt.bad"},
      {{"save.txt.bad"}, "save.txt.bad.1"},
      {{"save.txt.bad", "save.txt.bad.1", "save.txt.bad.2"}, "save.txt.bad.3"},
  };
  for (const auto& c : cases) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    for (const std::string& name : c.before) std::ofstream(root_ / name) << "older " << name;
    std::ofstream(file) << "damaged";
    std::string error;
    EXPECT_EQ(FileIO::KeepAside(file, &error), root_ / c.keptAs);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(FileIO::ReadText(root_ / c.keptAs), "damaged");
    for (const std::string& name : c.before) EXPECT_EQ(FileIO::ReadText(root_ / name), "older " + name);
  }
  std::string error;
  EXPECT_EQ(FileIO::KeepAside(root_ / "missing.txt", &error), fs::path());
  EXPECT_FALSE(error.empty());
}

}  // namespace
