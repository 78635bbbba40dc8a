// The battle tutorial: when a player still needs it, its three hints placed
// by the room inits with their analytics steps, and the flower attack rule;
// the screen guides and their highlight.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/links/ScreenLink.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/widgets/HighLightMask.h"

namespace {

using battletest::BattleTest;

// The id in question is 1. The repeat flag makes the tutorial needed even when 1 is listed or the
// stored text is "null"; without the flag "null" counts as not needed, while an empty list counts
// as needed.
TEST_F(BattleTest, TheBattleTutorialIsNeededUntilItsIdIsListed) {
  struct Case {
    const char* finished;
    bool repeat;
    bool needed;
  };
  for (const Case& c :
       {Case{"[1]", false, false}, Case{"[2, 3]", false, true}, Case{"[]", false, true}, Case{"[1]", true, true},
        Case{"[1,\\\"x\\\"]", false, false}, Case{"null", false, false}, Case{"null", true, true}}) {
    // Each case starts from a new manager, so no need or step carries over. The reference is taken
    // after the reset, because one taken earlier would refer to the old instance.
    GuideManager::ResetInstance();
    PlayerPrefsEncrypt::SetString("udkey_guide", c.finished);
    PlayerPrefsEncrypt::SetBool("udkey_guiderepeat", c.repeat);
    GuideManager& guide = HoldManager::Guide();
    // Comes after both prefs are written, as this call brings the need up to date with them.
    guide.FlashNeedGuide();
    EXPECT_EQ(guide.GetNeedGuide(), c.needed) << c.finished << " " << c.repeat;
    EXPECT_EQ(guide.guideStep, 0);
  }
}

TEST_F(BattleTest, ThreeRoomInitsPlaceTheThreeHintsAndReportEach) {
  for (int i = 1; i <= 3; ++i) Template("Game/Map/Guide/Guide" + std::to_string(i), "{\"name\": \"hint\"}");
  std::vector<std::string> dots;
  // The callback keeps a reference to dots and records code and text together, so the order of the
  // reports is checked too.
  Save().AddCallback("Dot",
                     [&](int32_t code, const std::string& json) { dots.push_back(std::to_string(code) + " " + json); });
  GuideManager& guide = HoldManager::Guide();
  // The need has not been worked out from the prefs yet, so this call must leave the step at 0 and
  // place no hint.
  guide.GuideBattleNext();  // not needed: nothing
  EXPECT_EQ(guide.guideStep, 0);
  EXPECT_TRUE(guide.GetFlowerAttack());
  PlayerPrefsEncrypt::SetString("udkey_guide", "[]");
  guide.FlashNeedGuide();
  EXPECT_FALSE(guide.GetFlowerAttack());
  // These references outlive currentobj's changes and turn false once their object is destroyed,
  // which is how the removal is checked below.
  std::vector<engine::Ref<engine::GameObject>> hints;
  for (int i = 1; i <= 3; ++i) {
    guide.GuideBattleNext();
    EXPECT_EQ(guide.guideStep, i);
    ASSERT_TRUE(guide.currentobj) << i;
    hints.push_back(guide.currentobj);
  }
  // The third hint ends the need by itself, without another FlashNeedGuide, and that turns the
  // flower attack back on.
  EXPECT_FALSE(guide.GetNeedGuide());
  EXPECT_TRUE(guide.GetFlowerAttack());
  EXPECT_EQ(dots, (std::vector<std::string>{"103 {\"idx\":\"1\"}", "103 {\"idx\":\"2\"}", "103 {\"idx\":\"3\"}"}));
  // A fourth room: nothing more; the last hint stays until it is removed.
  guide.GuideBattleNext();
  EXPECT_EQ(guide.guideStep, 3);
  EXPECT_EQ(dots.size(), 3u);
  // A frame has to pass before destroyed objects read as gone. Hints 1 and 2 were replaced by
  // their successors; hint 3 has none.
  Steps(1);
  EXPECT_FALSE(hints[0]);
  EXPECT_FALSE(hints[1]);
  EXPECT_TRUE(hints[2]);
  guide.DeInit();
  Steps(1);
  EXPECT_FALSE(hints[2]);
  EXPECT_EQ(guide.guideStep, 0);
}

TEST_F(BattleTest, TheScreenGuidesStartFinishedAndNeverShow) {
  std::vector<std::string> reports;
  // Collects the reports so that the test can show that the finished guides make none and the
  // guide without steps makes exactly one.
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&](std::string_view tag, std::string_view message,
                                                      std::string_view) {
    reports.push_back(std::string(tag) + ": " + std::string(message));
  };
  Template("UIPanel/GuideUI/guide", "{\"name\": \"guide\"}");
  GuideManager& guide = HoldManager::Guide();
  EXPECT_EQ(guide.EquipGuideProcess(), 0) << "no equipment guide made yet";
  guide.Init();
  guide.Card_Init();
  ASSERT_NE(guide.mEquip, nullptr);
  ASSERT_NE(guide.mCard, nullptr);
  struct Case {
    GuideManager::GuideUIBase* g;
    int count;
  };
  // Both guides stand at process 3, the finished state, whatever their step count (3 and 2).
  for (const Case& c : {Case{guide.mEquip.get(), 3}, Case{guide.mCard.get(), 2}}) {
    EXPECT_EQ(c.g->process, 3) << c.g->ClassName();
    EXPECT_EQ(c.g->guidecount, c.count);
    EXPECT_TRUE(c.g->IsGuideOver());
    c.g->StartGuide();
    EXPECT_FALSE(c.g->CheckGuide());
    engine::GameObject* target = engine::GameObject::Create("tab").Get();
    // A finished guide still stores the target under its index, but neither moves its process nor
    // makes the widget.
    c.g->GoNext(0, target);
    c.g->CurrentOver(0);
    EXPECT_EQ(c.g->process, 3);
    EXPECT_FALSE(c.g->_GuideOneCtrl) << "the widget is never made";
    ASSERT_EQ(c.g->mGuideList.count(0), 1u) << "targets are still listed";
    EXPECT_EQ(c.g->mGuideList.at(0).ToString(), "index:0 t:tab");
  }
  EXPECT_EQ(guide.EquipGuideProcess(), 3);
  EXPECT_TRUE(reports.empty());

  // A guide that is ready walks its steps: the widget shows at the first,
  // points its mask's hole and its effect at each step's target, and goes
  // after the last, which finishes it. The widget is the game's own.
  {
    std::ifstream in(std::filesystem::path(ROOMFALL_SOURCE_DIR) / "content/UIPanel/GuideUI/guide.json");
    const std::string widget((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened yields an empty string here, so the test stops instead of going
    // on with a blank widget.
    ASSERT_FALSE(widget.empty());
    Template("UIPanel/GuideUI/guide", widget);
  }
  GuideManager::GuideEquip ready;
  // The step count is set before the start; with 2 steps the indices are 0 and 1, and the guide
  // begins at process 1.
  ready.guidecount = 2;
  ready.StartGuide();
  EXPECT_EQ(ready.process, 1);
  int updates = 0;
  // Set after StartGuide, so the two updates expected below come from the calls between here and
  // that check.
  ready.mGuideUpdate = [&] { ++updates; };
  EXPECT_TRUE(ready.CheckGuide());
  EXPECT_TRUE(ready.IsGuiding());
  ASSERT_TRUE(ready._GuideOneCtrl);
  EXPECT_TRUE(ready._GuideOneCtrl->activeSelf());
  engine::GameObject* item = engine::GameObject::Create("item").Get();
  // The pointer and the mask both keep this RectTransform as target, so the item needs one before
  // GoNext.
  auto* itemRect = item->AddComponent<engine::RectTransform>();
  itemRect->SetSizeDelta({120, 80});
  item->transform()->SetPosition({300, 200, 0});
  ready.GoNext(1, item);
  EXPECT_EQ(updates, 2);
  auto* pointer = ready._GuideOneCtrl->GetComponent<GuideOneCtrl>();
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->target.Get(), itemRect) << "the highlight points at the step's target";
  ASSERT_NE(pointer->mHighLight, nullptr);
  EXPECT_EQ(pointer->mHighLight->_target.Get(), itemRect) << "the mask's hole is over it";
  // The effect is optional in the widget; when present it must stand at the item's position, (300,
  // 200).
  if (pointer->effect != nullptr) {
    EXPECT_FLOAT_EQ(pointer->effect->position().x, 300);
    EXPECT_FLOAT_EQ(pointer->effect->position().y, 200);
  }
  // Index 1 is the last of two steps, so finishing it moves process to 3. The widget is only
  // hidden then; DeInit drops it.
  ready.CurrentOver(1);
  EXPECT_EQ(ready.process, 3);
  EXPECT_FALSE(ready._GuideOneCtrl->activeSelf());
  ready.DeInit();
  EXPECT_FALSE(ready._GuideOneCtrl);

  // A guide without steps is reported by its class name.
  GuideManager::GuideEquip empty;
  empty.CheckBug();
  // Comparing the whole list also shows that the two-step guide above reported nothing.
  EXPECT_EQ(reports,
            (std::vector<std::string>{"GuideManager_Equip: GuideUIBase.Init guidecount == 0 in [GuideEquip]"}));
}

TEST_F(BattleTest, TheRunSetUpAsksTheTutorialWhetherItIsNeeded) {
  EXPECT_FALSE(HoldManager::Guide().GetNeedGuide());
  PlayerPrefsEncrypt::SetString("udkey_guide", "[]");
  HoldManager::Guide().FlashNeedGuide();
  EXPECT_TRUE(HoldManager::Guide().GetNeedGuide());
  // No hint templates are set up in this test; three calls still use up the need.
  for (int i = 0; i < 3; ++i) HoldManager::Guide().GuideBattleNext();
  EXPECT_FALSE(HoldManager::Guide().GetNeedGuide());
}

}  // namespace
