// The hero page in the real game, in a window (under xvfb-run; skipped
// without a display): a vest from the bag is worn through its info window,
// the merge window merges three bows into the next quality, and the next
// run's hero starts with the vest's HP and the merged bow's attack; a worn
// pet stands beside the hero's model. The last frames stay in the build
// folder (equip_desktop_*.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "DesktopGameFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "tables/TableSource.h"

namespace {

constexpr int32_t kBow = 141010, kHunterBow = 141011, kVest = 221010, kEquipDesktopSprout = 191010;
using EquipDesktopRgb = std::array<int, 3>;

// The colour of a screenshot at a design point, as ClickAt places it.
EquipDesktopRgb EquipDesktopPixelAt(const std::filesystem::path& shot, float x, float y) {
  EquipDesktopRgb rgb{0, 0, 0};
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  if (loaded == nullptr) return rgb;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (image == nullptr) return rgb;
  constexpr float kUi = 1280.0f / 1334.0f;
  const int px = static_cast<int>(std::lround(640 + x * kUi));
  const int py = image->h - 1 - static_cast<int>(std::lround(360 + y * kUi));
  if (px >= 0 && py >= 0 && px < image->w && py < image->h) {
    const Uint32 pixel = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + py * image->pitch + px * 4);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, image->format, &r, &g, &b);
    rgb = {r, g, b};
  }
  SDL_FreeSurface(image);
  return rgb;
}
// The hub's hero and battle tabs while the hero page is shown or not.
const std::string kHeroTab = "Click@467,70";

using GameRun = DesktopGameFixture::GameRun;

class EquipDesktop : public DesktopGameFixture {
 protected:
  EquipDesktop() : DesktopGameFixture("equip_desktop") {}
  void SetUp() override {
    DesktopGameFixture::SetUp();
    if (IsSkipped()) return;
    // A bag with the starter bow worn, two more bows and a vest. The worn
    // bow is a level up, so that the merge window lists it first (bows
    // alike in every sort key come in no set order).
    WithSave([](LocalSave& save) {
      for (auto& item : save.mEquip->list) {
        if (item.EquipID == kBow && item.WearIndex == 0) item.Level = 2;
      }
      int n = 0;
      for (int32_t id : {kBow, kBow, kVest}) {
        LocalSave::EquipOne item;
        item.UniqueID = "desk-" + std::to_string(++n);
        item.RowID = static_cast<uint64_t>(500 + n);
        item.EquipID = id;
        save.mEquip->AddEquipInternal(item);
      }
      save.mEquip->Refresh();
    });
  }
};

TEST_F(EquipDesktop, AVestWornAndThreeBowsMergedOnTheHeroPageGoIntoTheNextRun) {
  // Hero tab, the vest (third in the bag: the bows lead by id), its Wear
  // button; the flight lands in the armour slot; the merge window opens and
  // closes.
  {
    const GameRun run = Play(420,
                             "60:" + kHeroTab + " " + ClickAt(200, 290, 172) + " " + ClickAt(260, -130, -220) + " " +
                                 ClickAt(320, -400, -185) + " " + ClickAt(360, 600, 290),
                             "hero_worn");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Back on the hub alone (the merge window opened and closed) the hub's
    // script finds the vest's HP in the hero's power and shows the banner.
    EXPECT_NE(run.output.find("power 862 -> 962"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
    WithSave([](LocalSave& save) {
      const LocalSave::EquipOne* vest = save.mEquip->GetEquipByUniqueID("desk-3");
      ASSERT_NE(vest, nullptr);
      EXPECT_EQ(vest->WearIndex, 1);
    });
  }
  // The merge window: the three bows (the worn one too) fill the three
  // slots, the merge button shows and merges them at once into one hunter
  // bow, still worn; the copies are gone from the saved bag.
  {
    const GameRun run = Play(700,
                             "60:" + kHeroTab + " " + ClickAt(200, -400, -185) + " " + ClickAt(260, -280, 30) + " " +
                                 ClickAt(300, -140, 30) + " " + ClickAt(340, 0, 30) + " " + ClickAt(400, 460, 200),
                             "merged");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("进入合成界面"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
    WithSave([](LocalSave& save) {
      std::vector<int32_t> ids;
      for (const auto& item : save.mEquip->list) ids.push_back(item.EquipID);
      std::sort(ids.begin(), ids.end());
      EXPECT_EQ(ids, (std::vector<int32_t>{kHunterBow, kVest}));
      for (const auto& item : save.mEquip->list) {
        if (item.EquipID == kHunterBow) {
          EXPECT_EQ(item.WearIndex, 0);
          EXPECT_EQ(item.Level, 2);
        }
      }
    });
  }
  // The next run from the battle page: the level-2 hunter bow's attack and the
  // hero's 800 HP plus the vest's 100.
  const GameRun run = Play(200, ClickAt(60, 0, -170), "run");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("run hero: attack 78, max HP 900"), std::string::npos) << run.output;
}

TEST_F(EquipDesktop, AWornPetStandsBesideTheHeroOnTheHeroPage) {
  // The sprout worn in the first pet slot; the second stays empty.
  WithSave([](LocalSave& save) {
    LocalSave::EquipOne item;
    item.UniqueID = "desk-pet";
    item.RowID = 600;
    item.EquipID = kEquipDesktopSprout;
    save.mEquip->AddEquipInternal(item);
    save.EquipWear(*save.mEquip->GetEquipByUniqueID("desk-pet"), 4);
    save.mEquip->Refresh();
  });
  // The page's model view shows after 1 s, the pets load 0.9 s later.
  const GameRun run = Play(260, "60:" + kHeroTab, "pet");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(shot_));
  EXPECT_NE(run.output.find("chardata pet 2001"), std::string::npos) << run.output;
  // The sprout's green body in the first pet view, nothing green in the second.
  const EquipDesktopRgb first = EquipDesktopPixelAt(shot_, -450, -63), second = EquipDesktopPixelAt(shot_, -350, -63);
  EXPECT_GT(first[1], first[0] + 40) << first[0] << "," << first[1] << "," << first[2];
  EXPECT_GT(first[1], first[2] + 40) << first[0] << "," << first[1] << "," << first[2];
  EXPECT_LT(second[1], second[0] + 40) << second[0] << "," << second[1] << "," << second[2];
}

}  // namespace
