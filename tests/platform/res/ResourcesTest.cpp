// Resources by path: where files are looked for, which paths are refused,
// caching and unloading, asynchronous loads on engine frames and loaders
// plugged in by type.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "TestComponents.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/core/Time.h"
#include "platform/render/MaterialAsset.h"
#include "platform/res/AssetLoaders.h"
#include "platform/res/DataAsset.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/ResourcePath.h"
#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"

namespace fs = std::filesystem;
using engine::Resources;
using engine::TextAsset;

namespace {

TEST_F(ResTest, RefusedPathsGiveNullWithOneError) {
  // Several of these would reach an existing file if they were tidied up first, such as
  // "Texts/../Texts/Hello" and "./Texts/Hello"; they are refused for their form, not because
  // nothing is there. The entry with a null character passes its length, 12, explicitly. Without
  // it the string would end at "Texts/Hel", an ordinary path that is merely missing and gives no
  // error.
  const std::string refused[] = {"..",
                                 "../content/Texts/Hello",
                                 "Texts/../Texts/Hello",
                                 "/etc/passwd",
                                 "Texts\\Hello",
                                 std::string("Texts/Hel\0lo", 12),
                                 "",
                                 "Texts//Hello",
                                 "./Texts/Hello",
                                 "C:/Windows/win"};
  for (const std::string& path : refused) {
    // Cleared for each path, so that the count of one below belongs to this path alone.
    errors_.clear();
    EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
    EXPECT_EQ(Errors(), 1) << path;
    EXPECT_TRUE(ErrorMentions("refused")) << path;
  }
}

TEST_F(ResTest, SymbolicLinksMustStayInsideTheRoot) {
  // The process id keeps test programs running at the same time out of each other's folder.
  // Whatever an earlier run with the same id left behind is removed before the tree is built.
  fs::path dir = fs::temp_directory_path() / ("roomfall_res_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "root" / "Inside");
  // Lies beside the root, not in it. The file exists and is readable, so only the check on where
  // the link leads can stop the load. The temporary stream closes at the end of the statement, so
  // the text is on disk before anything loads it.
  std::ofstream(dir / "secret.txt") << "outside";
  std::ofstream(dir / "root" / "Inside" / "real.txt") << "inside";
  fs::create_symlink(dir / "secret.txt", dir / "root" / "Inside" / "escape.txt");
  fs::create_symlink(dir / "root" / "Inside" / "real.txt", dir / "root" / "Inside" / "alias.txt");
  Resources::SetContentRoot(dir / "root");

  EXPECT_FALSE(Resources::Load<TextAsset>("Inside/escape"));
  EXPECT_TRUE(ErrorMentions("outside the content root"));
  // A link is not refused for being a link: this one ends inside the root and is followed.
  auto alias = Resources::Load<TextAsset>("Inside/alias");
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->text(), "inside");
  fs::remove_all(dir);
}

TEST_F(ResTest, TypesPickTheirExtensionsInOrder) {
  // The text of the loaded file tells which of the files with this base name was taken, so the
  // expectation below pins the order of the extensions.
  auto config = Resources::Load<TextAsset>("Config/Binary/ExcelData/Config_config");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->text(), "bytes wins\n");
  // A byte-order mark is in the bytes, not in the text.
  auto hello = Resources::Load<TextAsset>("Texts/Hello");
  ASSERT_TRUE(hello);
  // Three bytes of UTF-8 byte-order mark and the eleven characters of "hello text\n" make 14.
  EXPECT_EQ(hello->bytes().size(), 14u);
  EXPECT_EQ(hello->text(), "hello text\n");
  // The same file under two types gives two assets of their own classes.
  auto asText = Resources::Load<TextAsset>("Game/Hero/Flare");
  // Same path, other type: the cache has to tell the two apart, or this load would be answered
  // with the text asset.
  auto asTemplate = Resources::Load<engine::ObjectTemplate>("Game/Hero/Flare");
  ASSERT_TRUE(asText);
  ASSERT_TRUE(asTemplate);
  EXPECT_NE(asText->GetInstanceID(), asTemplate->GetInstanceID());
  // The engine's layers give materials and clips as their own classes.
  auto material = Resources::Load<engine::MaterialAsset>("Materials/Red");
  auto clip = Resources::Load<engine::AudioClipAsset>("Sounds/Beep");
  ASSERT_TRUE(material);
  ASSERT_TRUE(clip);
  EXPECT_EQ(material->material()->shader(), "Sprites/Default");
  EXPECT_EQ(material->material()->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(clip->clip()->name(), "Beep");
  EXPECT_NEAR(clip->clip()->length(), 0.05f, 0.005f);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ResTest, PathsMatchIgnoringCaseAndMissingOnesAreQuiet) {
  auto exact = Resources::Load<engine::ObjectTemplate>("Game/Hero/Flare");
  // Folders and file name all differ in case from the exact path. The name checked below comes
  // from inside the template, so it keeps its capital.
  auto lower = Resources::Load<engine::ObjectTemplate>("game/hero/flare");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->root().name, "Flare");
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Missing"));
  EXPECT_FALSE(Resources::Load<TextAsset>("NoFolder/Missing"));
  // A missing file or folder is an ordinary answer and stays quiet, but a type nobody registered
  // is a mistake in the call and is logged.
  EXPECT_FALSE(Resources::Load("Texts/Hello", "no-such-type"));
  EXPECT_EQ(Errors(), 1);  // only the unknown type
  EXPECT_TRUE(ErrorMentions("no-such-type"));
}

// A missing file is searched for once: asked again, the answer comes from
// the remembered misses (no directory is read), even after the file
// appears; a content reload (the root set again, or a clear) forgets them.
// A refusal is never remembered as a miss.
TEST_F(ResTest, MissingFilesAreSearchedForOnceUntilTheContentReloads) {
  fs::path dir = fs::temp_directory_path() / ("roomfall_res_miss_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Texts");
  Resources::SetContentRoot(dir);
  // Taken after the root was set, since setting it empties the remembered misses.
  const std::size_t before = engine::ResourcePath::MissCount();

  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Late"));
  const std::size_t remembered = engine::ResourcePath::MissCount();
  EXPECT_GT(remembered, before);  // one per extension a text may have
  std::ofstream(dir / "Texts" / "Late.txt") << "late";
  // The file exists by now, so a null here can come only from the remembered miss. The unchanged
  // count below shows that no further miss was recorded.
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Late"));
  EXPECT_EQ(engine::ResourcePath::MissCount(), remembered);
  // Told once, by type and path.
  EXPECT_EQ(Resources::Missing(), std::vector<std::string>{"text Texts/Late"});

  // The plus signs turn the two lambdas into plain function pointers of one type. As closures they
  // would have two different types, and the loop could not deduce a list from them.
  for (auto reload :
       {+[](const fs::path& root) { Resources::SetContentRoot(root); }, +[](const fs::path&) { Resources::Clear(); }}) {
    reload(dir);
    EXPECT_EQ(engine::ResourcePath::MissCount(), 0u);
    EXPECT_TRUE(Resources::Missing().empty());
    auto late = Resources::Load<TextAsset>("Texts/Late");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->text(), "late");
    // Prepares the next turn, which needs the starting state of the first: the file on disk but a
    // miss remembered for it. Remove the file, forget the loaded text, ask in vain, then write the
    // file again. Without this the second turn would find no miss for Clear to forget.
    fs::remove(dir / "Texts" / "Late.txt");
    Resources::SetContentRoot(dir);
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Late"));
    std::ofstream(dir / "Texts" / "Late.txt") << "late";
  }

  // A link out of the root is refused every time it is asked for.
  const fs::path outside = dir.string() + "_outside.txt";
  std::ofstream(outside) << "outside";
  fs::create_symlink(outside, dir / "Texts" / "Escape.txt");
  // Asks the path lookup directly, past the asset cache. The error string is new in each turn, so
  // the second message must come from a second refusal.
  for (int i = 0; i < 2; ++i) {
    std::string error;
    EXPECT_FALSE(engine::ResourcePath::Find(dir, "Texts/Escape", ".txt", &error));
    EXPECT_NE(error.find("outside the content root"), std::string::npos) << i;
  }
  // Its name is the folder's name with a suffix, so it lies next to the folder and remove_all
  // below does not reach it.
  fs::remove(outside);
  fs::remove_all(dir);
}

// The fallback root answers what the content root lacks, never what it
// holds; its paths stay inside it; a new content root forgets it.
TEST_F(ResTest, TheFallbackRootAnswersOnlyWhatTheContentRootLacks) {
  fs::path dir = fs::temp_directory_path() / ("roomfall_res_fallback_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "main" / "Texts");
  fs::create_directories(dir / "extra" / "Texts");
  // One file for each case: Both exists under the two roots with different text, Extra only under
  // the fallback, and Escape is a link that leads out of the fallback root.
  std::ofstream(dir / "main" / "Texts" / "Both.txt") << "main";
  std::ofstream(dir / "extra" / "Texts" / "Both.txt") << "extra";
  std::ofstream(dir / "extra" / "Texts" / "Extra.txt") << "extra only";
  std::ofstream(dir / "secret.txt") << "outside";
  fs::create_symlink(dir / "secret.txt", dir / "extra" / "Texts" / "Escape.txt");
  Resources::SetContentRoot(dir / "main");
  // Asked before the fallback is set, so the later load also shows that this negative answer does
  // not outlive SetFallbackRoot.
  EXPECT_FALSE(Resources::Exists<TextAsset>("Texts/Extra"));
  Resources::SetFallbackRoot(dir / "extra");

  auto both = Resources::Load<TextAsset>("Texts/Both");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->text(), "main");
  auto extra = Resources::Load<TextAsset>("Texts/Extra");
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->text(), "extra only");
  EXPECT_TRUE(Resources::Exists<TextAsset>("Texts/Extra"));
  EXPECT_FALSE(Resources::Exists<TextAsset>("Texts/Neither"));
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Escape"));
  EXPECT_TRUE(ErrorMentions("outside the content root"));

  // Even setting the same content root again drops the fallback. Extra was loaded above and is
  // still held, yet the load below gives null, so the cached asset is no longer used either.
  Resources::SetContentRoot(dir / "main");
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Extra"));
  EXPECT_FALSE(Resources::Exists<TextAsset>("Texts/Extra"));
  fs::remove_all(dir);
}

TEST_F(ResTest, LoadsAreCachedUntilUnloaded) {
  auto first = Resources::Load<TextAsset>("Texts/Hello");
  auto second = Resources::Load<TextAsset>("Texts/Hello");
  EXPECT_TRUE(first == second);
  // Read now, because Unload makes this handle compare equal to null.
  const int id = first->GetInstanceID();

  // Unloading ends the asset for every holder: second was not passed in but turns null as well.
  Resources::Unload(first);
  EXPECT_TRUE(first == nullptr);
  EXPECT_TRUE(second == nullptr);
  auto again = Resources::Load<TextAsset>("Texts/Hello");
  ASSERT_TRUE(again);
  EXPECT_NE(again->GetInstanceID(), id);
}

TEST_F(ResTest, UnloadUnusedAssetsKeepsWhatIsHeld) {
  auto held = Resources::Load<TextAsset>("Texts/Hello");
  // The results of this load and the next are dropped at once, so only the cache knows these two
  // assets. Of three cached, two are unloaded and the held one stays.
  Resources::Load<TextAsset>("Config/Binary/ExcelData/Config_config");
  Resources::Load<engine::ObjectTemplate>("Game/Hero/Flare");
  EXPECT_EQ(Resources::CachedCount(), 3);
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
  EXPECT_EQ(Resources::CachedCount(), 1);
  EXPECT_TRUE(held);
  EXPECT_TRUE(Resources::Load<TextAsset>("Texts/Hello") == held);
}

TEST_F(ResTest, AsyncLoadsCompleteAfterTheirFrames) {
  for (int frames : {1, 3}) {
    SCOPED_TRACE("frames " + std::to_string(frames));
    // Each turn starts with a fresh engine and an empty cache, so the second cannot be served from
    // what the first loaded.
    engine::Engine::Instance().Reset();
    Resources::Clear();
    Resources::SetAsyncFrames(frames);
    Steps(2);
    // With a delay of 3 and a request made at frame N, the steps to N+1 and N+2 leave it pending
    // and the step to N+3 completes it. With a delay of 1 the loop below does not run at all.
    const int asked = engine::Time::frameCount();
    std::vector<int> done;
    auto request = Resources::LoadAsync<TextAsset>("Texts/Hello");
    request->OnCompleted([&](engine::ResourceRequest& r) {
      done.push_back(engine::Time::frameCount());
      EXPECT_TRUE(r.assetAs<TextAsset>());
    });
    auto missing = Resources::LoadAsync<TextAsset>("Texts/Missing");
    for (int i = 1; i < frames; ++i) {
      Steps(1);
      EXPECT_FALSE(request->isDone());
    }
    Steps(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->assetAs<TextAsset>()->text(), "hello text\n");
    // Compares the whole list, so the callback must have run exactly once and on the expected
    // frame.
    EXPECT_EQ(done, std::vector<int>{asked + frames});
    // A request for a missing file also finishes, with a null asset, so code waiting on isDone
    // does not wait for ever.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
    // Added late: runs at once, still once.
    int late = 0;
    request->OnCompleted([&](engine::ResourceRequest&) { ++late; });
    Steps(3);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(done.size(), 1u);
  }
}

// Shares the type name "material" with the engine's own class, so loading it goes through
// whichever loader is registered under that name. It fits only while the tests below have put
// their own loader there.
struct TestMaterial : engine::Asset {
  static constexpr const char* kAssetType = "material";
  TestMaterial(std::string name, std::string shaderName)
      : Asset(kAssetType, std::move(name)), shader(std::move(shaderName)) {}
  std::string shader;
};

TEST_F(ResTest, LayersPlugTheirOwnLoadersIn) {
  // The loader registry outlives the test. The engine's loader is kept here and registered again
  // at the end, or later tests would get the wrong class for materials.
  auto previous = engine::AssetLoaders::Find("material");
  engine::AssetLoaders::Register("material", {".json"},
                                 [](engine::AssetSource& s, std::string* error) -> std::shared_ptr<engine::Asset> {
                                   // The last argument turns exceptions off: malformed text gives
                                   // a discarded value, which is not an object and so ends in the
                                   // "no shader" branch.
                                   auto j = nlohmann::json::parse(s.bytes.begin(), s.bytes.end(), nullptr, false);
                                   if (!j.is_object() || !j.contains("shader")) {
                                     *error = "no shader";
                                     return nullptr;
                                   }
                                   return std::make_shared<TestMaterial>(s.name, j["shader"].get<std::string>());
                                 });
  auto material = Resources::Load<TestMaterial>("Materials/Red");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader, "Sprites/Default");
  // A loader's failure is reported once with its cause.
  EXPECT_FALSE(Resources::Load<TestMaterial>("Game/Hero/Flare"));
  // The second failure gives null again but adds no error, hence the count of one.
  EXPECT_FALSE(Resources::Load<TestMaterial>("Game/Hero/Flare"));
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(ErrorMentions("Flare.json", "no shader"));
  engine::AssetLoaders::Register(previous->type, previous->extensions, previous->load);
}

TEST_F(ResTest, LoaderThatThrowsOrGivesNothingIsReportedWithItsCause) {
  auto previous = engine::AssetLoaders::Find("material");
  // The cause is a piece of text that the logged error must contain. It differs from case to case,
  // so an error left from an earlier case cannot satisfy a later one.
  struct Case {
    const char* name;
    engine::AssetLoaders::LoadFn load;
    const char* cause;
  };
  const Case cases[] = {
      {"throws an exception",
       [](engine::AssetSource&, std::string*) -> std::shared_ptr<engine::Asset> {
         throw std::runtime_error("bad bytes");
       },
       "bad bytes"},
      {"throws something else", [](engine::AssetSource&, std::string*) -> std::shared_ptr<engine::Asset> { throw 7; },
       "unknown exception"},
      {"gives nothing", [](engine::AssetSource&, std::string*) { return std::shared_ptr<engine::Asset>(); },
       "loader gave nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AssetLoaders::Register("material", {".json"}, c.load);
    EXPECT_FALSE(Resources::Load<TestMaterial>("Materials/Red"));
    EXPECT_TRUE(ErrorMentions("Red.json", c.cause));
  }
  // The same path fails three times and is reported three times, unlike the repeated load in the
  // test above, because a new loader is registered before each try.
  EXPECT_EQ(Errors(), 3);
  engine::AssetLoaders::Register(previous->type, previous->extensions, previous->load);
}

}  // namespace
