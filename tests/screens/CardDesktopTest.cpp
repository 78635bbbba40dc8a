// The cards window in the real game, in a window (under xvfb-run; skipped
// without a display): the battle page's cards button opens it, a draw pays
// the price and the drawn card is presented in the card level-up window,
// whose tap closes it again. The last frames stay in the build folder
// (card_desktop_*.png). The intro cut-scene, asked for by its setting,
// plays at the start of the run and its skip button lets the run begin
// (cutscene_desktop_*.png).
#include <gtest/gtest.h>

#include "DesktopGameFixture.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "save/LocalSave.h"
#include "save/cards/CardData.h"

namespace {

std::string CardDesktopTestClickAt(int frame, float x, float y) { return DesktopGameFixture::ClickAt(frame, x, y); }
std::string CardsButton(int frame) { return CardDesktopTestClickAt(frame, -480, -160); }
std::string DrawButton(int frame) { return CardDesktopTestClickAt(frame, 0, -250); }
using GameRun = DesktopGameFixture::GameRun;

class CardDesktop : public DesktopGameFixture {
 protected:
  CardDesktop() : DesktopGameFixture("card_desktop") {}
  static int Levels(LocalSave& save) {
    int n = 0;
    for (const auto& c : save.GetCards()) n += c.level;
    return n;
  }
};

TEST_F(CardDesktop, TheCardsButtonOpensTheWindowAndADrawPresentsTheCard) {
  WithSave([](LocalSave& save) { save.Set_Gold(1000, false); });
  const GameRun open = Play(120, CardsButton(60), "window");
  ASSERT_EQ(open.exitCode, 0) << open.output;
  // Each tile made lists its texts.
  EXPECT_NE(open.output.find("CardOneCtrl text Text_LevelContent"), std::string::npos) << open.output;
  EXPECT_EQ(open.output.find("the hub has no cards button"), std::string::npos) << open.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));

  const GameRun draw = Play(200, CardsButton(60) + " " + DrawButton(100), "drawn");
  ASSERT_EQ(draw.exitCode, 0) << draw.output;
  EXPECT_EQ(draw.output.find("[error] ErrName"), std::string::npos) << draw.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([](LocalSave& save) {
    EXPECT_EQ(save.GetGold(), 800);
    EXPECT_EQ(save.Card_GetRandomCount(), 1);
    EXPECT_EQ(Levels(save), 1);
  });
}

}  // namespace

namespace {

class CutSceneDesktop : public DesktopGameFixture {
 protected:
  CutSceneDesktop() : DesktopGameFixture("cutscene_desktop") {}
};

// With the intro asked for, the chapter's start plays the first scene; a
// tap on the screen reveals skip, and skip lets the run begin.
TEST_F(CutSceneDesktop, TheIntroPlaysAtTheRunsStartAndSkipStartsTheRun) {
  WithSave([](LocalSave&) {
    PlayerPrefsEncrypt::SetInt("ForceStartAnim", 1);
    PlayerPrefsEncrypt::Save();
  });
  const std::string play = DesktopGameFixture::ClickAt(60, 0, -170);
  const GameRun scene = Play(200, play, "scene");
  ASSERT_EQ(scene.exitCode, 0) << scene.output;
  EXPECT_NE(scene.output.find("[script] start chapter"), std::string::npos) << scene.output;
  EXPECT_NE(scene.output.find("CutSceneCtrl: scene 1 of 5 plays"), std::string::npos) << scene.output;
  EXPECT_EQ(scene.output.find("has no listener"), std::string::npos) << scene.output;
  EXPECT_EQ(scene.output.find("the intro ends"), std::string::npos) << scene.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  // The key script's pointer jumps: its first click on the new button only
  // brings the pointer over it.
  const std::string skip =
      DesktopGameFixture::ClickAt(300, 507, 290) + " " + DesktopGameFixture::ClickAt(330, 507, 290);
  const GameRun skipped = Play(400, play + " " + DesktopGameFixture::ClickAt(200, 0, 0) + " " + skip, "skipped");
  ASSERT_EQ(skipped.exitCode, 0) << skipped.output;
  EXPECT_NE(skipped.output.find("CutSceneCtrl: the intro ends at scene 1"), std::string::npos) << skipped.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
}

}  // namespace
