// The hub against the game's own panels: the first show on the battle page,
// page changes with their clips, the tab widths and the marker, badges of
// locked tabs, notifications and queries handed to the pages, and the
// subscriptions a show leaves behind.
#include "../ui/UiFixture.h"
#include "battle/links/ScreenLink.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "screens/hub/MailOneCtrl.h"
#include "screens/hub/MainDownCtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "screens/hub/ScrollRectBase.h"
#include "services/ApplicationEvent.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

using W = WindowID;
const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class HubTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kContent);
    TableTool::TableSource::SetContentRoot(kContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MainModuleMediator::ResetShared();
    LocalSave::Instance().InitData();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    WindowUI::CloseAllWindows();
    MainModuleMediator::ResetShared();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  MainModuleMediator* Show() {
    WindowUI::ShowWindow(W::WindowID_Main);
    return dynamic_cast<MainModuleMediator*>(Facade::Instance()->RetrieveMediator("MainModuleMediator").get());
  }
  static float TabWidth(int i) {
    return MainModuleMediator::mPageDatas()[static_cast<size_t>(i)]->buttonrect->sizeDelta().x;
  }
  std::vector<std::string> reports;
};

TEST_F(HubTest, TheFirstShowOpensTheBattlePageWithEveryTabsInitialClip) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->CurrentPage(), 2);
  EXPECT_EQ(MainModuleMediator::ClipLog(),
            (std::vector<std::string>{"Button_Init0", "Button_Init1", "Button_Init2", "Button_Init3", "Button_Init4"}));
  EXPECT_EQ(TabWidth(2), 240);
  ASSERT_NE(MainModuleMediator::mScrollRect(), nullptr);
  EXPECT_EQ(MainModuleMediator::mScrollRect()->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(MainModuleMediator::mScrollRect()->Normalized(), 0.5f);
  // Only the battle page's panel is loaded.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MainModuleMediator::mPageDatas()[static_cast<size_t>(i)]->bInit, i == 2) << i;
  auto* battle = dynamic_cast<MainUIPageBase*>(MainModuleMediator::mPageDatas()[2]->PageCtrl.get());
  ASSERT_NE(battle, nullptr);
  EXPECT_NE(battle->Ctrl(), nullptr);
}

TEST_F(HubTest, ChangingPageClosesEveryPagePassedAndOpensTheNewOneWithItsClips) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  hub->TouchPage(4);
  MainModuleMediator::ClipLog().clear();
  hub->TouchPage(0);
  EXPECT_EQ(MainModuleMediator::ClipLog(),
            (std::vector<std::string>{"Button_LeftOut4", "Button_LeftOutMove3", "Button_LeftOutMove2",
                                      "Button_LeftOutMove1", "Button_LeftIn0"}));
  EXPECT_EQ(TabWidth(0), 240);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(TabWidth(i), 120) << i;

  // The pager's drag lands on the same change as the tab.
  MainModuleMediator::ClipLog().clear();
  hub->TouchPage(2);
  MainModuleMediator::ClipLog().clear();
  hub->EndDragItem(3);
  EXPECT_EQ(MainModuleMediator::ClipLog(), (std::vector<std::string>{"Button_RightOut2", "Button_RightIn3"}));

  // The current tab's tap changes nothing.
  MainModuleMediator::ClipLog().clear();
  MainModuleMediator::mPageDatas()[3]->buttonctrl->onClick();
  EXPECT_TRUE(MainModuleMediator::ClipLog().empty());
  EXPECT_EQ(hub->CurrentPage(), 3);
}

TEST_F(HubTest, GoingToTheShopActsOnlyAwayFromTheShop) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  MainModuleMediator::ClipLog().clear();
  Facade::Instance()->SendNotification("MainUI_GotoShop");
  EXPECT_EQ(hub->CurrentPage(), 0);
  EXPECT_EQ(MainModuleMediator::ClipLog(),
            (std::vector<std::string>{"Button_LeftOut2", "Button_LeftOutMove1", "Button_LeftIn0"}));
  MainModuleMediator::ClipLog().clear();
  Facade::Instance()->SendNotification("MainUI_GotoShop");
  EXPECT_TRUE(MainModuleMediator::ClipLog().empty());
}

TEST_F(HubTest, TheMarkerFollowsThePagersPosition) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  for (auto [x, marker] : std::vector<std::pair<float, float>>{{0, -240}, {0.5f, 0}, {1, 240}, {0.25f, -120}}) {
    hub->OnValueChanged(x, 0);
    EXPECT_FLOAT_EQ(MainModuleMediator::mButtonFront()->anchoredPosition().x, marker) << x;
  }
}

TEST_F(HubTest, ABadgeOfALockedTabShowsNothingAndTheEquipmentBadgeWaitsForItsTutorial) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  MainDownCtrl* bar = MainModuleMediator::mDownCtrl();
  ASSERT_NE(bar, nullptr);
  bar->UpdateLock(0, true);
  bar->SetRedCount(0, 3);
  EXPECT_EQ(bar->mReds[0]->value(), 0);
  EXPECT_FALSE(bar->mReds[0]->shown());
  bar->UpdateLock(0, false);
  bar->SetRedCount(0, 3);
  EXPECT_EQ(bar->mReds[0]->value(), 3);

  // Before the equipment tutorial has started the badge shows nothing.
  ScreenLink::Get().EquipGuideProcess = [] { return 0; };
  hub->UpdateEquipRedCount();
  EXPECT_FALSE(bar->mReds[1]->shown());
  // Every page update opens all tabs again.
  bar->UpdateLock(4, true);
  hub->update_page();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(bar->GetLock(i)) << i;
}

TEST_F(HubTest, TenShowsLeaveOneSubscriptionPerEventWhileOpenAndNoneWhenClosed) {
  const size_t gold = LocalSave::GoldUpdateEvent().size();
  const size_t card = LocalSave::CardUpdateEvent().size();
  const size_t only = ApplicationEvent::OnOnlyMain.size();
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(LocalSave::GoldUpdateEvent().size(), gold + 1);
    EXPECT_EQ(LocalSave::CardUpdateEvent().size(), card + 1);
    EXPECT_EQ(ApplicationEvent::OnOnlyMain.size(), only + 1);
    WindowUI::CloseWindow(W::WindowID_Main);
    EXPECT_EQ(LocalSave::GoldUpdateEvent().size(), gold);
    EXPECT_EQ(LocalSave::CardUpdateEvent().size(), card);
    EXPECT_EQ(ApplicationEvent::OnOnlyMain.size(), only);
  }
  // Every show starts on the battle page, whatever page it closed on.
  MainModuleMediator* hub = Show();
  hub->TouchPage(4);
  WindowUI::CloseWindow(W::WindowID_Main);
  EXPECT_EQ(Show()->CurrentPage(), 2);
}

}  // namespace

namespace {

// A mail row with its parts, as the list's row template holds them.
MailOneCtrl* MailRow() {
  engine::Ref<engine::GameObject> row = engine::GameObject::Create("MailOne");
  row->AddComponent<engine::RectTransform>();
  for (const char* name : {"Text_Name", "Text_Info", "Text_Time", "Text_New"})
    engine::GameObject::Create(name, row->transform())->AddComponent<engine::Text>();
  engine::Ref<engine::GameObject> red = engine::GameObject::Create("RedNode", row->transform());
  engine::GameObject::Create("child", red->transform())->AddComponent<engine::RectTransform>();
  red->AddComponent<RedNodeCtrl>();
  return row->AddComponent<MailOneCtrl>();
}

TEST_F(HubTest, AMailRowIsMarkedWhileUnreadOrWhileItsGoldOrDiamondsWaitToBeTaken) {
  using Mail = GameProtocol::CMailInfo;
  struct Case {
    uint16_t type;
    uint16_t coins, diamonds;
    bool read, got, marked;
  };
  for (Case c :
       {Case{1, 0, 0, false, false, true}, Case{1, 0, 0, true, false, false}, Case{1, 50, 0, true, false, false},
        Case{2, 50, 0, true, false, true}, Case{2, 0, 3, true, false, true}, Case{2, 50, 3, true, true, false},
        Case{2, 0, 0, true, false, false}, Case{2, 50, 0, false, true, true}}) {
    Mail mail;
    mail.m_nMailType = c.type;
    mail.m_nCoins = c.coins;
    mail.m_nDiamond = c.diamonds;
    mail.IsReaded = c.read;
    mail.IsGot = c.got;
    mail.m_strTitle = "Welcome";
    mail.m_strContent = "Thank you for playing through the outer halls";
    MailOneCtrl* row = MailRow();
    row->Init(3, mail);
    EXPECT_EQ(row->m_RedCtrl->shown(), c.marked) << c.type << " " << c.coins << " " << c.read << c.got;
    EXPECT_EQ(row->m_RedCtrl->type(), RedNodeType::eRedNew);
    EXPECT_EQ(row->Text_Name->text(), "Welcome");
    EXPECT_EQ(row->Text_Info->text(), "Thank you for playing ...");
    EXPECT_EQ(row->mIndex, 3);
  }
}

}  // namespace
