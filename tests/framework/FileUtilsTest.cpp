// The data folder, the save folder, the error file and encrypted files, and
// paths kept inside the data folder.
#include <gtest/gtest.h>

#include <cerrno>

#include "LogCapture.h"
#include "TempFolder.h"
#include "framework/files/FileUtils.h"
#include "platform/core/FileIO.h"

namespace fs = std::filesystem;

namespace {
// Checks the static FileUtils calls against a throwaway data folder. SetUp points FileUtils at
// data, one level below tmp_, and TearDown puts the folders back, because the setting is static
// and would carry over into later tests. The extra level lets a path that climbs out land in tmp_,
// where a test can look for it. The tests call FileUtils and then mostly look at the disk itself,
// so a wrong return value and a wrong file both show.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::SetDataFolder(tmp_ / "data"); }
  void TearDown() override { FileUtils::ResetFolders(); }
  TempFolder tmp_;
};
}  // namespace

TEST_F(FileUtilsTest, FoldersAndTheErrorFile) {
  const fs::path data = FileUtils::GetDataFolder();
  EXPECT_EQ(FileUtils::GetPath(), data.string() + "/Save");
  // Asking for the save folder's path does not create it. GetFullPath below does, so this check
  // has to come before that call.
  EXPECT_FALSE(fs::exists(FileUtils::GetPath()));
  EXPECT_EQ(FileUtils::GetFullPath("localsave.txt"), data.string() + "/Save/localsave.txt");
  EXPECT_TRUE(fs::is_directory(FileUtils::GetPath()));

  EXPECT_TRUE(FileUtils::WriteError("first"));
  EXPECT_TRUE(FileUtils::WriteError("second"));
  // The error file holds the latest report alone: had the second call appended, "first" would
  // still stand before it.
  EXPECT_EQ(TempFolder::ReadFile(data / "ErrorLog.txt"), "second\r\n");

  EXPECT_TRUE(FileUtils::CreateWriteFile(FileUtils::GetFullPath("a.txt"), "one", true));
  // The last argument picks replacing (true) or appending (false). Each call ends its text with
  // "\n", so "one" and then "two" give "one\ntwo\n".
  EXPECT_TRUE(FileUtils::CreateWriteFile(FileUtils::GetFullPath("a.txt"), "two", false));
  EXPECT_EQ(TempFolder::ReadFile(FileUtils::GetFullPath("a.txt")), "one\ntwo\n");
}

// Appending and replacing both write a whole new file that then takes the
// old one's place: a disk that refuses the write leaves the old content.
TEST_F(FileUtilsTest, WrittenTextReplacesTheFileWholeOrNotAtAll) {
  const std::string file = FileUtils::GetFullPath("log.txt");
  ASSERT_TRUE(FileUtils::CreateWriteFile(file, "kept", true));
  // CreateFile adds to a file that already exists and ends its text with "\r\n", unlike
  // CreateWriteFile, hence the mixed line ends expected below.
  ASSERT_TRUE(FileUtils::CreateFile(FileUtils::GetPath(), "log.txt", "more"));
  EXPECT_EQ(TempFolder::ReadFile(file), "kept\nmore\r\n");
  LogCapture log;
  // From here on each write is answered with ENOSPC, so both modes and CreateFile meet a full disk
  // while the old content is there to compare.
  engine::FileIO::SetWriteFault([](const fs::path&) { return ENOSPC; });
  for (bool replace : {true, false}) {
    SCOPED_TRACE(replace);
    EXPECT_FALSE(FileUtils::CreateWriteFile(file, "lost", replace));
    EXPECT_EQ(TempFolder::ReadFile(file), "kept\nmore\r\n");
  }
  EXPECT_FALSE(FileUtils::CreateFile(FileUtils::GetPath(), "log.txt", "lost"));
  EXPECT_EQ(TempFolder::ReadFile(file), "kept\nmore\r\n");
  // The fault hook is static and the fixture does not clear it, so it has to be taken out here or
  // writes in later tests would fail too.
  engine::FileIO::SetWriteFault(nullptr);
  EXPECT_TRUE(log.Contains("No space left on device"));
  // Nothing half-written is left beside it.
  for (const auto& e : fs::directory_iterator(FileUtils::GetPath()))
    EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
}

TEST_F(FileUtilsTest, EncryptedFilesRoundTrip) {
  // The zero byte and the 250 show that content is handled as bytes with a length, not as
  // terminated or UTF-8 text.
  const crypto::Bytes data = {0, 1, 2, 250, 'x'};
  EXPECT_TRUE(FileUtils::CreateFileOverride("cloud/object.bin", data));
  // Writing takes one joined path and reading takes folder and name apart. Both must lead to the
  // same encrypted location, or the read finds nothing.
  EXPECT_EQ(FileUtils::GetFileBytes("cloud", "object.bin"), data);
  EXPECT_TRUE(FileUtils::CreateFileOverride("cloud/empty.bin", crypto::Bytes{}));
  // A stored empty file comes back as a present but empty value. No value at all is the answer for
  // a file that was never stored, as checked further down.
  EXPECT_EQ(FileUtils::GetFileBytes("cloud", "empty.bin"), crypto::Bytes{});
  // Neither name nor content is stored in the clear.
  for (auto& e : fs::recursive_directory_iterator(FileUtils::GetDataFolder()))
    EXPECT_EQ(e.path().string().find("cloud"), std::string::npos);

  LogCapture log;
  EXPECT_FALSE(FileUtils::GetFileBytes("never", "stored").has_value());
  EXPECT_TRUE(log.Contains("encryptFullPath:"));
  EXPECT_TRUE(log.Contains("encryptFullPath isnot exist"));
  EXPECT_EQ(FileUtils::DesDecrypt(FileUtils::Encrypt("名前")), "名前");
  // Text that cannot be decoded gives an empty string, so a caller cannot tell it from an
  // encrypted empty text by the result alone.
  EXPECT_EQ(FileUtils::DesDecrypt("not base64"), "");
}

TEST_F(FileUtilsTest, PathsStayInsideTheDataFolder) {
  const std::string data = FileUtils::GetDataFolder();
  LogCapture log;
  // The cases cover more than a leading "..": "sub/../../outside.txt" starts inside and climbs out
  // only at its second "..", and "data-other" begins with the same letters as the data folder, so
  // comparing plain string prefixes would wrongly let it in.
  struct Case {
    std::string path;
    bool inside;
  } cases[] = {
      {"sub/file.txt", true},           {data + "/Save/x.txt", true}, {"../outside.txt", false},
      {"sub/../../outside.txt", false}, {"/etc/passwd", false},       {tmp_.path().string() + "/data-other/x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUtils::ResolveInData(c.path).has_value(), c.inside) << c.path;
  EXPECT_FALSE(FileUtils::CreateWriteFile("../outside.txt", "x", true));
  EXPECT_FALSE(fs::exists(tmp_ / "outside.txt"));
  // Here ".." is tmp_ itself, the parent of the data folder. The last check of this test makes
  // sure it is still there.
  EXPECT_FALSE(FileUtils::DeleteDirectory("..", true, false));
  EXPECT_FALSE(FileUtils::CreateFileOverride("../../x", "y", "text"));
  EXPECT_TRUE(fs::is_directory(tmp_.path()));
}

TEST_F(FileUtilsTest, DeletingFilesAndFolders) {
  const std::string data = FileUtils::GetDataFolder();
  TempFolder::WriteFile(fs::path(data) / "dir/sub/f.txt", "x");
  EXPECT_FALSE(FileUtils::DeleteDirectory("missing", true, true));  // the not-found error
  // The last argument decides whether a missing folder counts as a failure: true returned false
  // above, false returns true here.
  EXPECT_TRUE(FileUtils::DeleteDirectory("missing", true, false));
  EXPECT_TRUE(FileUtils::DeleteFile(data + "/dir/sub", "f.txt"));
  EXPECT_FALSE(fs::exists(fs::path(data) / "dir/sub/f.txt"));
  // The folder was made with sub inside it, so the delete has to take everything below dir as
  // well.
  EXPECT_TRUE(FileUtils::DeleteDirectory("dir", true, true));
  EXPECT_FALSE(fs::exists(fs::path(data) / "dir"));
}
