// The engine's file utilities: whole-file reads, atomic replacing writes that
// leave the old file whole when they fail, and paths kept inside a root.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    std::error_code ec;
    fs::remove_all(root_, ec);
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
  EXPECT_FALSE(fs::exists(root_ / "sub" / "a.txt.tmp"));

  // A write that cannot make its temporary file leaves the old file as it was.
  fs::create_directories(root_ / "sub" / "a.txt.tmp");
  EXPECT_FALSE(FileIO::WriteAtomic(file, "third", &error));
  EXPECT_NE(error.find("a.txt.tmp"), std::string::npos) << error;
  EXPECT_EQ(FileIO::ReadText(file), "second");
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

}  // namespace
