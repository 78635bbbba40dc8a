// Asset bundles: zip files of resources read from a file, from a byte offset
// inside a file or from memory; assets by name and type; unloading with or
// without the loaded assets; failures give none.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "TestComponents.h"
#include "platform/core/GameObject.h"
#include "platform/res/AssetBundle.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/TextAsset.h"

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::TextAsset;

namespace {

// Gives each test a bundle on disk, the same bytes in memory, and the same bytes again behind a
// prefix, all made from one zip so that results can be compared.
class BundleTest : public ResTest {
 protected:
  void SetUp() override {
    ResTest::SetUp();
    // The process id keeps test runs at the same time out of each other's files; the removal
    // clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("roomfall_bundle_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    plain_ = dir_ / "game.bundle";
    // Two files and one folder entry. The folder is there to show that it is not counted as an
    // asset.
    MakeZip(plain_, {{"assets/gamedata/game/bullet/bullet2001.json",
                      R"({"name": "Bullet2001", "components": [{"type": "TestBullet", "fields": {"speed": 4}}]})"},
                     {"assets/gamedata/config/text.bytes", "table bytes"},
                     {"assets/gamedata/folder/", ""}});
    std::ifstream in(plain_, std::ios::binary);
    zipBytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    prefixed_ = dir_ / "prefixed.bundle";
    std::ofstream out(prefixed_, std::ios::binary);
    // 86 bytes of filler put the zip at offset 86, the number the offset test has to pass. The
    // stream is flushed and closed when SetUp returns, before the test body reads the file.
    out << std::string(86, '\x01');
    out.write(reinterpret_cast<const char*>(zipBytes_.data()), static_cast<std::streamsize>(zipBytes_.size()));
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ResTest::TearDown();
  }
  // Returns void because the ASSERT macros can only be used in functions that do. A name ending in
  // a slash becomes a folder entry and its text is ignored.
  static void MakeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, text] : entries) {
      if (name.back() == '/') {
        zip_dir_add(z, name.c_str(), 0);
        continue;
      }
      // libzip frees the buffer with free() once the archive is written.
      char* copy = static_cast<char*>(malloc(text.size() + 1));
      memcpy(copy, text.data(), text.size());
      copy[text.size()] = '\0';
      // The last argument hands the buffer to libzip, which is why it must come from malloc. The
      // size leaves out the added terminator, so the entry holds exactly the text.
      zip_source_t* src = zip_source_buffer(z, copy, text.size(), 1);
      ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    // The archive is written only here, so the buffers must live until this call and the file
    // cannot be read before it.
    ASSERT_EQ(zip_close(z), 0);
  }

  fs::path dir_, plain_, prefixed_;
  std::vector<std::uint8_t> zipBytes_;
};

TEST_F(BundleTest, LoadsFromFileOffsetAndMemoryAlike) {
  // The same content through three doors; the loop below must not be able to tell them apart.
  std::vector<std::shared_ptr<AssetBundle>> bundles = {AssetBundle::LoadFromFile(plain_),
                                                       AssetBundle::LoadFromFile(prefixed_, 86),
                                                       AssetBundle::LoadFromMemory(zipBytes_)};
  for (auto& bundle : bundles) {
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 2u);
    auto text = bundle->LoadAsset<TextAsset>("assets/gamedata/config/text.bytes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "table bytes");
    // Without extension and in any case; the same object again.
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("Assets/GameData/Config/Text") == text);
    auto tmpl = bundle->LoadAsset<engine::ObjectTemplate>("assets/gamedata/game/bullet/bullet2001");
    ASSERT_TRUE(tmpl);
    auto obj = engine::Instantiate(tmpl);
    ASSERT_TRUE(obj);
    // The speed of 4 comes from the fields in the bundled JSON, so the template was read and
    // applied.
    EXPECT_FLOAT_EQ(obj->GetComponent<TestBullet>()->speed, 4.0f);
    // By name but of a type the entry's file is not.
    EXPECT_FALSE(bundle->LoadAsset<engine::ObjectTemplate>("assets/gamedata/config/text"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("assets/gamedata/missing"));
  }
  // The two misses above are silent: a wrong type or an unknown name gives none without logging an
  // error.
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BundleTest, UnloadWithOrWithoutLoadedAssets) {
  for (bool all : {false, true}) {
    auto bundle = AssetBundle::LoadFromFile(plain_);
    auto text = bundle->LoadAsset<TextAsset>("assets/gamedata/config/text");
    ASSERT_TRUE(text);
    bundle->Unload(all);
    EXPECT_FALSE(bundle->isLoaded());
    // The handle was not touched in between. Unloading with the assets makes it read as null,
    // while unloading without them leaves the text usable.
    EXPECT_EQ(text == nullptr, all);
    if (!all) {
      EXPECT_EQ(text->text(), "table bytes");
    }
    // Cleared so that the count covers only the next load. Unlike a missing name, asking an
    // unloaded bundle is logged as an error.
    errors_.clear();
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("assets/gamedata/config/text"));
    EXPECT_EQ(Errors(), 1);
  }
}

TEST_F(BundleTest, FailuresGiveNoneWithAnError) {
  std::ofstream(dir_ / "garbage.bundle") << "this is not a zip file at all";
  // Used as an offset, the full length starts just behind the last byte and leaves nothing to
  // read.
  const auto size = fs::file_size(prefixed_);
  struct Case {
    const char* what;
    std::function<std::shared_ptr<AssetBundle>()> load;
  };
  // The loads are wrapped in functions so that each runs inside the loop, after the errors are
  // cleared. Offset 40 leaves 46 filler bytes before the zip, which is refused rather than
  // searched through. The cut-off case loses its last 30 bytes, and with them the 22-byte end
  // record a zip reader starts from.
  const Case cases[] = {
      {"missing file", [&] { return AssetBundle::LoadFromFile(dir_ / "missing.bundle"); }},
      {"not a zip", [&] { return AssetBundle::LoadFromFile(dir_ / "garbage.bundle"); }},
      {"offset past the end", [&] { return AssetBundle::LoadFromFile(prefixed_, size); }},
      {"offset inside the prefix", [&] { return AssetBundle::LoadFromFile(prefixed_, 40); }},
      {"no bytes", [&] { return AssetBundle::LoadFromMemory({}); }},
      {"bytes not a zip",
       [&] {
         return AssetBundle::LoadFromMemory({1, 2, 3, 4, 5, 6});
       }},
      {"cut-off zip",
       [&] { return AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(zipBytes_.begin(), zipBytes_.end() - 30)); }},
  };
  for (const Case& c : cases) {
    errors_.clear();
    EXPECT_FALSE(c.load()) << c.what;
    // Exactly one error for each failure: none would hide the cause, and more would report it
    // twice.
    EXPECT_EQ(Errors(), 1) << c.what;
  }
}

}  // namespace
