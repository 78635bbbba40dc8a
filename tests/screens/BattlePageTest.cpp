// The battle page's widgets and the windows it opens, on the game's panels
// and tables: the chapter chest's badge, the account level's gain with its
// level-up windows and rewards, the chapter strip and the chapter list.
#include <algorithm>
#include <cmath>

#include "../ui/UiFixture.h"
#include "battle/BattleModuleData.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/mail/MailData.h"
#include "save/net/NetManager.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/stages/Stage.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/LayerBoxUICtrl.h"
#include "screens/hub/LevelUpUICtrl.h"
#include "screens/hub/MailInfoUICtrl.h"
#include "screens/hub/MailOneCtrl.h"
#include "screens/hub/MailUICtrl.h"
#include "screens/hub/MainChapterCtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIBattleLayerCtrl.h"
#include "screens/hub/MainUIBattleLevelCtrl.h"
#include "screens/hub/MainUIBattlePageCtrl.h"
#include "screens/hub/MainUIGoldAddCtrl.h"
#include "screens/hub/MainUIPages.h"
#include "screens/hub/StageListUICtrl.h"
#include "screens/hub/UnlockStageUICtrl.h"
#include "stage_tables/ChapterList.h"
#include "stage_tables/StageTables.h"
#include "tables/Box_ChapterBoxModel.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/CurveQueries.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

using W = WindowID;
const std::filesystem::path kBattlePageTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class BattlePageTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kBattlePageTestContent);
    TableTool::TableSource::SetContentRoot(kBattlePageTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MainModuleMediator::ResetShared();
    HubRunReward::Reset();
    MailData::Reset();
    LocalSave::Instance().InitData();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    Zek::Net::NetManager::confirmSender = nullptr;
    WindowUI::CloseAllWindows();
    MainModuleMediator::ResetShared();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  MainUIBattlePageCtrl* Page() {
    WindowUI::ShowWindow(W::WindowID_Main);
    auto* page = dynamic_cast<MainUIPageBase*>(MainModuleMediator::mPageDatas()[2]->PageCtrl.get());
    return page != nullptr ? dynamic_cast<MainUIBattlePageCtrl*>(page->Ctrl()) : nullptr;
  }
  static LocalSave& Save() { return LocalSave::Instance(); }
  // The chapter chest window, open; each take is answered with `confirm`
  // (a confirmed reply or a failed one) and counted.
  LayerBoxUICtrl* OpenChests() {
    Zek::Net::NetManager::confirmSender = [this](std::shared_ptr<GameProtocol::CProtocolBase> request,
                                                 Zek::Net::NetManager::Callback reply) {
      takes.push_back(std::dynamic_pointer_cast<GameProtocol::CReqItemPacket>(request));
      Zek::Net::NetResponse r;
      if (confirm) r.error = std::make_shared<GameProtocol::CCommonRespMsg>();
      reply(r);
    };
    // As the player opens it: a click on the battle page's chest.
    MainUIBattlePageCtrl* page = Page();
    if (page == nullptr || page->mLayerCtrl == nullptr || page->mLayerCtrl->Button_Layer == nullptr) return nullptr;
    page->mLayerCtrl->Button_Layer->onClick();
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("LayerBoxMediator"));
    return m ? dynamic_cast<LayerBoxUICtrl*>(m->ctrl()) : nullptr;
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  template <class Ctrl>
  static Ctrl* WindowCtrl(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<Ctrl*>(m->ctrl()) : nullptr;
  }
  static GameProtocol::CMailInfo Mail(uint32_t id, uint16_t type, uint64_t time, uint16_t coins = 0,
                                      uint16_t diamonds = 0) {
    GameProtocol::CMailInfo mail;
    mail.m_nMailID = id;
    mail.m_nMailType = type;
    mail.m_i64PubTime = time;
    mail.m_nCoins = coins;
    mail.m_nDiamond = diamonds;
    mail.m_strTitle = "Mail " + std::to_string(id);
    mail.m_strContent = "The halls keep their word.";
    return mail;
  }
  // The mail list, open as the player opens it: the battle page's mail
  // button (the scripts wire it to window 45).
  MailUICtrl* OpenMail() {
    WindowUI::ShowWindow(W::WindowID_Mail);
    return WindowCtrl<MailUICtrl>("MailMediator");
  }
  void ConfirmTakes() {
    Zek::Net::NetManager::confirmSender = [this](std::shared_ptr<GameProtocol::CProtocolBase> request,
                                                 Zek::Net::NetManager::Callback reply) {
      takes.push_back(std::dynamic_pointer_cast<GameProtocol::CReqItemPacket>(request));
      Zek::Net::NetResponse r;
      if (confirm) r.error = std::make_shared<GameProtocol::CCommonRespMsg>();
      reply(r);
    };
  }
  std::vector<std::string> reports;
  std::vector<std::shared_ptr<GameProtocol::CReqItemPacket>> takes;
  bool confirm = true;
};

TEST_F(BattlePageTest, TheChestBadgeCountsTheReachedChestsNotYetTaken) {
  // The chests of the table stand at 5, 10 and 15 levels reached.
  MainUIBattlePageCtrl* page = Page();
  ASSERT_NE(page, nullptr);
  MainUIBattleLayerCtrl* chest = page->mLayerCtrl;
  ASSERT_NE(chest, nullptr);
  struct Case {
    int32_t reached, taken, badge;
  };
  for (Case c : {Case{12, 1, 1}, Case{15, 1, 2}, Case{3, 1, 0}, Case{10, 0, 2}, Case{4, 0, 0}, Case{15, 3, 0}}) {
    Save().mStage->BoxLayerID = c.taken;
    chest->SetLayer(c.reached, 10);
    EXPECT_EQ(chest->mRedCtrl->value(), c.badge) << c.reached << "/" << c.taken;
    EXPECT_EQ(chest->mRedCtrl->shown(), c.badge > 0);
    EXPECT_EQ(chest->Turning(), c.badge > 0);
  }
  // No further chest: the count text is hidden.
  chest->SetLayer(20, INT32_MAX);
  EXPECT_FALSE(chest->Text_StageCount->gameObject()->activeSelf());
  chest->SetLayer(3, 5);
  EXPECT_TRUE(chest->Text_StageCount->gameObject()->activeSelf());
  EXPECT_EQ(chest->Text_StageCount->text(), "Next chest: 1-5");
}

TEST_F(BattlePageTest, AGainSavesTheLevelAndGrantsEachPassedLevelsRewardsOnceWithOrWithoutAnimation) {
  // Level 1 needs 100, level 2 needs 400; reaching level 2 gives 100 gold
  // and 2 diamonds.
  for (bool animate : {false, true}) {
    SCOPED_TRACE(animate);
    Save().SetLevel(1);
    Save().SetExp(40);
    const int64_t gold = Save().GetGold(), diamonds = Save().GetDiamond();
    MainUIBattlePageCtrl* page = Page();
    ASSERT_NE(page, nullptr);
    MainUIBattleLevelCtrl* level = page->mLevelCtrl;
    level->UpdateLevel();
    const float seconds = level->AddExpAnimation(150, animate);
    EXPECT_FLOAT_EQ(seconds, 0.6f + 90.0f / 400);
    EXPECT_EQ(Save().GetLevel(), 2);
    EXPECT_EQ(Save().GetExp(), 90);
    EXPECT_EQ(Save().GetGold(), gold + 100);
    EXPECT_EQ(Save().GetDiamond(), diamonds + 2);
    ASSERT_EQ(level->LastSteps().size(), 2u);
    EXPECT_FLOAT_EQ(level->LastSteps()[0].from, 0.4f);
    EXPECT_EQ(level->LastSteps()[0].levelTo, 2);
    EXPECT_FLOAT_EQ(level->LastSteps()[1].to, 90.0f / 400);
    if (animate) {
      Steps(45);  // 0.6 s of the bar, then the window for level 2
      ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_LevelUp));
      auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("LevelUpMediator"));
      auto* window = m ? dynamic_cast<LevelUpUICtrl*>(m->ctrl()) : nullptr;
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->Text_Level->text(), "2");
      // One shown line per currency reward, as granted.
      EXPECT_EQ(window->mRewards.size(), 2u);
      EXPECT_TRUE(GameLogic::Paused());
      // Closing the window lets the bar go on into level 2.
      window->mCloseCtrl->OnClose();
      EXPECT_FALSE(GameLogic::Paused());
      Steps(30);
      EXPECT_FALSE(level->Playing());
      EXPECT_EQ(level->Text_Level->text(), "2");
      EXPECT_NEAR(level->Value(), 90.0f / 400, 1e-4);
    } else {
      EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_LevelUp));
    }
    // Nothing is granted again later.
    Steps(60);
    EXPECT_EQ(Save().GetGold(), gold + 100);
    WindowUI::CloseWindow(W::WindowID_Main);
  }
}

TEST_F(BattlePageTest, AGainEndingOnALevelBoundaryPassesItAndTheTopLevelIgnoresGains) {
  MainUIBattlePageCtrl* page = Page();
  ASSERT_NE(page, nullptr);
  MainUIBattleLevelCtrl* level = page->mLevelCtrl;
  Save().SetLevel(1);
  Save().SetExp(40);
  level->AddExpAnimation(60, false);
  EXPECT_EQ(Save().GetLevel(), 2);
  EXPECT_EQ(Save().GetExp(), 0);
  // Several levels at once: one step per level, then the rest.
  Save().SetLevel(1);
  Save().SetExp(0);
  level->AddExpAnimation(100 + 400 + 50, false);
  EXPECT_EQ(Save().GetLevel(), 3);
  EXPECT_EQ(Save().GetExp(), 50);
  EXPECT_EQ(level->LastSteps().size(), 3u);
  // At the top level nothing changes.
  const int32_t top = TableTool::CurveQueries::GetMaxLevel();
  Save().SetLevel(top);
  Save().SetExp(7);
  EXPECT_EQ(level->AddExpAnimation(500, false), 0);
  EXPECT_EQ(Save().GetLevel(), top);
  EXPECT_EQ(Save().GetExp(), 7);
}

TEST_F(BattlePageTest, TheRunsEndIsNotedOnceAndShownByTheNextBattlePage) {
  Save().SetLevel(1);
  Save().SetExp(0);
  HubRunReward::NoteRunEnd(250, 30);
  HubRunReward::NoteRunEnd(250, 30);
  // Saved at the note, once.
  EXPECT_EQ(Save().GetExp(), 30);
  MainUIBattlePageCtrl* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Text_LastRun->text(), "Last run: +250 gold, +30 experience");
  EXPECT_EQ(page->mGoldAddCtrl->text->text(), "+250");
  Steps(60);
  EXPECT_NEAR(page->mLevelCtrl->Value(), 0.3f, 1e-4);
  // A later show has nothing new to play, and the save is as it was.
  WindowUI::CloseWindow(W::WindowID_Main);
  Page();
  EXPECT_EQ(Save().GetExp(), 30);
}

TEST_F(BattlePageTest, TheGoldLabelRestartsOnANewAmountAndOnlyTheLastEndIsReported) {
  MainUIBattlePageCtrl* page = Page();
  ASSERT_NE(page, nullptr);
  MainUIGoldAddCtrl* label = page->mGoldAddCtrl;
  int finished = 0;
  label->OnFinish = [&finished](MainUIGoldAddCtrl*) { ++finished; };
  label->SetGold(250);
  EXPECT_EQ(label->text->text(), "+250");
  Steps(30);
  label->SetGold(40);
  EXPECT_FLOAT_EQ(label->mCanvasGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(label->child->transform()->localPosition().y, 0);
  Steps(45);
  EXPECT_EQ(finished, 0);
  Steps(20);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->text->text(), "+40");
}

TEST_F(BattlePageTest, TheStripOffersTheReachedChaptersAndASavePastTheLastIsReportedOnce) {
  // A first-time player: one chapter, no arrows.
  MainUIBattlePageCtrl* page = Page();
  ASSERT_NE(page, nullptr);
  MainChapterCtrl* strip = page->mChapterCtrl;
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->mList.size(), 1u);
  EXPECT_EQ(strip->currentstage, 1);
  EXPECT_FALSE(strip->Button_Left->gameObject()->activeSelf());
  EXPECT_FALSE(strip->Button_Right->gameObject()->activeSelf());
  EXPECT_NE(strip->mList[0]->stageitem.Get(), nullptr);
  // A save that names a chapter past the table's last: the chapters there
  // are, one report however often the strip fills.
  Save().mStage->CurrentStage = 40;
  strip->Init();
  strip->Init();
  const int32_t last = TableTool::StageTables::Instance().Chapters().GetMaxChapter();
  ASSERT_LT(last, 40);
  EXPECT_EQ(strip->mList.size(), static_cast<size_t>(last));
  int past = 0;
  for (const auto& r : reports) past += r.rfind("MainChapterCtrl: reached chapter 40", 0) == 0;
  EXPECT_EQ(past, 1);
}

TEST_F(BattlePageTest, TheChapterListShowsTenChaptersAndAComingSoonCardWithLocksPastTheReachedOne) {
  ASSERT_NE(Page(), nullptr);
  WindowUI::ShowWindow(W::WindowID_StageList);
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("StageListMediator"));
  auto* list = m ? dynamic_cast<StageListUICtrl*>(m->ctrl()) : nullptr;
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->mScrollInt, nullptr);
  ASSERT_EQ(list->Cards().size(), 11u);
  // Only the chapters near the centre have a card; the centre one is the
  // largest.
  ASSERT_NE(list->Cards()[0], nullptr);
  EXPECT_FALSE(list->Cards()[0]->bCommingSoon);
  EXPECT_NEAR(list->Cards()[0]->transform()->localScale().x, 1.75f, 1e-4);
  EXPECT_EQ(list->Cards()[3], nullptr);
  list->mScrollInt->GotoInt(10, false);
  ASSERT_NE(list->Cards()[10], nullptr);
  EXPECT_TRUE(list->Cards()[10]->bCommingSoon);
  EXPECT_EQ(list->Cards()[0], nullptr);
  list->mScrollInt->GotoInt(0, false);
  // Starts on the chosen chapter, which can be chosen.
  EXPECT_EQ(list->mCurrentStage, 1);
  EXPECT_TRUE(list->Button_Change->gameObject()->activeSelf());
  EXPECT_EQ(list->Text_Title->text(), "1.The Outer Halls");
  // A chapter not reached shows the goal of the one before it.
  list->OnScrollEnd(6);
  EXPECT_FALSE(list->Button_Change->gameObject()->activeSelf());
  EXPECT_TRUE(list->lockparent->activeSelf());
  EXPECT_EQ(list->Text_Lock->text(), "Clear chapter 6 first");
  // The coming-soon card: its title, neither button nor lock.
  list->OnScrollEnd(10);
  EXPECT_FALSE(list->Button_Change->gameObject()->activeSelf());
  EXPECT_FALSE(list->lockparent->activeSelf());
  EXPECT_EQ(list->Text_Title->text(), "More chapters");
  // Choosing stores the chapter, tells the hub and closes the window.
  list->OnScrollEnd(0);
  list->Button_Change->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_StageList));
  EXPECT_EQ(GameLogic::BattleData().Level_CurrentStage(), 1);
}

}  // namespace

namespace {

UnlockStageUICtrl* OpenUnlock(int32_t chapter) {
  Facade::Instance()->RegisterProxy(std::make_shared<UnlockStageProxy>(UnlockStageProxy::Transfer{chapter}));
  WindowUI::ShowWindow(W::WindowID_UnlockStage);
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("UnlockStageMediator"));
  return m ? dynamic_cast<UnlockStageUICtrl*>(m->ctrl()) : nullptr;
}

TEST_F(BattlePageTest, TheUnlockRevealShowsItsPartsInTurnAndTheCloseButtonLast) {
  // A chapter that adds no skill (the content's skills come with chapters 1
  // and 2): title, art and text 0.3 s apart, the close button at 0.9 s, the
  // skill part never shown.
  ASSERT_EQ(UnlockStageSkillCtrl::GetUnlockSkillCount(3), 0);
  UnlockStageUICtrl* window = OpenUnlock(3);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Button_Close->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->titlecanvas->alpha(), 0);
  Steps(51);  // 0.85 s
  EXPECT_FALSE(window->Button_Close->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->titlecanvas->alpha(), 1);
  Steps(6);  // 0.95 s
  EXPECT_TRUE(window->Button_Close->gameObject()->activeSelf());
  EXPECT_TRUE(window->Text_Close->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->skillcanvas->alpha(), 0);
  WindowUI::CloseWindow(W::WindowID_UnlockStage);

  // Chapter 1 adds its skills: 4 steps of 0.3 s, one of 0.05 s per skill and
  // 0.5 s; the close button comes after the last, which stands five to a row.
  const int skills = UnlockStageSkillCtrl::GetUnlockSkillCount(1);
  ASSERT_GE(skills, 17);
  window = OpenUnlock(1);
  ASSERT_NE(window, nullptr);
  const int revealFrames = static_cast<int>(std::lround((1.7 + 0.05 * skills) * 60));
  Steps(revealFrames - 3);
  EXPECT_FALSE(window->Button_Close->gameObject()->activeSelf());
  EXPECT_EQ(window->mSkillCtrl->mIcons.size(), static_cast<size_t>(skills));
  Steps(6);
  EXPECT_TRUE(window->Button_Close->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(window->skillcanvas->alpha(), 1);
  const engine::Vector3 last = window->mSkillCtrl->mIcons.back()->transform()->localPosition();
  EXPECT_FLOAT_EQ(last.x, -290.0f + 145.0f * static_cast<float>((skills - 1) % 5));
  EXPECT_FLOAT_EQ(last.y, -145.0f * static_cast<float>((skills - 1) / 5));
  EXPECT_EQ(window->stageparent->transform()->childCount(), 1u);
  // Opening again shows the new opening's art only and none of the old icons.
  WindowUI::CloseWindow(W::WindowID_UnlockStage);
  window = OpenUnlock(2);
  EXPECT_EQ(window->stageparent->transform()->childCount(), 1u);
  EXPECT_TRUE(window->mSkillCtrl->mIcons.empty());
}

TEST_F(BattlePageTest, SkillIconsStandFiveToARowCentredOnTheFirstRow) {
  const std::vector<engine::Vector2> seven = {{-290, 0}, {-145, 0},    {0, 0},      {145, 0},
                                              {290, 0},  {-290, -145}, {-145, -145}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(UnlockStageSkillCtrl::IconPosition(7, i).x, seven[static_cast<size_t>(i)].x) << i;
    EXPECT_FLOAT_EQ(UnlockStageSkillCtrl::IconPosition(7, i).y, seven[static_cast<size_t>(i)].y) << i;
  }
  EXPECT_FLOAT_EQ(UnlockStageSkillCtrl::IconPosition(2, 0).x, -72.5f);
}

TEST_F(BattlePageTest, AnUnlockWindowWithoutItsInputIsReportedAndCloses) {
  Facade::Instance()->RemoveProxy(UnlockStageProxy::NAME);
  WindowUI::ShowWindow(W::WindowID_UnlockStage);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_UnlockStage));
  EXPECT_EQ(reports, (std::vector<std::string>{"UnlockStageUICtrl: OnOpen proxy is null."}));
}

TEST_F(BattlePageTest, TheChestWindowShowsTheNextChestItsTargetAndTakesItOnceWhenReached) {
  // The chests stand at 5, 10 and 15 levels; the first gives 500 gold, the
  // second 50 diamonds, the third a piece of equipment.
  Page();
  Save().mStage->MaxLevel = 3;
  Save().mStage->BoxLayerID = 0;
  LayerBoxUICtrl* window = OpenChests();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Boxes().size(), 3u);
  EXPECT_EQ(window->Boxes()[1]->Text_Count->text(), "10");
  // The strip is a carousel resting on the next chest.
  ASSERT_NE(window->mScrollInt, nullptr);
  EXPECT_EQ(window->mScrollInt->mCurrentIndex, 0);
  EXPECT_EQ(window->mChoose, window->Boxes()[0]);
  EXPECT_EQ(window->currentid, 1);
  EXPECT_EQ(window->Text_Condition->text(), "Next chest: 1-5");
  ASSERT_EQ(window->mRewards.size(), 1u);
  EXPECT_EQ(window->mRewards[0]->Text_Count->text(), "x500");
  EXPECT_FLOAT_EQ(window->mRewards[0]->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0);
  // Not reached yet: the target, no take button.
  EXPECT_TRUE(Shown(window->Text_Target));
  EXPECT_FALSE(Shown(window->Button_Get));
  EXPECT_FALSE(Shown(window->Text_Got));

  // Reached: the take gives the gold once, the next chest follows when the
  // flight lands, and the battle page's badge counts the rest.
  Save().mStage->MaxLevel = 12;
  window->UpdateReward();
  EXPECT_TRUE(Shown(window->Button_Get));
  const int64_t gold = Save().GetGold();
  window->Button_Get->onClick();
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_EQ(takes[0]->m_nPacketType, 4);
  EXPECT_EQ(takes[0]->m_nExtraInfo, 1);
  EXPECT_EQ(takes[0]->m_nCoinAmount, 500u);
  EXPECT_EQ(Save().GetGold(), gold + 500);
  EXPECT_EQ(Save().mStage->BoxLayerID, 1);
  EXPECT_FALSE(Shown(window->Button_Get));
  Steps(120);
  EXPECT_EQ(window->currentid, 2);
  ASSERT_EQ(window->mRewards.size(), 1u);
  EXPECT_EQ(window->mRewards[0]->Text_Count->text(), "x50");
  EXPECT_EQ(Save().GetGold(), gold + 500);
  EXPECT_EQ(Page()->mLayerCtrl->OpenCount(), 1);

  // A failed reply changes nothing.
  confirm = false;
  const int64_t diamonds = Save().GetDiamond();
  window->Button_Get->onClick();
  EXPECT_EQ(Save().GetDiamond(), diamonds);
  EXPECT_EQ(Save().mStage->BoxLayerID, 1);
  EXPECT_EQ(window->currentid, 2);
}

TEST_F(BattlePageTest, TheChestWindowGivesEquipmentIntoTheBagAndShowsWhenEveryChestIsTaken) {
  Page();
  Save().mStage->MaxLevel = 20;
  Save().mStage->BoxLayerID = 2;
  LayerBoxUICtrl* window = OpenChests();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->currentid, 3);
  const auto pieces = [] {
    const auto& list = Save().GetEquips()->list;
    return std::count_if(list.begin(), list.end(), [](const auto& e) { return e.EquipID == 141011; });
  };
  const auto before = pieces();
  window->Button_Get->onClick();
  ASSERT_EQ(takes.size(), 1u);
  ASSERT_EQ(takes[0]->arrayEquipItems.size(), 1u);
  // The equipment flies nothing: the window is refreshed at once.
  EXPECT_EQ(pieces(), before + 1);
  EXPECT_EQ(Save().mStage->BoxLayerID, 3);
  // Every chest taken: the last chest, no rewards, the "got" text, no
  // target and no take button; the page's widget hides its count text.
  EXPECT_EQ(window->currentid, 3);
  EXPECT_TRUE(window->mRewards.empty());
  EXPECT_TRUE(Shown(window->Text_Got));
  EXPECT_FALSE(Shown(window->Text_Target));
  EXPECT_FALSE(Shown(window->Button_Get));
  EXPECT_FALSE(Page()->mLayerCtrl->Text_StageCount->gameObject()->activeSelf());
  WindowUI::CloseWindow(W::WindowID_LayerBox);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_LayerBox));
}

TEST_F(BattlePageTest, ChestRewardsStandKeysFirstThenGoldAndAMissingChestHasNone) {
  using D = LayerBoxUICtrl::DropData;
  const auto line = [](int id, int count) {
    D d;
    d.id = id;
    d.count = count;
    return d;
  };
  const std::vector<D> sorted = LayerBoxUICtrl::SortRewards({line(2, 5), line(1, 100), line(21, 1), line(3, 2)});
  std::vector<int> ids;
  for (const D& d : sorted) ids.push_back(d.id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 21}));
  EXPECT_TRUE(TableTool::LocalModelManager::Instance().Box_ChapterBox()->GetDrops(99).empty());
  EXPECT_EQ(reports, (std::vector<std::string>{"Box_ChapterBoxModel: GetDrops id[99] is invalid."}));
}

}  // namespace

namespace {

TEST_F(BattlePageTest, TheMailListShowsTheHeldMailNewestFirstAndEachMailIsReadAndTakenOnce) {
  // Without its input the mail's window says so and closes.
  WindowUI::ShowWindow(W::WindowID_MailInfo);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "MailInfoUICtrl: OnOpen proxy is null."), 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_MailInfo));

  // No server answers: the list holds nothing and says so.
  MailUICtrl* list = OpenMail();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->mList.empty());
  EXPECT_TRUE(Shown(list->Text_Empty));
  WindowUI::CloseWindow(W::WindowID_Mail);

  // A normal mail, a reward mail and one of an unknown kind: the kind
  // unknown is left out, the newest comes first, and the hub's mail button
  // counts the two unread.
  MailData::Instance().Receive({Mail(1, 1, 100), Mail(2, 2, 300, 50, 3), Mail(3, 4, 200)});
  MainUIBattlePageCtrl* page = Page();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->mMailRed, nullptr);
  EXPECT_EQ(page->mMailRed->value(), 2);
  list = OpenMail();
  ASSERT_EQ(list->mList.size(), 2u);
  EXPECT_EQ(list->mList[0].m_nMailID, 2u);
  EXPECT_FALSE(Shown(list->Text_Empty));
  MailOneCtrl* row = list->mInfinity->Rows()[0];
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Text_Name->text(), "Mail 2");
  EXPECT_TRUE(row->m_RedCtrl->shown());

  // Opening the reward mail reads it; its gold and diamonds still wait.
  row->Button_Open->onClick();
  auto* info = WindowCtrl<MailInfoUICtrl>("MailInfoMediator");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Text_Title->text(), "Mail 2");
  EXPECT_EQ(info->Text_Rewards->text(), "Gold 50, diamonds 3");
  EXPECT_TRUE(Shown(info->Button_Get));
  EXPECT_FALSE(Shown(info->Text_Got));
  EXPECT_TRUE(MailData::Instance().Find(2)->IsReaded);
  EXPECT_TRUE(row->m_RedCtrl->shown());
  EXPECT_EQ(page->mMailRed->value(), 2);

  // A refused take changes nothing; a confirmed one gives the gold and the
  // diamonds once and the mark goes.
  ConfirmTakes();
  confirm = false;
  const int64_t gold = Save().GetGold();
  const int64_t diamonds = Save().GetDiamond();
  info->Button_Get->onClick();
  EXPECT_EQ(Save().GetGold(), gold);
  EXPECT_TRUE(Shown(info->Button_Get));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_RewardShow));
  confirm = true;
  info->Button_Get->onClick();
  // What was taken is revealed item by item.
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_RewardShow));
  WindowUI::CloseWindow(W::WindowID_RewardShow);
  ASSERT_EQ(takes.size(), 2u);
  EXPECT_EQ(takes[1]->m_nPacketType, 6);
  EXPECT_EQ(takes[1]->m_nExtraInfo, 2u);
  EXPECT_EQ(Save().GetGold(), gold + 50);
  EXPECT_EQ(Save().GetDiamond(), diamonds + 3);
  EXPECT_FALSE(Shown(info->Button_Get));
  EXPECT_TRUE(Shown(info->Text_Got));
  info->Button_Get->onClick();
  EXPECT_EQ(takes.size(), 2u);
  EXPECT_EQ(Save().GetGold(), gold + 50);
  EXPECT_EQ(page->mMailRed->value(), 1);
  WindowUI::CloseWindow(W::WindowID_MailInfo);
  row = list->mInfinity->Rows()[0];
  EXPECT_FALSE(row->m_RedCtrl->shown());
}

TEST_F(BattlePageTest, TheMailListKeepsItsRowsAndRefillsThemAsItScrolls) {
  std::vector<GameProtocol::CMailInfo> mails;
  for (uint32_t id = 1; id <= 60; ++id) mails.push_back(Mail(id, 1, 1000 + id));
  MailData::Instance().Receive(mails);
  // The same mail again adds nothing.
  EXPECT_EQ(MailData::Instance().Receive({Mail(5, 1, 1005)}), 0);
  MailUICtrl* list = OpenMail();
  ASSERT_NE(list, nullptr);
  MailInfinity* rows = list->mInfinity;
  ASSERT_NE(rows->infinity, nullptr);
  // Forty rows for sixty mails; the content is as long as the whole list.
  ASSERT_EQ(rows->Rows().size(), 40u);
  auto* content = rows->transform()->Find("Viewport/Content")->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 60 * 140);
  auto* view = rows->GetComponent<engine::ScrollRect>();
  ASSERT_NE(view, nullptr);
  struct Case {
    float scrolled;  // how far the content is moved up
    int first;
  };
  // Far down the first line stops at the last one (59), where the rows
  // past the end are hidden.
  for (Case c : {Case{0, 0}, Case{3 * 140 + 20, 3}, Case{25 * 140 + 70, 25}, Case{140 + 1, 1}, Case{0, 0}}) {
    view->SetVerticalNormalizedPosition(1 - c.scrolled / (60 * 140 - 500));
    Steps(1);
    EXPECT_EQ(rows->infinity->lastRowIndex, c.first) << c.scrolled;
    std::vector<int32_t> shown;
    for (MailOneCtrl* row : rows->Rows()) {
      shown.push_back(row->mIndex);
      // Each row shows its own mail, newest first, where it stands.
      EXPECT_EQ(row->Text_Name->text(), "Mail " + std::to_string(60 - row->mIndex)) << c.scrolled;
      EXPECT_FLOAT_EQ(row->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                      -static_cast<float>(row->mIndex) * 140)
          << c.scrolled;
    }
    const int32_t last = std::min(60, c.first + 40);
    ASSERT_EQ(static_cast<int32_t>(shown.size()), last - c.first) << c.scrolled;
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], c.first + static_cast<int32_t>(i)) << c.scrolled;
  }
}

}  // namespace

namespace {

TEST_F(BattlePageTest, AChapterReachedSinceTheHubLastAskedIsNamedOnce) {
  struct Case {
    int32_t reached;
    int32_t named;
  };
  // The first question only notes where the player stands.
  for (Case c : {Case{2, 0}, Case{2, 0}, Case{3, 3}, Case{3, 0}, Case{2, 0}, Case{5, 5}}) {
    Save().mStage->CurrentStage = c.reached;
    EXPECT_EQ(HubRunReward::TakeUnlockedChapter(), c.named) << c.reached;
  }
}

}  // namespace
