// The bundle configuration reader, the registry's short paths and search
// order, bundle reference counts, and the load order of data files.
#include <fstream>
#include <iterator>

#include "AssetsFixture.h"
#include "LogCapture.h"
#include "framework/compression/Crc32.h"
#include "framework/compression/Nrbf.h"
#include "framework/startup/StartLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/TextAsset.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives empty bytes rather than an error, which is why the first test
// asserts that they are not empty.
crypto::Bytes Fixture() {
  std::ifstream in(fs::path(ROOMFALL_FIXTURES_DIR) / "framework/AssetBundleConfig.bytes", std::ios::binary);
  return crypto::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Derives the CRC from the full path, so an entry is always consistent with itself. The path is
// copied, not moved, because the CRC is computed from it after the first field is filled. Leaving
// out deps means no dependency list at all, which differs from an empty list.
ABBase Entry(std::string path, std::string ab, std::string asset,
             std::optional<std::vector<std::string>> deps = std::nullopt) {
  ABBase e{path, Crc32::GetCrc32(path), std::move(ab), std::move(asset), std::move(deps)};
  return e;
}

}  // namespace

TEST(NrbfTest, FixtureWrittenApartIsRead) {
  const crypto::Bytes bytes = Fixture();
  ASSERT_FALSE(bytes.empty());
  std::string error;
  auto config = nrbf::ReadAssetBundleConfig(bytes.data(), bytes.size(), &error);
  ASSERT_TRUE(config.has_value()) << error;
  ASSERT_EQ(config->ABList.size(), 5u);
  const ABBase& first = config->ABList[0];
  EXPECT_EQ(first.Path, "Assets/GameData/Game/Bullet/Bullet1001.prefab");
  EXPECT_EQ(first.Crc, Crc32::GetCrc32(first.Path));
  EXPECT_EQ(first.ABName, "bullets.bundle");
  EXPECT_EQ(first.AssetName, "Bullet1001");
  EXPECT_EQ(first.ABDependce, (std::vector<std::string>{"common.bundle"}));
  // An entry stored without a dependency list must come back as nullopt, not as an empty vector.
  EXPECT_FALSE(config->ABList[1].ABDependce.has_value());
  EXPECT_EQ(config->ABList[2].Path, "Assets/GameData/Config/Table");
}

TEST(NrbfTest, WriterRoundTrips) {
  // The three configurations cover no entries, one entry without a dependency list, and a mix: a
  // list that repeats \"x\", an empty list and names outside ASCII.
  const std::vector<AssetBundleConfig> configs = {
      {},
      {{Entry("Assets/GameData/a.txt", "a.bundle", "a")}},
      {{Entry("Assets/GameData/a.txt", "a.bundle", "a", std::vector<std::string>{"x", "y", "x"}),
        Entry("Assets/b", "a.bundle", "b", std::vector<std::string>{}), Entry("Assets/日本.png", "c", "日本")}},
  };
  for (const AssetBundleConfig& c : configs) {
    auto back = SerializeHelper::DeserializeWithBinary(SerializeHelper::SerializeToBinary(c));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->ABList.size(), c.ABList.size());
    for (std::size_t i = 0; i < c.ABList.size(); ++i) {
      EXPECT_EQ(back->ABList[i].Path, c.ABList[i].Path);
      EXPECT_EQ(back->ABList[i].Crc, c.ABList[i].Crc);
      // Comparing the optionals tells a missing list from an empty one, so the binary form has to
      // keep the two apart and also keep the order and repeats within a list.
      EXPECT_EQ(back->ABList[i].ABDependce, c.ABList[i].ABDependce);
    }
    auto xml = SerializeHelper::DeserializeWithXml(SerializeHelper::SerializeToXml(c));
    ASSERT_TRUE(xml.has_value());
    EXPECT_EQ(xml->ABList.size(), c.ABList.size());
  }
}

TEST(NrbfTest, EveryTruncationAndByteFlipIsRefusedSafely) {
  const crypto::Bytes bytes = Fixture();
  // Stops one short of the full size, since the complete stream is valid. Length 0 is among the
  // refused prefixes.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(nrbf::ReadAssetBundleConfig(bytes.data(), n).has_value()) << "prefix " << n;
  // Flipped bytes must never crash; most are refused.
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Works on a fresh copy each time, so exactly one byte is damaged per read. The result is
    // dropped because a flip inside a string may still leave a readable stream.
    crypto::Bytes b = bytes;
    b[i] ^= 0x5A;
    (void)nrbf::ReadAssetBundleConfig(b.data(), b.size());
  }
}

// Follows one real configuration through registration, lookup by short path, lookup by CRC and a
// reload limited to certain bundles.
TEST_F(AssetsTest, RegistryFromTheFixtureFirstPathWins) {
  const crypto::Bytes bytes = Fixture();
  WriteShippedBundle("assetbundleconfig.bundle", {{ABConst::ABBYTEPATH, std::string(bytes.begin(), bytes.end())}});
  LogCapture log;
  auto& abm = AssetBundleManager::Instance();
  ASSERT_TRUE(abm.LoadAssetBundleConfig());
  // Five entries, one repeating the first one's CRC.
  EXPECT_EQ(abm.ResouceItems().size(), 4u);
  // The warning carries the names of the later entry, the one that was not registered.
  EXPECT_TRUE(log.Contains("重复的Crc 资源名:Dup ab包名：other.bundle"));
  // A short path is the full path without its \"Assets/GameData/\" or \"Assets/\" start and
  // without its extension, compared without regard to case. Bullet1001.prefab and Bullet1001.json
  // thus share \"Game/Bullet/Bullet1001\", and the entry registered first answers for it.
  struct Case {
    const char* resourcePath;
    std::optional<std::string> full;
  } cases[] = {
      {"Game/Bullet/Bullet1001", "Assets/GameData/Game/Bullet/Bullet1001.prefab"},  // first of two wins
      {"game/bullet/BULLET1001", "Assets/GameData/Game/Bullet/Bullet1001.prefab"},
      {"UI/Icons/icon", "Assets/UI/Icons/icon.png"},     // outside GameData: after "Assets/"
      {"Config/Table", "Assets/GameData/Config/Table"},  // no extension
      {"Game/Bullet/Missing", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(abm.GetAssetsPath(c.resourcePath), c.full) << c.resourcePath;
  // The second entry of the colliding pair is still there by its CRC.
  auto second = abm.FindResourceItme(Crc32::GetCrc32("Assets/GameData/Game/Bullet/Bullet1001.json"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_AssetName, "Bullet1001b");

  // A bundle list keeps only the entries of the named bundles, and the new load replaces the old
  // registry instead of adding to it: four items become one, and \"Config/Table\" is gone.
  ASSERT_TRUE(abm.LoadAssetBundleConfig(std::vector<std::string>{"ui.bundle"}));
  EXPECT_EQ(abm.ResouceItems().size(), 1u);
  EXPECT_FALSE(abm.GetAssetsPath("Config/Table").has_value());
}

// Nothing has been written to the fresh content root, so the load has no configuration bundle to
// open. It must report that through its result and the log, and leave no entries behind.
TEST_F(AssetsTest, MissingConfigurationEmptiesTheRegistry) {
  LogCapture log;
  EXPECT_FALSE(AssetBundleManager::Instance().LoadAssetBundleConfig());
  EXPECT_TRUE(log.Contains("AssetBundleConfig is no exist!"));
  EXPECT_TRUE(AssetBundleManager::Instance().ResouceItems().empty());
}

// Both assets sit in shared.bundle and both name dep.bundle as a dependency. Each asset loaded
// takes one reference on each of the two bundles, and gives them back only when its own cache
// record is fully released.
TEST_F(AssetsTest, BundleReferenceCountsTwoOneThenUnload) {
  WriteConfig({{Entry("Assets/GameData/Game/A.json", "shared.bundle", "A", std::vector<std::string>{"dep.bundle"}),
                Entry("Assets/GameData/Game/B.json", "shared.bundle", "B", std::vector<std::string>{"dep.bundle"})}});
  WriteShippedBundle("shared.bundle", {{"A.json", R"({"name":"A"})"}, {"B.json", R"({"name":"B"})"}});
  WriteShippedBundle("dep.bundle", {{"D.json", R"({"name":"D"})"}});
  auto& abm = AssetBundleManager::Instance();
  ASSERT_TRUE(abm.LoadAssetBundleConfig());

  auto a = ResourceManager1::Load<engine::ObjectTemplate>("Game/A");
  auto b = ResourceManager1::Load<engine::ObjectTemplate>("Game/B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->root().name, "A");
  ASSERT_NE(abm.FindBundleItem("shared.bundle"), nullptr);
  EXPECT_EQ(abm.FindBundleItem("shared.bundle")->RefCount, 2);
  EXPECT_EQ(abm.FindBundleItem("dep.bundle")->RefCount, 2);  // one dependency, counted per asset
  // A second load of A is a cache hit: same object, no new bundle reference.
  EXPECT_EQ(ResourceManager1::Load<engine::ObjectTemplate>("Game/A"), a);
  EXPECT_EQ(abm.FindBundleItem("shared.bundle")->RefCount, 2);
  // The same path asked for as another type gives nothing.
  EXPECT_EQ(ResourceManager::Instance().LoadResource<engine::TextAsset>("Game/A"), nullptr);

  auto& cache = ResourceManager::Instance();
  // Kept aside because the bundle item disappears with its last reference, and the test still has
  // to ask the bundle afterwards whether it is loaded.
  auto bundle = abm.FindBundleItem("shared.bundle")->assetBundle;
  // A's record holds three references (three loads, the mistyped one
  // included); dropping them all gives back its bundle references once.
  EXPECT_TRUE(cache.ReleaseResouce(std::string_view("Game/A")));
  EXPECT_TRUE(cache.ReleaseResouce(std::string_view("Game/A")));
  EXPECT_TRUE(cache.ReleaseResouce(std::string_view("Game/A")));
  ASSERT_NE(abm.FindBundleItem("shared.bundle"), nullptr);
  EXPECT_EQ(abm.FindBundleItem("shared.bundle")->RefCount, 1);
  EXPECT_EQ(abm.FindBundleItem("dep.bundle")->RefCount, 1);
  EXPECT_TRUE(bundle->isLoaded());
  EXPECT_NE(a, nullptr);                                           // the bundle still holds its assets
  EXPECT_FALSE(cache.ReleaseResouce(std::string_view("Game/A")));  // released once too often

  // B was loaded once, so this single release empties its record. Both bundle counts go from 1 to
  // 0, which unloads the bundles and removes their items.
  EXPECT_TRUE(cache.ReleaseResouce(b));
  EXPECT_EQ(abm.FindBundleItem("shared.bundle"), nullptr);
  EXPECT_EQ(abm.FindBundleItem("dep.bundle"), nullptr);
  EXPECT_FALSE(bundle->isLoaded());
  // Neither variable was assigned since the load: these handles compare equal to null once the
  // object behind them is destroyed.
  EXPECT_EQ(a, nullptr);  // unloaded with their bundle
  EXPECT_EQ(b, nullptr);
}

// The configuration names a bundle whose file does not exist yet, so the first load fails after
// the bundle was already asked for. The failed attempt must not leave an item behind that would
// block a later try.
TEST_F(AssetsTest, ABundleThatFailedToLoadIsForgottenWithItsLastReference) {
  WriteConfig({{Entry("Assets/GameData/Game/A.json", "missing.bundle", "A")}});
  ASSERT_TRUE(AssetBundleManager::Instance().LoadAssetBundleConfig());
  LogCapture log;
  EXPECT_EQ(ResourceManager1::Load<engine::ObjectTemplate>("Game/A"), nullptr);
  EXPECT_TRUE(log.Contains(" Load AssetBundle Error:"));
  // Nothing holds the failed bundle, so a file delivered later is loaded.
  EXPECT_EQ(AssetBundleManager::Instance().FindBundleItem("missing.bundle"), nullptr);
  WriteShippedBundle("missing.bundle", {{"A.json", R"({"name":"A"})"}});
  // The registry is not reloaded in between; the same entry now leads to a file that exists.
  EXPECT_NE(ResourceManager1::Load<engine::ObjectTemplate>("Game/A"), nullptr);
}

// All four sources of one table exist at the start, each with its own text. The test takes away
// the winning source step by step and reads again, so each answer shows which source comes next:
// local .xml, local .bytes, bundle, built-in content.
TEST_F(AssetsTest, DataFileLoadOrderOverrideXmlBytesBundleBuiltIn) {
  const std::string path = "Config/Binary/ExcelData/Config_config";
  WriteConfig({{Entry("Assets/GameData/" + path + ".bytes", "tables.bundle", "Config_config")}});
  WriteShippedBundle("tables.bundle", {{"Config_config.bytes", "from bundle"}});
  TempFolder::WriteFile(tmp_ / "content" / (path + ".bytes"), "built in");
  const fs::path local = ResourceManager1::LocalServerLoadPath();
  // The literal is split because a hex escape takes in as many hex digits as follow: written in
  // one piece, the \"f\" of \"from\" would become part of \\xBF.
  TempFolder::WriteFile(local / (path + ".xml"),
                        "\xEF\xBB\xBF"
                        "from xml");
  TempFolder::WriteFile(local / (path + ".bytes"), "from bytes");
  ASSERT_TRUE(AssetBundleManager::Instance().LoadAssetBundleConfig());

  // LoadDataFile hands out the bytes unchanged, so the byte order mark is still in the result
  // here, unlike in the text read through TryLoaclServerLoad below.
  auto text = [&] {
    auto b = ResourceManager1::LoadDataFile(path);
    return b ? std::string(b->begin(), b->end()) : std::string("<none>");
  };
  EXPECT_EQ(text(),
            "\xEF\xBB\xBF"
            "from xml");
  std::optional<CommonTextAsset> asset;
  ASSERT_TRUE(ResourceManager1::TryLoaclServerLoad(path, asset));
  EXPECT_EQ(asset->text, "from xml");  // read as text: the mark is not part of it
  fs::remove(local / (path + ".xml"));
  EXPECT_EQ(text(), "from bytes");
  fs::remove(local / (path + ".bytes"));
  EXPECT_EQ(text(), "from bundle");
  // With bundles switched off, the built-in file wins although the bundle is still registered.
  ResourceManager1::SetUsingAssetBundle(false);
  EXPECT_EQ(text(), "built in");
  ResourceManager1::SetUsingAssetBundle(true);
  // Bundles are switched on again, so what leads to the built-in file this time is the missing
  // registry entry.
  AssetBundleManager::Instance().Reset();  // no bundle registered
  EXPECT_EQ(text(), "built in");
  // Five loads of the same path have run by now, yet it is listed once.
  EXPECT_EQ(std::count(ResourceManager1::resList().begin(), ResourceManager1::resList().end(), path), 1);

  // A miss is logged once, not once per table at every start.
  LogCapture log;
  // Resets after the capture begins, so that misses from the steps above can't decide how many
  // lines are counted.
  ResourceManager1::Reset();
  EXPECT_FALSE(ResourceManager1::TryLoaclServerLoad("Config/Missing", asset));
  EXPECT_FALSE(ResourceManager1::TryLoaclServerLoad("Config/AlsoMissing", asset));
  // Two different paths were missed and one line is expected, so the limit holds across paths and
  // not for each path.
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const LogCapture::Line& l) {
                            return l.text.find("--TryLoaclServerLoad not exist") != std::string::npos;
                          }),
            1);
  // A path that climbs out of the local folder must give nothing as well.
  EXPECT_FALSE(ResourceManager1::TryLoaclServerLoad("../../etc/passwd", asset));
}

TEST_F(AssetsTest, HotUpdateBundleIsUsedOnlyWhenSigned) {
  WriteConfig({{Entry("Assets/GameData/Game/A.json", "a.bundle", "A")}});
  WriteShippedBundle("a.bundle", {{"A.json", R"({"name":"shipped"})"}});
  const fs::path hot = HotFolder() / "ab" / "a.bundle";
  WriteBundle(hot, {{"A.json", R"({"name":"hot"})"}});
  ASSERT_TRUE(AssetBundleManager::Instance().LoadAssetBundleConfig());
  UseSigningKey();

  LogCapture log;
  // The public key is set but the hot file has no .sig beside it, so the load falls back to the
  // shipped bundle instead of failing.
  auto unsignedLoad = ResourceManager1::Load<engine::ObjectTemplate>("Game/A");
  ASSERT_NE(unsignedLoad, nullptr);
  EXPECT_EQ(unsignedLoad->root().name, "shipped");
  EXPECT_TRUE(log.Contains("hot-update bundle refused (no signature file)"));
  // Without this release the next load would be a cache hit and return the shipped object again,
  // whatever the signature says.
  ResourceManager::Instance().ReleaseResouce(std::string_view("Game/A"));

  Sign(hot);
  auto signedLoad = ResourceManager1::Load<engine::ObjectTemplate>("Game/A");
  ASSERT_NE(signedLoad, nullptr);
  EXPECT_EQ(signedLoad->root().name, "hot");
}

// The fixture would register four items, but localABCfg.json names only ui.bundle, so a start with
// bundles on leaves one. With LoadFromAB off, the start registers none.
TEST_F(AssetsTest, TheLauncherRegistersOnlyThePackagedBundlesAtStart) {
  const crypto::Bytes bytes = Fixture();
  WriteShippedBundle("assetbundleconfig.bundle", {{ABConst::ABBYTEPATH, std::string(bytes.begin(), bytes.end())}});
  TempFolder::WriteFile(tmp_ / "content/localABCfg.json", R"(["ui.bundle"])");
  ASSERT_TRUE(StartLauncher::loadLocalBundleList) << "installed by default";
  struct Case {
    bool loadFromAB;
    size_t items;
  };
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.loadFromAB);
    // The registry outlives the launcher, so it is emptied before each pass; otherwise the item
    // from the first pass would still be counted in the second.
    AssetBundleManager::Instance().Reset();
    ABConst::LoadFromAB = c.loadFromAB;
    auto launcher = engine::GameObject::Create("Launcher");
    launcher->AddComponent<StartLauncher>();  // the settings, the bundle list among them, run on creation
    EXPECT_EQ(AssetBundleManager::Instance().ResouceItems().size(), c.items);
    if (c.items) {
      EXPECT_TRUE(AssetBundleManager::Instance().GetAssetsPath("UI/Icons/icon").has_value());
    }
    engine::DestroyImmediate(launcher.Get());
  }
  // SetUp does not restore this flag, so it is put back here, both for later tests and because the
  // last part needs bundles switched on.
  ABConst::LoadFromAB = true;
  // Content without a bundle configuration starts quietly with no bundles.
  std::filesystem::remove(tmp_ / "content/ab/assetbundleconfig.bundle");
  AssetBundleManager::Instance().Reset();
  LogCapture log;
  auto launcher = engine::GameObject::Create("Launcher");
  launcher->AddComponent<StartLauncher>();
  EXPECT_TRUE(AssetBundleManager::Instance().ResouceItems().empty());
  // A direct LoadAssetBundleConfig call logs a message about a missing configuration; a launcher
  // start must get by without an error line.
  EXPECT_EQ(log.Count(engine::LogKind::Error), 0);
  engine::DestroyImmediate(launcher.Get());
}
