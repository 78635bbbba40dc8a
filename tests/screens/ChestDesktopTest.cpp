// The shop page in the real game, in a window (under xvfb-run; skipped
// without a display): the normal diamond chest's free opening from the
// shop reveals a piece in the single chest window, and the piece is in the
// saved bag afterwards. The last frames stay in the build folder
// (chest_desktop_*.png).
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

#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "tables/TableSource.h"

namespace {

std::string ClickAt(int frame, float x, float y) { return DesktopGameFixture::ClickAt(frame, x, y); }
// The shop tab while the battle page is shown, and the normal chest's
// opening button on the shop page, where the chests' section stands on the
// right at 0.6 of its size.
const std::string kShopTab = ClickAt(60, -300, -302);
const std::string kNormalChest = ClickAt(160, 320 + 0.6f * -270, 0.6f * -165);

using GameRun = DesktopGameFixture::GameRun;

class ChestDesktop : public DesktopGameFixture {
 protected:
  ChestDesktop() : DesktopGameFixture("chest_desktop", "--network on") {}
};

TEST_F(ChestDesktop, TheShopsFreeChestRevealsAPieceThatLandsInTheSavedBag) {
  // The shop page alone first: both chests and their buttons.
  {
    const GameRun run = Play(150, kShopTab, "shop");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
  }
  std::vector<std::string> before;
  WithSave([&](LocalSave& save) {
    for (const auto& item : save.mEquip->list) before.push_back(item.UniqueID);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 1);
  });
  // The free opening; the window's reveal ends after 3.35 s.
  const GameRun run = Play(460, kShopTab + " " + kNormalChest, "revealed");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([&](LocalSave& save) {
    ASSERT_EQ(save.mEquip->list.size(), before.size() + 1);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 0);
    for (const auto& piece : save.mEquip->list) {
      if (std::find(before.begin(), before.end(), piece.UniqueID) != before.end()) continue;
      // The chest's drop holds the two bows and the vest.
      EXPECT_TRUE(piece.EquipID == 141010 || piece.EquipID == 141011 || piece.EquipID == 221010) << piece.EquipID;
    }
  });
}

}  // namespace
