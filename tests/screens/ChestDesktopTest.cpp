// The shop page in the real game, in a window (under xvfb-run; skipped
// without a display): the normal diamond chest's free opening from the
// shop reveals a piece in the single chest window, and a chest picked in
// the chest chooser is opened from the shop's chest button in the chest
// opening window; each piece is in the saved bag afterwards. The last
// frames stay in the build folder (chest_desktop_*.png).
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
#include "tables/generated/Box_SilverNormalBoxModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/DropRolls.h"

namespace {

std::string ChestDesktopTestClickAt(int frame, float x, float y) { return DesktopGameFixture::ClickAt(frame, x, y); }
// The shop tab while the battle page is shown, and the normal chest's
// opening button on the shop page, where the chests' section stands at the
// top right, 140 above the middle, at half its size.
const std::string kChestShopTab = ChestDesktopTestClickAt(60, -300, -302);
const std::string kNormalChest = ChestDesktopTestClickAt(160, 320 + 0.5f * -270, 140 + 0.5f * -165);
// The chooser button above the chests, the chooser's first chest (the
// normal one, free on a new save) and the chest button that then shows.
const std::string kChooser = ChestDesktopTestClickAt(160, 320 + 0.5f * -420, 140 + 0.5f * 215);
const std::string kPickNormal = ChestDesktopTestClickAt(220, -170, -30);
const std::string kChestButton = ChestDesktopTestClickAt(280, 320 + 0.5f * 470, 140 + 0.5f * 215);

using GameRun = DesktopGameFixture::GameRun;

// The pieces the normal diamond chest's drop can give, read from the shipped
// tables (every row of the chest's single opening).
std::vector<int32_t> NormalChestPieces() {
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  TableTool::LocalModelManager& tables = TableTool::LocalModelManager::Instance();
  std::vector<int32_t> pieces;
  for (const auto& box : tables.Box_SilverNormalBox()->GetAllBeans()) {
    const TableTool::Drop_Drop* drop = tables.Drop_Drop()->GetBeanById(box->SingleDrop);
    if (drop == nullptr) continue;
    for (const auto* rand : {&drop->Rand1, &drop->Rand2, &drop->Rand3, &drop->Rand4, &drop->Rand5})
      for (const std::string& entry : *rand) {
        const TableTool::DropRolls::DropData line = TableTool::DropRolls::GetDropData(entry);
        if (line.type == TableTool::PropType::eEquip) pieces.push_back(line.id);
      }
  }
  return pieces;
}

bool FromNormalChest(int32_t piece) {
  static const std::vector<int32_t> pieces = NormalChestPieces();
  return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

class ChestDesktop : public DesktopGameFixture {
 protected:
  ChestDesktop() : DesktopGameFixture("chest_desktop", "--network on") {}
};

TEST_F(ChestDesktop, TheShopsFreeChestRevealsAPieceThatLandsInTheSavedBag) {
  // The shop page alone first: both chests and their buttons.
  {
    const GameRun run = Play(150, kChestShopTab, "shop");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
  }
  std::vector<std::string> before;
  WithSave([&](LocalSave& save) {
    for (const auto& item : save.mEquip->list) before.push_back(item.UniqueID);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 1);
  });
  // The free opening; the window's reveal ends after 3.35 s.
  const GameRun run = Play(460, kChestShopTab + " " + kNormalChest, "revealed");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([&](LocalSave& save) {
    ASSERT_EQ(save.mEquip->list.size(), before.size() + 1);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 0);
    for (const auto& piece : save.mEquip->list) {
      if (std::find(before.begin(), before.end(), piece.UniqueID) != before.end()) continue;
      EXPECT_TRUE(FromNormalChest(piece.EquipID)) << piece.EquipID;
    }
  });
}

TEST_F(ChestDesktop, AChestPickedInTheChooserOpensFromTheShopsChestButtonIntoTheSavedBag) {
  std::vector<std::string> before;
  WithSave([&](LocalSave& save) {
    for (const auto& item : save.mEquip->list) before.push_back(item.UniqueID);
  });
  // Picked at 220, opened at 280: the chest bursts 1.65 s later, the piece's
  // reveal closes itself after 3.1 s and the grid lays it out in 0.5 s.
  const GameRun run = Play(640, kChestShopTab + " " + kChooser + " " + kPickNormal + " " + kChestButton, "opened");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("chest picked"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  int32_t piece = 0;
  WithSave([&](LocalSave& save) {
    ASSERT_EQ(save.mEquip->list.size(), before.size() + 1);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 0);  // the free opening went
    for (const auto& item : save.mEquip->list)
      if (std::find(before.begin(), before.end(), item.UniqueID) == before.end()) piece = item.EquipID;
  });
  EXPECT_TRUE(FromNormalChest(piece)) << piece;
  // The chest window reported the piece it showed.
  EXPECT_NE(run.output.find("send_event_equipment: step:GET equipment:" + std::to_string(piece)), std::string::npos)
      << run.output;
}

}  // namespace
