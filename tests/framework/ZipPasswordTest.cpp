// Password-protected zip archives use the traditional PKWARE encryption, so
// the common unzip tool opens what we write and we open what it writes.
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "framework/compression/ZipUtility.h"

namespace {

// The shell's exit status gives the answer: `command -v` ends with 0 only when it finds the name.
// The name goes in unquoted, so pass a plain tool name.
bool HasTool(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0; }

// Zero means success; callers compare with 0 only, since the raw status need not be the exit code.
// In a list such as "cd x && zip y" the redirection covers just the last command.
int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

TEST(ZipPasswordTest, EntriesUseTraditionalEncryption) {
  TempFolder dir;
  TempFolder::WriteFile(dir / "secret.txt", "hidden");
  TempFolder::WriteFile(dir / "pack/inner.txt", "inner");
  ASSERT_TRUE(ZipUtility::Zip({dir / "secret.txt", dir / "pack"}, dir / "p.zip", std::string("pw")));
  int error = 0;
  zip_t* z = zip_open((dir / "p.zip").string().c_str(), ZIP_RDONLY, &error);
  ASSERT_NE(z, nullptr);
  int files = 0;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st), 0);
    if (st.name[std::char_traits<char>::length(st.name) - 1] == '/') continue;  // folder entries hold nothing
    // libzip reads the method from the archive's directory, so this check needs no password.
    EXPECT_EQ(st.encryption_method, ZIP_EM_TRAD_PKWARE) << st.name;
    ++files;
  }
  zip_close(z);
  // secret.txt and pack/inner.txt; without this count, an archive with no file entries would pass
  // the loop unchecked.
  EXPECT_EQ(files, 2);
}

TEST(ZipPasswordTest, TheUnzipToolOpensOurArchivesAndWeOpenItsOwn) {
  if (!HasTool("unzip") || !HasTool("zip")) GTEST_SKIP() << "zip and unzip are not installed (scripts/deps)";
  TempFolder dir;
  TempFolder::WriteFile(dir / "secret.txt", "hidden");
  ASSERT_TRUE(ZipUtility::Zip({dir / "secret.txt"}, dir / "ours.zip", std::string("pw")));
  const std::string ours = (dir / "ours.zip").string();
  // Each attempt unpacks into its own folder, so the text read below can come only from the right
  // password. -o keeps unzip from stopping to ask about overwriting.
  EXPECT_NE(Shell("unzip -P wrong -o '" + ours + "' -d '" + (dir / "bad").string() + "'"), 0);
  ASSERT_EQ(Shell("unzip -P pw -o '" + ours + "' -d '" + (dir / "tool").string() + "'"), 0);
  EXPECT_EQ(TempFolder::ReadFile(dir / "tool/secret.txt"), "hidden");

  // An archive the zip tool encrypted: opens with its password only.
  ASSERT_EQ(Shell("cd '" + dir.path().string() + "' && zip -q -P pw theirs.zip secret.txt"), 0);
  LogCapture log;
  EXPECT_FALSE(ZipUtility::UnzipFile(dir / "theirs.zip", dir / "nopw"));
  ASSERT_TRUE(ZipUtility::UnzipFile(dir / "theirs.zip", dir / "ok", std::string("pw")));
  EXPECT_EQ(TempFolder::ReadFile(dir / "ok/secret.txt"), "hidden");
}

}  // namespace
