// The battle HUD controller against a HUD panel: the queue of level-up
// choices, the gold label, the boss bar with its trailing bar, the wave
// countdown, the level label at the top level, and the level bar following
// the experience model through a level-up.
#include <filesystem>

#include "UiFixture.h"
#include "battle/BattleModuleData.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/LanguageManager.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/RunHero.h"
#include "tables/TableSource.h"
#include "ui/ProgressAniManager.h"
#include "ui/screens/BattleLevelUICtrl.h"

namespace {

using uitest::UiTest;
const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Each test gets a freshly instantiated panel whose controller has run Init but not Open. The
// tests feed it notifications through Send and move time with Steps, 50 frames of 0.02 s to the
// second, then read the public fields of the sub-controllers.
class BattleHUDTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    TableTool::TableSource::SetContentRoot(kContent.string());
    // The language manager is shared by all tests, and one below leaves it on Russian while others
    // expect the Chinese level label, so it is reset before the panel is built.
    LanguageManager::ResetInstance();
    MakeScene();
    FromGameContent("UIPanel/BattleUI/waveparent");
    const auto fixture = std::filesystem::path(ROOMFALL_SOURCE_DIR) / "tests/fixtures/ui/content";
    // The folder must exist before the copy, and copy_file without options fails when the target
    // is already there, so the content folder has to be free of this panel at the start of each
    // test.
    std::filesystem::create_directories(dir_ / "content/UIPanel/BattleUI");
    std::filesystem::copy_file(fixture / "UIPanel/BattleUI/BattleLevelUIPanel.json",
                               dir_ / "content/UIPanel/BattleUI/BattleLevelUIPanel.json");
    auto source = engine::Resources::Load<engine::ObjectTemplate>("UIPanel/BattleUI/BattleLevelUIPanel");
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null panel
    // or hud.
    ASSERT_TRUE(source);
    panel = engine::Instantiate(source);
    hud = panel->GetComponentInChildren<BattleLevelUICtrl>(true);
    ASSERT_NE(hud, nullptr);
    hud->Init();
    // The delayed skill choice opens only while the game is running, so the flag has to be on
    // before any level-up is sent.
    GameLogic::SetInGame(true);
  }
  void Send(const char* name, std::any body = {}) { hud->OnHandleNotification(Notification(name, std::move(body))); }
  // Reads and consumes: the proxy is removed after the check, so a later true means that another
  // choice has opened since the last call.
  bool ChoiceProxy() {
    bool has = Facade::Instance()->HasProxy("ChooseSkillProxy");
    Facade::Instance()->RemoveProxy("ChooseSkillProxy");
    return has;
  }
  engine::Ref<engine::GameObject> panel;
  BattleLevelUICtrl* hud = nullptr;
};

TEST_F(BattleHUDTest, LevelUpsQueueTheirChoicesOneAfterAnother) {
  hud->Open();
  for (int i = 0; i < 3; ++i) Send("BATTLE_LEVEL_UP");
  EXPECT_EQ(hud->levelupCount, 3);
  Steps(40, 0.02f);  // the 0.8 s delay
  EXPECT_TRUE(ChoiceProxy());
  // Closes 1 and 2 open the second and third queued choices. Close 3 finds the queue empty, and
  // close 4 is one too many, which must neither open a choice nor take the count below 0. The 50
  // frames are 1 s, longer than the 0.8 s delay.
  for (int closes = 1; closes <= 4; ++closes) {
    Send("BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE");
    Steps(50, 0.02f);
    EXPECT_EQ(ChoiceProxy(), closes <= 2) << closes;
  }
  EXPECT_EQ(hud->levelupCount, 0);
}

TEST_F(BattleHUDTest, NoChoiceOpensWhenTheBattleEndedDuringTheDelay) {
  hud->Open();
  Send("BATTLE_LEVEL_UP");
  // The flag drops after the level-up is queued but before its 0.8 s are over, so it has to be
  // looked at when the delay ends, not only when the notification arrives.
  GameLogic::SetInGame(false);
  Steps(50, 0.02f);
  EXPECT_FALSE(ChoiceProxy());
}

TEST_F(BattleHUDTest, TheGoldLabelTruncatesTheRunsGold) {
  // 12.9 tells truncation from rounding, which would show 13.
  GameLogic::BattleData().AddGold(12.9f);
  Send("BATTLE_GET_GOLD");
  EXPECT_EQ(hud->mGoldCtrl->Text_Gold->text(), "12");
}

TEST_F(BattleHUDTest, TheBossBarsFrontHalvesAtOnceAndTheTrailFollowsAfterAPause) {
  hud->mHPCtrl->Show(true);
  const float full = static_cast<float>(hud->mHPCtrl->BossHPWidth);
  hud->mHPCtrl->UpdateBossHP(0.5f);
  EXPECT_FLOAT_EQ(hud->mHPCtrl->BossHP_FG->sizeDelta().x, full / 2);
  EXPECT_FLOAT_EQ(hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x, full);
  Steps(9, 0.02f);  // 0.18 s: the trail waits
  EXPECT_FLOAT_EQ(hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x, full);
  // With these five frames 0.28 s have passed, so the pause is over and the trail has begun to
  // move.
  Steps(5, 0.02f);
  const float moved = full - hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x;
  EXPECT_GT(moved, 0);
  // The bound is 5.6 units, the travel of four of the five frames; 0.01 allows for float rounding.
  EXPECT_LE(moved, 70 * 0.02f * 4 + 0.01f);  // 70 units a second
  // 600 frames are 12 s, enough for 840 units at that speed, so the trail has time to reach the
  // front bar and must stop there.
  Steps(600, 0.02f);
  EXPECT_FLOAT_EQ(hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x, full / 2);
  EXPECT_EQ(hud->mHPCtrl->BossHP_FGReduce->sizeDelta().x, full / 2);
  hud->mHPCtrl->UpdateBossHP(0);
  EXPECT_FALSE(hud->mHPCtrl->IsShow());
}

TEST_F(BattleHUDTest, AWaveCountsDownItsSecondsAndAdvancesOnceTheyAreOver) {
  // An update that hides the panel still leaves a wave controller behind; only its child object is
  // inactive.
  auto hidden = std::make_shared<BattleLevelWaveData>();
  hidden->showui = false;
  Send("BattleUI_level_wave_update", hidden);
  ASSERT_NE(hud->mLevelWaveCtrl, nullptr);
  EXPECT_FALSE(hud->mLevelWaveCtrl->child->activeSelf());

  // The test keeps a pointer to the data it sends, because the countdown advances currentwave and
  // clears showui in this same object. The body must hold this exact shared_ptr type, since
  // std::any matches types exactly.
  auto wave = std::make_shared<BattleLevelWaveData>();
  wave->showui = true;
  wave->currentwave = 1;
  wave->maxwave = 2;
  wave->lasttime = 10;
  Send("BattleUI_level_wave_update", wave);
  EXPECT_TRUE(hud->mLevelWaveCtrl->child->activeSelf());
  Steps(5 * 50, 0.02f);  // 5 s
  EXPECT_EQ(wave->currentwave, 1);
  Steps(6 * 50 + 5, 0.02f);  // past 11 s
  EXPECT_EQ(wave->currentwave, 2);
  EXPECT_FALSE(wave->showui);  // the last wave: the panel hides
  EXPECT_FALSE(hud->mLevelWaveCtrl->child->activeSelf());
}

TEST_F(BattleHUDTest, TheWavePanelReadsTheWaveOfTheWavesAndTheSecondsInTheLanguageShown) {
  LanguageManager::Instance().SetLanguage(LanguageManager::English);
  auto wave = std::make_shared<BattleLevelWaveData>();
  wave->showui = true;
  wave->currentwave = 2;
  wave->maxwave = 12;
  wave->lasttime = 10;
  Send("BattleUI_level_wave_update", wave);
  ASSERT_NE(hud->mLevelWaveCtrl, nullptr);
  engine::Text* text = hud->mLevelWaveCtrl->Text_Wave;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Wave:2/12     Next wave:10s");
  // 7.5 s are left at this point and the label reads 8: it changes by whole seconds, not by
  // frames.
  Steps(125, 0.02f);  // 2.5 s
  EXPECT_EQ(text->text(), "Wave:2/12     Next wave:8s");
  // Another language shows from the next second on; the content's countdown
  // has no Russian text.
  LanguageManager::Instance().SetLanguage(LanguageManager::Russian);
  Steps(50, 0.02f);
  EXPECT_EQ(text->text(), "Wave:2/12     Next wave:");
}

TEST_F(BattleHUDTest, TheLevelLabelReadsTopLevelAtTheHerosMaximum) {
  engine::Ref<engine::GameObject> heroObject = engine::GameObject::Create("hero");
  auto* hero = heroObject->AddComponent<EntityHero>();
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->MaxLevel = 20;
  // The label compares the level with the maximum of the run's hero, so the hero is registered
  // before SetLevel: 7 is below 20 and shows its number, 20 shows the top-level text.
  roomfall::test::SetRunHero(heroObject.Get());
  hud->mExpCtrl->SetLevel(7);
  EXPECT_EQ(hud->mExpCtrl->Text_Level->text(), "等级.7");
  hud->mExpCtrl->SetLevel(20);
  EXPECT_EQ(hud->mExpCtrl->Text_Level->text(), "满级");
}

TEST_F(BattleHUDTest, TheLevelBarFollowsItsModelThroughALevelUpAndAnnouncesIt) {
  Facade::Instance();
  BattleExpCtrl* bar = hud->mExpCtrl;
  ASSERT_NE(bar, nullptr);
  const float full = static_cast<float>(bar->ExpWidth);
  ProgressAniManager model;
  model.Init(1, 0, {{1, 70}, {2, 100}, {3, 130}});
  bar->ExpUP(model);
  std::vector<ProgressAniManager::TransferData> steps;
  // ExpUP has installed the bar's own drawing callback by now. It is saved and called from the
  // recording one, so the bar still moves while the steps are collected; taking it before ExpUP
  // would leave the bar undrawn.
  auto draw = model.updatecallback;
  model.SetUpdate([&](const ProgressAniManager::TransferData& step) {
    steps.push_back(step);
    draw(step);
  });
  // 35 of 70: half a bar, no level-up.
  model.Play(35);
  Steps(10, 0.02f);
  EXPECT_GT(bar->Exp_FG->sizeDelta().x, 0);
  EXPECT_LT(bar->Exp_FG->sizeDelta().x, full / 2);
  Steps(40, 0.02f);
  EXPECT_NEAR(bar->Exp_FG->sizeDelta().x, full / 2, 0.5f);
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(steps.back().isend);
  // 35 more and 10: the bar fills, one level-up step at level 2, then the
  // new level's bar from its start to 10 of 100.
  steps.clear();
  // Notifications gathered so far are dropped, so the count at the end covers this level-up alone.
  scripts.clear();
  // 35 + 45 = 80 experience: 70 fill level 1 and 10 remain of the 100 level 2 needs, hence a bar
  // at a tenth of its width.
  model.Play(45);
  Steps(60, 0.02f);
  int levelUps = 0;
  for (const auto& step : steps)
    if (step.islevelup) {
      ++levelUps;
      EXPECT_EQ(step.currentlevel, 2);
    }
  EXPECT_EQ(levelUps, 1);
  EXPECT_TRUE(steps.back().isend);
  EXPECT_EQ(steps.back().currentlevel, 2);
  EXPECT_NEAR(bar->Exp_FG->sizeDelta().x, full * 0.1f, 0.5f);
  EXPECT_EQ(bar->Text_Level->text(), "等级.2");
  // At rest the bar stands where it was placed; the level-up was announced.
  EXPECT_EQ(bar->rectTransform->anchoredPosition().x, 0);
  const auto announced =
      std::count_if(scripts.begin(), scripts.end(), [](const Notification& n) { return n.Name == "BATTLE_LEVEL_UP"; });
  EXPECT_EQ(announced, 1);
}

}  // namespace
