// Sprites and atlases: the atlas path and case-blind lookup, the state
// variant keys, the reports for missing atlases, the currency icons, the
// map style, the release sweep and the two image operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "framework/data/SpriteManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/ScriptReference.h"
#include "framework/sprites/SpriteAtlasCache.h"
#include "platform/res/ResourcePath.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Image.h"

namespace {

// Each test starts with an empty atlas cache and two small atlases on disk. The cache is static,
// so it is reset on both sides of a test; otherwise the entry counts and positions checked below
// would depend on earlier tests.
class SpriteManagerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::Resources::SetContentRoot(tmp.path());
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(false);
    SpriteAtlasCache::Reset();
    SpriteAtlasCache::Install();
    WriteAtlas("uicommon", {"Btn_x", "Btn_d", "Icon_D", "Currency_Gold", "Currency_Diamond"});
    WriteAtlas("map0101", {"shadow_unified", "shadow_room3"});
  }
  void TearDown() override {
    SpriteAtlasCache::Reset();
    FrameworkTest::TearDown();
    engine::Resources::Clear();
    ResourceManager1::Reset();
    ResourceManager1::SetUsingAssetBundle(true);
  }
  // Writes an atlas whose sprites all share one 8 x 4 rect. The texture x.png is never created, so
  // lookups must work without it. Names go into the JSON unescaped and must hold no quotes or
  // backslashes.
  void WriteAtlas(const std::string& name, const std::vector<std::string>& sprites) {
    std::string json = R"({"tag":"t","texture":{"file":"x.png","width":64,"height":64},"sprites":[)";
    for (size_t i = 0; i < sprites.size(); ++i)
      json += (i ? "," : "") + std::string(R"({"name":")") + sprites[i] + R"(","rect":[0,0,8,4]})";
    json += "]}";
    TempFolder::WriteFile(tmp / ("Atlas/" + name + ".json"), json);
  }
  static int Reports(const LogCapture& log) {
    int n = 0;
    // rfind from position 0 can match only at the start of the line, so this is a "starts with"
    // test, and each match adds one.
    for (const auto& line : log.lines) n += line.text.rfind("ErrName:", 0) == 0;
    return n;
  }

  TempFolder tmp;
};

TEST_F(SpriteManagerTest, LookupIsCaseBlindAndVariantsAnswerToTheirBase) {
  struct Case {
    const char* atlas;
    const char* name;
    const char* found;  // null: none
  };
  // Btn_x and Btn_d both answer to "btn", and Btn_x wins because it comes first in the atlas. Only
  // a small-letter ending marks a variant, so Icon_D keeps its full name and "icon" finds nothing.
  const std::vector<Case> cases = {
      {"UICommon", "CURRENCY_gold", "Currency_Gold"},
      {"uicommon", "btn", "Btn_x"},      // first of the variants keeps the key
      {"uicommon", "Btn_x", nullptr},    // variants only under their base name
      {"uicommon", "icon_d", "Icon_D"},  // capital D: not a variant
      {"uicommon", "icon", nullptr},
  };
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = SpriteManager::GetSprite(c.atlas, c.name);
    if (c.found) {
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->name, c.found);
    } else {
      EXPECT_EQ(sprite, nullptr);
    }
  }
  EXPECT_EQ(Reports(log), 0);  // a sprite missing from a present atlas is not reported
  // "UICommon" and "uicommon" must share one entry, kept under the lower-case path; two entries
  // would mean the atlas was loaded twice.
  ASSERT_EQ(SpriteAtlasCache::mAtlasList.size(), 1u);
  EXPECT_EQ(SpriteAtlasCache::mAtlasList[0].first, "Atlas/uicommon");
}

// An atlas file finds its texture beside it (a texture that is not there
// keeps its plain name), and its sprites take the atlas's pixels per unit
// unless they give their own.
TEST_F(SpriteManagerTest, AtlasTexturesLieBesideTheAtlasAndSpritesKeepTheirScale) {
  // The content is no real PNG: the lookup needs the file to exist but does not decode it.
  TempFolder::WriteFile(tmp / "Atlas/sheet.png", "png bytes");
  TempFolder::WriteFile(tmp / "Atlas/sheet.json",
                        R"({"texture":{"file":"sheet.png","width":64,"height":32},"pixelsPerUnit":32,"sprites":[)"
                        R"({"name":"a","rect":[0,0,32,32]},{"name":"b","rect":[32,0,32,32],"pixelsPerUnit":16},)"
                        R"({"name":"c","rect":[32,0,32,32],"pixelsPerUnit":-1}]})");
  TempFolder::WriteFile(tmp / "Atlas/plain.json",
                        R"({"texture":{"file":"missing.png","width":8,"height":8},"sprites":[{"name":"a"}]})");
  struct Case {
    const char* atlas;
    const char* sprite;
    float pixelsPerUnit;
    bool besideTheAtlas;
  };
  // Sprite a takes the atlas's 32, b its own 16, and c falls back to 32 because -1 is no usable
  // scale. The plain atlas gives no scale at all, so 100 applies.
  const Case cases[] = {
      {"sheet", "a", 32, true}, {"sheet", "b", 16, true}, {"sheet", "c", 32, true}, {"plain", "a", 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.atlas) + "/" + c.sprite);
    auto sprite = SpriteManager::GetSprite(c.atlas, c.sprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, c.pixelsPerUnit);
    ASSERT_TRUE(sprite->texture);
    if (c.besideTheAtlas) {
      // Compares the files themselves, so a different spelling of the same path still passes.
      EXPECT_TRUE(std::filesystem::equivalent(sprite->texture->file, tmp / "Atlas/sheet.png"));
      // Size is the rect's pixels over the scale: 32 / 32 is 1 unit for a and c, 32 / 16 is 2 for
      // b.
      EXPECT_FLOAT_EQ(sprite->size().x, 32 / c.pixelsPerUnit);
    } else {
      EXPECT_EQ(sprite->texture->file, "missing.png");
    }
  }
}

TEST_F(SpriteManagerTest, MissingAtlasReportsAndIsLookedForAgain) {
  struct Case {
    const char* sprite;
    int reports;
  };
  for (const Case& c : {Case{"ordinary", 3}, Case{"element1201", 2}}) {
    SCOPED_TRACE(c.sprite);
    // A new capture for each round starts the count at zero. Both rounds ask for the same missing
    // atlas and both must log its path, so a miss met once is still reported the next time.
    LogCapture log;
    EXPECT_EQ(SpriteManager::GetUIShop(c.sprite), nullptr);
    EXPECT_EQ(Reports(log), c.reports);
    EXPECT_TRUE(log.Contains("ErrName:ResourceManager.GetSprite Msg:GetAtlas[Atlas/uishop] is not found!"));
  }
  EXPECT_FALSE(SpriteAtlasCache::TryFindSprite("uishop", "ordinary"));
  // The atlas was already found missing above, so this shows that such a result does not stay for
  // good once the file exists.
  WriteAtlas("uishop", {"ordinary"});
  // The engine remembers missing files until it hears the content changed.
  engine::ResourcePath::ForgetMisses();
  EXPECT_TRUE(SpriteAtlasCache::TryFindSprite("uishop", "ordinary"));
}

TEST_F(SpriteManagerTest, CurrencyIconsAndNumbers) {
  LogCapture log;
  auto diamond = SpriteManager::GetUICommonCurrency(CurrencyType::Diamond);
  ASSERT_NE(diamond, nullptr);
  EXPECT_EQ(diamond->name, "Currency_Diamond");
  EXPECT_EQ(Reports(log), 0);
  // A currency with no icon path still gets a sprite, the gold one, and the report names the
  // currency so the gap can be found.
  auto fallback = SpriteManager::GetUICommonCurrency(CurrencyType::Equip_Random_Quality_2);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->name, "Currency_Gold");
  EXPECT_TRUE(log.Contains("ErrName:SpriteManager Msg:GetUICommonCurrency[Equip_Random_Quality_2] is not in PropPath"));

  // Numbers are padded to two digits but never cut: 7 becomes "07" and 123 stays "123".
  const std::vector<std::pair<int, std::string>> ids = {{10, "10"}, {0, "00"}, {7, "07"}, {123, "123"}};
  for (const auto& [n, text] : ids) EXPECT_EQ(SpriteManager::getIDString(n), text);
}

TEST_F(SpriteManagerTest, MapsFollowTheStyleAndShadowsFallBack) {
  // An empty style stands for "0101", so maps without a style come from the atlas map0101.
  EXPECT_EQ(SpriteManager::GetStylePrefix(""), "0101");
  ASSERT_NE(SpriteManager::GetMap("shadow_unified", ""), nullptr);
  EXPECT_EQ(SpriteManager::GetMapShadow("shadow_room3", "shadow_unified", "")->name, "shadow_room3");
  // The first name is tried, then the second: the atlas has no shadow_room9, so the unified shadow
  // is used.
  EXPECT_EQ(SpriteManager::GetMapShadow("shadow_room9", "shadow_unified", "")->name, "shadow_unified");

  // This atlas has not been asked for yet, so there is no remembered miss to forget before it can
  // be found.
  WriteAtlas("map0203", {"floor"});
  EXPECT_EQ(SpriteManager::GetStylePrefix("0203"), "0203");
  EXPECT_EQ(SpriteManager::GetMap("floor", "0203")->name, "floor");
}

TEST_F(SpriteManagerTest, SweepDropsOneAtlasUnusedForFiveMinutesPerTick) {
  SpriteManager::GetUICommon("btn");
  SpriteManager::GetMap("shadow_unified", "");
  SpriteManager::GetUIShop("missing");  // cached as none: never swept
  // Entries keep the order of the first lookups: uicommon, map0101, uishop. The positions used
  // below rely on it.
  ASSERT_EQ(SpriteAtlasCache::mAtlasList.size(), 3u);
  const float now = engine::Time::realtimeSinceStartup();
  // The times are set back by hand instead of waiting. The limit is 300 s, so all three are past
  // it, at 301, 302 and 400 s.
  SpriteAtlasCache::mAtlasList[0].second.time = now - 301;
  SpriteAtlasCache::mAtlasList[1].second.time = now - 302;
  SpriteAtlasCache::mAtlasList[2].second.time = now - 400;
  SpriteAtlasCache::Sweep();
  ASSERT_EQ(SpriteAtlasCache::mAtlasList.size(), 2u);
  // One sweep drops one atlas, the first that is due, so map0101 stays for now although it is due
  // as well. The uishop entry is the oldest but holds no atlas, so it is passed over.
  EXPECT_EQ(SpriteAtlasCache::mAtlasList[0].first, "Atlas/map0101");
  // At 299 s the atlas is just inside the limit and must survive the sweep.
  SpriteAtlasCache::mAtlasList[0].second.time = now - 299;
  SpriteAtlasCache::Sweep();
  EXPECT_EQ(SpriteAtlasCache::mAtlasList.size(), 2u);

  // The timer ticks on real time, also while the game is paused.
  SpriteAtlasCache::mAtlasList[0].second.time = now - 1000;
  ResourceManager1::Init();
  engine::Time::SetTimeScale(0);
  // About 33 s of frames, in which the timer started by Init must tick at least once. It drops
  // map0101, and the empty uishop entry is the one left.
  Steps(33 * 60 + 2);
  EXPECT_EQ(SpriteAtlasCache::mAtlasList.size(), 1u);
}

TEST_F(SpriteManagerTest, ImageOperations) {
  // A 3 x 2 PNG header is all the loader reads.
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                    std::string("\0\0\0\x03\0\0\0\x02", 8) + std::string(5, '\0');
  // The header holds zero bytes, so each piece above is built with its length; without it the
  // string would end at the first zero. Width and height are stored highest byte first, 3 and then
  // 2.
  TempFolder::WriteFile(tmp / "Icons/star.png", png);
  LogCapture log;
  auto sprite = SpriteManager::LoadSpriteByPath("Icons/star");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect.width, 3);
  EXPECT_EQ(SpriteManager::LoadSpriteByPath("Icons/none"), nullptr);
  EXPECT_TRUE(log.Contains("Failed to LoadSpriteByPath at path: Icons/none"));

  auto obj = engine::GameObject::Create("Image");
  auto* image = obj->AddComponent<engine::Image>();
  // A null sprite is reported and the image is left without one, rather than failing.
  SpriteManager::ChangeUISpirte(image, nullptr);
  EXPECT_TRUE(log.Contains("Sprite not found!"));
  EXPECT_EQ(image->sprite(), nullptr);
  SpriteManager::ChangeUISpirte(image, sprite);
  EXPECT_EQ(image->sprite(), sprite);
  // The preferred width follows the sprite just set, whose rect is 3 wide.
  EXPECT_EQ(image->preferredWidth(), 3);
}

TEST(ScriptReferenceTest, ClearDropsTheUnusedForm) {
  ScriptReference byName;
  byName.type = ScriptReferenceType::Filename;
  byName.filename = "a.lua";
  byName.OnBeforeSerialize();
  EXPECT_EQ(byName.Filename(), "a.lua");
  // The type is left at its default, which is not Filename, so the stale name is dropped on
  // loading. The reference above has the Filename type and keeps its name on saving.
  ScriptReference byText;
  byText.filename = "stale.lua";
  byText.OnAfterDeserialize();
  EXPECT_EQ(byText.Filename(), "");
}

}  // namespace
