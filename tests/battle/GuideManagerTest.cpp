// The battle tutorial: when a player still needs it, its three hints placed
// by the room inits with their analytics steps, and the flower attack rule.
#include "battle/BattleFixture.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, TheBattleTutorialIsNeededUntilItsIdIsListed) {
  struct Case {
    const char* finished;
    bool repeat;
    bool needed;
  };
  for (const Case& c :
       {Case{"[1]", false, false}, Case{"[2, 3]", false, true}, Case{"[]", false, true}, Case{"[1]", true, true},
        Case{"[1,\\\"x\\\"]", false, false}, Case{"null", false, false}, Case{"null", true, true}}) {
    GuideManager::ResetInstance();
    PlayerPrefsEncrypt::SetString("udkey_guide", c.finished);
    PlayerPrefsEncrypt::SetBool("udkey_guiderepeat", c.repeat);
    GuideManager& guide = HoldManager::Guide();
    guide.FlashNeedGuide();
    EXPECT_EQ(guide.GetNeedGuide(), c.needed) << c.finished << " " << c.repeat;
    EXPECT_EQ(guide.guideStep, 0);
  }
}

TEST_F(BattleTest, ThreeRoomInitsPlaceTheThreeHintsAndReportEach) {
  for (int i = 1; i <= 3; ++i) Template("Game/Map/Guide/Guide" + std::to_string(i), "{\"name\": \"hint\"}");
  std::vector<std::string> dots;
  Save().AddCallback("Dot",
                     [&](int32_t code, const std::string& json) { dots.push_back(std::to_string(code) + " " + json); });
  GuideManager& guide = HoldManager::Guide();
  guide.GuideBattleNext();  // not needed: nothing
  EXPECT_EQ(guide.guideStep, 0);
  EXPECT_TRUE(guide.GetFlowerAttack());
  PlayerPrefsEncrypt::SetString("udkey_guide", "[]");
  guide.FlashNeedGuide();
  EXPECT_FALSE(guide.GetFlowerAttack());
  std::vector<engine::Ref<engine::GameObject>> hints;
  for (int i = 1; i <= 3; ++i) {
    guide.GuideBattleNext();
    EXPECT_EQ(guide.guideStep, i);
    ASSERT_TRUE(guide.currentobj) << i;
    hints.push_back(guide.currentobj);
  }
  EXPECT_FALSE(guide.GetNeedGuide());
  EXPECT_TRUE(guide.GetFlowerAttack());
  EXPECT_EQ(dots, (std::vector<std::string>{"103 {\"idx\":\"1\"}", "103 {\"idx\":\"2\"}", "103 {\"idx\":\"3\"}"}));
  // A fourth room: nothing more; the last hint stays until it is removed.
  guide.GuideBattleNext();
  EXPECT_EQ(guide.guideStep, 3);
  EXPECT_EQ(dots.size(), 3u);
  Steps(1);
  EXPECT_FALSE(hints[0]);
  EXPECT_FALSE(hints[1]);
  EXPECT_TRUE(hints[2]);
  guide.DeInit();
  Steps(1);
  EXPECT_FALSE(hints[2]);
  EXPECT_EQ(guide.guideStep, 0);
}

}  // namespace
