// CRC-32, gzip and zip: check values, round trips, damaged input, and zip
// entries that would land outside the output folder.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "framework/compression/Crc32.h"
#include "framework/compression/GZipHelper.h"
#include "framework/compression/ZipUtility.h"

namespace fs = std::filesystem;
using crypto::Bytes;

namespace {

// Writes a zip whose entry names are taken as given (including hostile ones).
void MakeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* z = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  // A failed ASSERT leaves only this helper, which must return void for it; the calling test goes
  // on.
  ASSERT_NE(z, nullptr);
  for (const auto& [name, data] : entries) {
    // A name ending in '/' stands for a folder entry. The slash is cut off because zip_dir_add
    // appends one itself.
    if (!name.empty() && name.back() == '/') {
      zip_dir_add(z, name.substr(0, name.size() - 1).c_str(), 0);
      continue;
    }
    // The copy must last until zip_close, where libzip reads it; libzip then frees it. The extra
    // byte avoids a zero-sized allocation for an empty entry.
    void* copy = malloc(data.size() + 1);
    std::copy(data.begin(), data.end(), static_cast<char*>(copy));
    zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, data.size(), 1), ZIP_FL_OVERWRITE);
  }
  // The archive is written only here, so write errors surface at this call and not when entries
  // are added.
  ASSERT_EQ(zip_close(z), 0);
}

// Serves as callback for both packing and unpacking, with one OnFinished for the two. Results are
// kept as a list, so a test that compares it with a single value also catches a second report.
struct Recorder : ZipUtility::UnzipCallback, ZipUtility::ZipCallback {
  std::vector<std::string> seen;
  std::vector<bool> finished;
  bool refuseAll = false;
  // With refuseAll set, the && stops before push_back, so refused entries are not recorded.
  // Otherwise the comma expression stores the name and yields true.
  bool OnPreUnzip(const ZipUtility::Entry& e) override { return !refuseAll && (seen.push_back(e.name), true); }
  bool OnPreZip(const ZipUtility::Entry& e) override { return seen.push_back(e.name), true; }
  void OnFinished(bool ok) override { finished.push_back(ok); }
};

}  // namespace

TEST(Crc32Test, CheckValues) {
  // The well-known check value of CRC-32 for these nine digits.
  EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32::GetCrc32(""), 0u);
  // python3 -c "import zlib;print(hex(zlib.crc32('Assets/GameData/Game/Bullet/Bullet1001.prefab'.encode())))"
  EXPECT_EQ(Crc32::GetCrc32("Assets/GameData/Game/Bullet/Bullet1001.prefab"), 0x69dc4593u);
  // Incremental use gives the same as one pass.
  const std::string s = "123456789";
  auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  // Feeds the CRC of \"1234\" in as the start value for \"56789\", so a caller can hash data piece
  // by piece.
  EXPECT_EQ(Crc32::GetCrc32(p + 4, 5, Crc32::GetCrc32(p, 4)), 0xCBF43926u);
}

TEST(Crc32Test, Md5OfAFile) {
  TempFolder dir;
  TempFolder::WriteFile(dir / "f.txt", "abc");
  EXPECT_EQ(Crc32::GetMD5HashFromFile(dir / "f.txt"), "900150983cd24fb0d6963f7d28e17f72");
  std::string error;
  EXPECT_FALSE(Crc32::GetMD5HashFromFile(dir / "missing", &error).has_value());
  // rfind with position 0 matches only at the very start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(error.rfind("GetMD5HashFromFile() fail,error:", 0), 0u);
}

TEST(GZipTest, RoundTripsAndRejectsDamage) {
  Bytes big;
  // Gives values from 0 to 250 in a pattern that repeats every 251 bytes, so the data is long and
  // compressible but not uniform.
  for (int i = 0; i < 20000; ++i) big.push_back(static_cast<std::uint8_t>(i * 7 % 251));
  for (const Bytes& data : {Bytes{}, crypto::ToBytes("x"), crypto::ToBytes(std::string(5000, 'a')), big}) {
    Bytes packed = GZipHelper::Press(data);
    // Even empty data needs the 10-byte gzip header and the 8-byte trailer.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(GZipHelper::Depress(packed), data);
  }
  // Empty input counts as empty data, not as a damaged stream.
  EXPECT_EQ(GZipHelper::Depress(Bytes{}), Bytes{});
  Bytes packed = GZipHelper::Press(big);
  Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  std::string error;
  EXPECT_FALSE(GZipHelper::Depress(truncated, &error).has_value());
  EXPECT_FALSE(error.empty());
  Bytes corrupt = packed;
  // The trailer is 4 bytes of CRC followed by 4 bytes of length, so the CRC lies at size - 8 to
  // size - 5 and this hits its third byte. The compressed data itself stays intact, so only the
  // checksum comparison can notice.
  corrupt[packed.size() - 6] ^= 0xFF;  // the stored CRC
  EXPECT_FALSE(GZipHelper::Depress(corrupt).has_value());
  EXPECT_FALSE(GZipHelper::Depress(crypto::ToBytes("not gzip at all")).has_value());
}

TEST(ZipTest, FolderAndFilesRoundTrip) {
  TempFolder dir;
  TempFolder::WriteFile(dir / "src/pack/a.txt", "alpha");
  TempFolder::WriteFile(dir / "src/pack/sub/b.txt", "beta");
  TempFolder::WriteFile(dir / "src/top.txt", "top");
  Recorder rec;
  // A folder is stored under its own name, \"pack/\", and not under the path that leads to it. Its
  // subfolders get entries of their own.
  ASSERT_TRUE(ZipUtility::Zip({dir / "src/pack", dir / "src/top.txt"}, dir / "out.zip", std::nullopt, &rec));
  EXPECT_EQ(rec.finished, std::vector<bool>{true});
  // A top-level file is named without a leading '/', so it unpacks again.
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"pack/", "pack/a.txt", "pack/sub/", "pack/sub/b.txt", "top.txt"}));

  ASSERT_TRUE(ZipUtility::UnzipFile(dir / "out.zip", dir / "dst"));
  EXPECT_EQ(TempFolder::ReadFile(dir / "dst/pack/a.txt"), "alpha");
  EXPECT_EQ(TempFolder::ReadFile(dir / "dst/pack/sub/b.txt"), "beta");
  EXPECT_EQ(TempFolder::ReadFile(dir / "dst/top.txt"), "top");

  // Unpacking again over the tree replaces the files.
  TempFolder::WriteFile(dir / "dst/pack/a.txt", "changed");
  ASSERT_TRUE(ZipUtility::UnzipFile(dir / "out.zip", dir / "dst"));
  EXPECT_EQ(TempFolder::ReadFile(dir / "dst/pack/a.txt"), "alpha");

  // The bytes form reads the same archive.
  std::string bytes = TempFolder::ReadFile(dir / "out.zip");
  ASSERT_TRUE(ZipUtility::UnzipFile(Bytes(bytes.begin(), bytes.end()), dir / "dst2"));
  EXPECT_EQ(TempFolder::ReadFile(dir / "dst2/pack/sub/b.txt"), "beta");
}

TEST(ZipTest, PasswordProtectedArchive) {
  TempFolder dir;
  TempFolder::WriteFile(dir / "secret.txt", "hidden");
  ASSERT_TRUE(ZipUtility::Zip({dir / "secret.txt"}, dir / "p.zip", std::string("pw")));
  LogCapture log;
  // Both a missing and a wrong password must make the call fail. Each attempt has its own output
  // folder, so nothing left by a failed one can pass for the result of the good one.
  EXPECT_FALSE(ZipUtility::UnzipFile(dir / "p.zip", dir / "nopw"));
  EXPECT_FALSE(ZipUtility::UnzipFile(dir / "p.zip", dir / "badpw", std::string("wrong")));
  ASSERT_TRUE(ZipUtility::UnzipFile(dir / "p.zip", dir / "ok", std::string("pw")));
  EXPECT_EQ(TempFolder::ReadFile(dir / "ok/secret.txt"), "hidden");
}

TEST(ZipTest, FailuresReportOnce) {
  TempFolder dir;
  LogCapture log;
  Recorder rec;
  EXPECT_FALSE(ZipUtility::Zip({dir / "missing"}, dir / "x.zip", std::nullopt, &rec));
  // Exactly one false is expected: a failure must be reported, and not twice.
  EXPECT_EQ(rec.finished, std::vector<bool>{false});
  // An empty list of inputs is a failure too, not an empty archive.
  EXPECT_FALSE(ZipUtility::Zip({}, dir / "x.zip"));
  TempFolder::WriteFile(dir / "junk.zip", "this is not a zip archive");
  EXPECT_FALSE(ZipUtility::UnzipFile(dir / "junk.zip", dir / "out"));
  EXPECT_FALSE(ZipUtility::UnzipFile(dir / "none.zip", dir / "out"));
  EXPECT_TRUE(log.Contains("[ZipUtility.UnzipFile]: "));
}

// Entries are judged by where their path ends up, not by whether it contains \"..\".
// \"good/../inside.txt\" resolves to out/inside.txt and is kept, while \"good/../../escape2.txt\"
// resolves to a place beside out and is skipped. Skipping does not make the whole call fail.
TEST(ZipTest, EntriesEscapingTheFolderAreSkippedAndReported) {
  TempFolder dir;
  MakeZip(dir / "evil.zip", {{"good/ok.txt", "fine"},
                             {"../escape.txt", "bad"},
                             {"good/../../escape2.txt", "bad"},
                             {"/abs.txt", "bad"},
                             {"good/../inside.txt", "fine too"}});
  LogCapture log;
  ASSERT_TRUE(ZipUtility::UnzipFile(dir / "evil.zip", dir / "out"));
  EXPECT_EQ(TempFolder::ReadFile(dir / "out/good/ok.txt"), "fine");
  EXPECT_EQ(TempFolder::ReadFile(dir / "out/inside.txt"), "fine too");
  EXPECT_FALSE(fs::exists(dir / "escape.txt"));
  EXPECT_FALSE(fs::exists(dir / "escape2.txt"));
  EXPECT_FALSE(fs::exists("/abs.txt"));
  int reported = 0;
  // The comparison gives 0 or 1 per log line, so the sum is the number of skipped entries: three
  // of the five.
  for (const auto& l : log.lines) reported += l.text.find("outside the output folder skipped") != std::string::npos;
  EXPECT_EQ(reported, 3);
}

// The entry name contains no \"..\" and looks as if it stays inside out, but out/link points to
// elsewhere. Checking the name alone would not be enough; the link has to be taken into account.
TEST(ZipTest, SymlinkedFolderDoesNotLeadOut) {
  TempFolder dir;
  fs::create_directories(dir / "out");
  fs::create_directories(dir / "elsewhere");
  fs::create_directory_symlink(dir / "elsewhere", dir / "out/link");
  MakeZip(dir / "s.zip", {{"link/planted.txt", "bad"}});
  LogCapture log;
  EXPECT_TRUE(ZipUtility::UnzipFile(dir / "s.zip", dir / "out"));
  EXPECT_FALSE(fs::exists(dir / "elsewhere/planted.txt"));
}

TEST(ZipTest, RefusingEveryEntryStillFinishes) {
  TempFolder dir;
  MakeZip(dir / "a.zip", {{"f/", ""}, {"f/x.txt", "x"}});
  Recorder rec;
  rec.refuseAll = true;
  ASSERT_TRUE(ZipUtility::UnzipFile(dir / "a.zip", dir / "out", std::nullopt, &rec));
  // The folder entry \"f/\" is refused along with the file, so not even an empty subfolder
  // appears. The output folder itself must exist, since is_empty throws on a missing path.
  EXPECT_TRUE(fs::is_empty(dir / "out"));
  // Refusing entries is the callback's choice and not an error, so the one report is a success.
  EXPECT_EQ(rec.finished, std::vector<bool>{true});
}
