// The hub against the game's own panels: the first show on the battle page,
// page changes with their clips, the tab widths and the marker, badges of
// locked tabs, notifications and queries handed to the pages, and the
// subscriptions a show leaves behind.
#include "../ui/UiFixture.h"
#include "battle/GuideManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/ExecuteEvents.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "screens/char/CharUICtrl.h"
#include "screens/hub/MailOneCtrl.h"
#include "screens/hub/MainDownCtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "screens/hub/MainUIScrollRectInsideCtrl.h"
#include "services/ApplicationEvent.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {

using W = WindowID;
const std::filesystem::path kHubTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// The hub keeps its page data, pager, tab bar and clip log in static members, so they outlive a
// single window. The fixture resets them before and after each test; within a test, ClipLog()
// keeps growing, which is why the tests clear it just before the change they want to look at.
class HubTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kHubTestContent);
    TableTool::TableSource::SetContentRoot(kHubTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MainModuleMediator::ResetShared();
    // Comes after the data folder and the preferences file are set, so the save is read from this
    // test's folder.
    LocalSave::Instance().InitData();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    // Windows close while the save still exists, because closing the hub is what removes its
    // handlers from the save's events. Shutting the save down first would turn that order round.
    WindowUI::CloseAllWindows();
    MainModuleMediator::ResetShared();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  MainModuleMediator* Show() {
    WindowUI::ShowWindow(W::WindowID_Main);
    // Null when the mediator is not registered or is of another type, so callers assert on it
    // before use.
    return dynamic_cast<MainModuleMediator*>(Facade::Instance()->RetrieveMediator("MainModuleMediator").get());
  }
  static float TabWidth(int i) {
    // Reads the shared page data, so the hub has to be shown first.
    return MainModuleMediator::mPageDatas()[static_cast<size_t>(i)]->buttonrect->sizeDelta().x;
  }
  std::vector<std::string> reports;
};

TEST_F(HubTest, TheFirstShowOpensTheBattlePageWithEveryTabsInitialClip) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->CurrentPage(), 2);
  // One initial clip for each tab in index order, and no in or out clips: the first show is not a
  // page change.
  EXPECT_EQ(MainModuleMediator::ClipLog(),
            (std::vector<std::string>{"Button_Init0", "Button_Init1", "Button_Init2", "Button_Init3", "Button_Init4"}));
  EXPECT_EQ(TabWidth(2), 240);
  ASSERT_NE(MainModuleMediator::mScrollRect(), nullptr);
  EXPECT_EQ(MainModuleMediator::mScrollRect()->CurrentPage(), 2);
  // Page 2 of pages 0 to 4 lies halfway along the pager: 2 / 4 = 0.5.
  EXPECT_FLOAT_EQ(MainModuleMediator::mScrollRect()->Normalized(), 0.5f);
  // Only the battle page's panel is loaded.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MainModuleMediator::mPageDatas()[static_cast<size_t>(i)]->bInit, i == 2) << i;
  auto* battle = dynamic_cast<MainUIPageBase*>(MainModuleMediator::mPageDatas()[2]->PageCtrl.get());
  ASSERT_NE(battle, nullptr);
  // PageCtrl is the page's wrapper and Ctrl() the controller of its loaded panel, so this shows
  // that the panel really came up and not only that bInit was set.
  EXPECT_NE(battle->Ctrl(), nullptr);
}

TEST_F(HubTest, ChangingPageClosesEveryPagePassedAndOpensTheNewOneWithItsClips) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  // Starts at the last tab so that the way back to tab 0 passes every other one.
  hub->TouchPage(4);
  MainModuleMediator::ClipLog().clear();
  hub->TouchPage(0);
  // The tab that was open plays an Out clip, those passed on the way an OutMove clip, and the new
  // one an In clip, in the order they are passed. Left is the direction of falling index.
  EXPECT_EQ(MainModuleMediator::ClipLog(),
            (std::vector<std::string>{"Button_LeftOut4", "Button_LeftOutMove3", "Button_LeftOutMove2",
                                      "Button_LeftOutMove1", "Button_LeftIn0"}));
  EXPECT_EQ(TabWidth(0), 240);
  // The open tab is twice as wide as the others, so the bar's width stays 240 + 4 * 120 = 720
  // whichever page is open.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(TabWidth(i), 120) << i;

  // The pager's drag lands on the same change as the tab.
  MainModuleMediator::ClipLog().clear();
  hub->TouchPage(2);
  MainModuleMediator::ClipLog().clear();
  // Stands for the pager ending a drag on page 3. Pages 2 and 3 are neighbours, so no OutMove clip
  // appears, and the rising index gives the Right clips.
  hub->EndDragItem(3);
  EXPECT_EQ(MainModuleMediator::ClipLog(), (std::vector<std::string>{"Button_RightOut2", "Button_RightIn3"}));

  // The current tab's tap changes nothing.
  MainModuleMediator::ClipLog().clear();
  // Page 3 is current after the drag above. Without this rule a tap would close and reopen the
  // page the player is on.
  MainModuleMediator::mPageDatas()[3]->buttonctrl->onClick();
  EXPECT_TRUE(MainModuleMediator::ClipLog().empty());
  EXPECT_EQ(hub->CurrentPage(), 3);
}

TEST_F(HubTest, GoingToTheShopActsOnlyAwayFromTheShop) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  MainModuleMediator::ClipLog().clear();
  // Sent through the facade and not called on the hub, so the test also covers the hub's
  // registration for this notification.
  Facade::Instance()->SendNotification("MainUI_GotoShop");
  EXPECT_EQ(hub->CurrentPage(), 0);
  EXPECT_EQ(MainModuleMediator::ClipLog(),
            (std::vector<std::string>{"Button_LeftOut2", "Button_LeftOutMove1", "Button_LeftIn0"}));
  MainModuleMediator::ClipLog().clear();
  // Page 0 is now current, so the same notification must leave the clip log empty.
  Facade::Instance()->SendNotification("MainUI_GotoShop");
  EXPECT_TRUE(MainModuleMediator::ClipLog().empty());
}

TEST_F(HubTest, TheMarkerFollowsThePagersPosition) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  // The marker lies at (x - 0.5) * 480: 0.25 gives -120. One page is a quarter of the pager's
  // range and so moves the marker 120, the width of a closed tab.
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
  // The lock is applied when the count is set: the 3 is stored as 0, not just hidden.
  EXPECT_EQ(bar->mReds[0]->value(), 0);
  EXPECT_FALSE(bar->mReds[0]->shown());
  bar->UpdateLock(0, false);
  // The count is given again after unlocking, because the earlier 3 was dropped.
  bar->SetRedCount(0, 3);
  EXPECT_EQ(bar->mReds[0]->value(), 3);

  // Before the equipment tutorial has started the badge shows nothing.
  GuideManager::Instance().mEquip.reset();
  hub->UpdateEquipRedCount();
  EXPECT_FALSE(bar->mReds[1]->shown());
  // Every page update opens all tabs again.
  bar->UpdateLock(4, true);
  hub->update_page();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(bar->GetLock(i)) << i;
}

TEST_F(HubTest, TheEquipmentAndCardTabsPointTheirGuidesFirstStepsAndATapEndsThatStep) {
  GuideManager& guides = GuideManager::Instance();
  // Both guides must exist before the hub is shown, since the show lists the tab buttons as their
  // step 0.
  guides.Equip_Init();
  guides.Card_Init();
  ASSERT_NE(Show(), nullptr);
  struct Case {
    int tab;
    GuideManager::GuideUIBase* guide;
  };
  for (Case c : {Case{1, guides.mEquip.get()}, Case{3, guides.mCard.get()}}) {
    MainModuleMediator::PageData& page = *MainModuleMediator::mPageDatas()[static_cast<size_t>(c.tab)];
    ASSERT_EQ(c.guide->mGuideList.count(0), 1u) << c.tab;
    EXPECT_EQ(c.guide->mGuideList[0].t.Get(), page.buttonrect->gameObject()) << c.tab;
    // Guiding its one step: the tap ends the guide.
    c.guide->guidecount = 1;
    c.guide->process = 2;
    page.buttonctrl->onClick();
    EXPECT_EQ(c.guide->process, 3) << c.tab;
  }
}

// A drag that starts on the hero page's bag goes to the bag when it runs up
// or down and to the hub's pager when it runs sideways.
TEST_F(HubTest, ADragOnTheBagMovesTheBagOrThePagerByItsDirection) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  // A page's panel is loaded when the page is first opened, so the hero controller does not exist
  // until this call.
  hub->TouchPage(1);
  auto* page = dynamic_cast<MainUIPageBase*>(MainModuleMediator::mPageDatas()[1]->PageCtrl.get());
  auto* hero = page != nullptr ? dynamic_cast<CharUICtrl*>(page->Ctrl()) : nullptr;
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->mScrollRectBase, nullptr);
  engine::GameObject* bag = hero->mScrollRectBase->gameObject();
  auto* inside = bag->GetComponent<MainUIScrollRectInsideCtrl>();
  ASSERT_NE(inside, nullptr);
  ScrollRectBase* pager = MainModuleMediator::mScrollRect();
  // The bag reaches the pager through this link; without it a sideways drag would have nowhere to
  // go.
  EXPECT_EQ(inside->anotherScrollRect, pager);

  struct Case {
    engine::Vector2 step;
    bool toPager;
  };
  // The direction comes from the angle to the screen's up. (12, -2) is about 99 degrees and counts
  // as sideways, (-20, 30) about 34 and stays with the bag, though it moves 20 pixels across. No
  // movement gives 0 and so also goes to the bag.
  for (Case c : {Case{{-15, 0}, true}, Case{{12, -2}, true}, Case{{0, 40}, false}, Case{{-20, 30}, false},
                 Case{{0, -40}, false}, Case{{0, 0}, false}}) {
    // Puts the pager back on the hero page before its position is read, so each case starts from
    // the same place.
    pager->SetPage(1, false);
    const float x = pager->m_Content->anchoredPosition().x;
    engine::PointerEventData data;
    data.delta = c.step;
    engine::ExecuteEvents::Execute(bag, data, engine::EventKind::BeginDrag);
    // At the start of a drag the direction is not settled, so the pager is off until the first
    // Drag event decides.
    EXPECT_FALSE(pager->enabled());
    for (int i = 0; i < 3; ++i) engine::ExecuteEvents::Execute(bag, data, engine::EventKind::Drag);
    EXPECT_EQ(hero->mScrollRectBase->enabled(), !c.toPager) << c.step.x << "," << c.step.y;
    EXPECT_EQ(pager->enabled(), c.toPager) << c.step.x << "," << c.step.y;
    // The deciding event moves the pager too, so all three count: -15 a step ends 45 to the left.
    // The vertical part is ignored, and a drag given to the bag leaves the pager where it was.
    EXPECT_FLOAT_EQ(pager->m_Content->anchoredPosition().x, x + (c.toPager ? 3 * c.step.x : 0))
        << c.step.x << "," << c.step.y;
    engine::ExecuteEvents::Execute(bag, data, engine::EventKind::EndDrag);
    // Both lists must be usable again after either outcome, and bFirstDrag back at true makes the
    // next drag choose its direction afresh.
    EXPECT_TRUE(pager->enabled());
    EXPECT_TRUE(hero->mScrollRectBase->enabled());
    EXPECT_TRUE(inside->bFirstDrag);
    // A short, slow drag settles back on the hero page.
    EXPECT_EQ(hub->CurrentPage(), 1);
  }
  // A flick (20 pixels or more in one drag event) goes one page on, to the
  // right of the hero page for a leftward flick.
  pager->SetPage(1, false);
  // The sideways cases above move at most 15 pixels in an event and settle back; 40 is past the
  // limit of 20, so this single event is enough to change the page.
  engine::PointerEventData flick;
  flick.delta = {-40, 0};
  engine::ExecuteEvents::Execute(bag, flick, engine::EventKind::BeginDrag);
  engine::ExecuteEvents::Execute(bag, flick, engine::EventKind::Drag);
  engine::ExecuteEvents::Execute(bag, flick, engine::EventKind::EndDrag);
  EXPECT_EQ(hub->CurrentPage(), 2);
  // The angle to the screen's up: none for no movement.
  EXPECT_FLOAT_EQ(MainUIScrollRectInsideCtrl::AngleToUp({0, 0}), 0);
  // Right is 90 and down is 180, within a small tolerance because the angle is computed in
  // floating point.
  EXPECT_NEAR(MainUIScrollRectInsideCtrl::AngleToUp({1, 0}), 90, 1e-4);
  EXPECT_NEAR(MainUIScrollRectInsideCtrl::AngleToUp({0, -1}), 180, 1e-4);
}

TEST_F(HubTest, TheCardBadgeWantsTheGuideStartedTheGoldAndTheLevelOfAnUpgrade) {
  MainModuleMediator* hub = Show();
  ASSERT_NE(hub, nullptr);
  MainDownCtrl* bar = MainModuleMediator::mDownCtrl();
  LocalSave& save = LocalSave::Instance();
  GuideManager::Instance().Card_Init();
  // The price and the level are read from the save, so the cases stay on the limits if the tables
  // change.
  const int64_t cost = save.Card_GetRandomGold();
  const int32_t level = save.Card_GetNeedLevel();
  // Precondition of the cases below: with every card at its maximum there would be no upgrade to
  // announce.
  ASSERT_FALSE(save.Card_GetAllMax());
  struct Case {
    int process;
    int64_t gold;
    int32_t level;
    bool on;
  };
  // Having exactly the price and exactly the level is enough, and more of both does no harm. One
  // gold short, or a guide whose process is still 0, keeps the badge off.
  for (Case c : {Case{1, cost, level, true}, Case{3, cost + 5, level + 1, true}, Case{1, cost - 1, level, false},
                 Case{0, cost, level, false}}) {
    GuideManager::Instance().mCard->process = c.process;
    save.UserInfo_SetGold(c.gold);
    save.SetLevel(c.level);
    hub->UpdateCardRedCount();
    EXPECT_EQ(bar->mReds[3]->shown(), c.on) << c.process << " " << c.gold << " " << c.level;
    // The badge keeps its type while hidden, so this holds in the cases that show nothing too.
    EXPECT_EQ(bar->mReds[3]->type(), RedNodeType::eGreenUp);
  }
  // A gold change alone refreshes it.
  GuideManager::Instance().mCard->process = 1;
  // One gold short, with the level still at the needed value from the last case, so gold is the
  // only condition left open.
  save.UserInfo_SetGold(cost - 1);
  hub->UpdateCardRedCount();
  ASSERT_FALSE(bar->mReds[3]->shown());
  // This gold completes the price. UpdateCardRedCount is not called here, so the badge can only
  // come on through the hub's handler for the gold event.
  save.Modify_Gold(1, true);
  EXPECT_TRUE(bar->mReds[3]->shown());
}

TEST_F(HubTest, TenShowsLeaveOneSubscriptionPerEventWhileOpenAndNoneWhenClosed) {
  // The counts are taken before the first show and compared as differences, because other code may
  // already have handlers on these events.
  const size_t gold = LocalSave::GoldUpdateEvent().size();
  const size_t card = LocalSave::CardUpdateEvent().size();
  const size_t only = ApplicationEvent::OnOnlyMain.size();
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(LocalSave::GoldUpdateEvent().size(), gold + 1);
    EXPECT_EQ(LocalSave::CardUpdateEvent().size(), card + 1);
    EXPECT_EQ(ApplicationEvent::OnOnlyMain.size(), only + 1);
    WindowUI::CloseWindow(W::WindowID_Main);
    // A handler left behind would fail here in its first round; in play it would run once more
    // after each visit to the hub.
    EXPECT_EQ(LocalSave::GoldUpdateEvent().size(), gold);
    EXPECT_EQ(LocalSave::CardUpdateEvent().size(), card);
    EXPECT_EQ(ApplicationEvent::OnOnlyMain.size(), only);
  }
  // Every show starts on the battle page, whatever page it closed on.
  MainModuleMediator* hub = Show();
  hub->TouchPage(4);
  WindowUI::CloseWindow(W::WindowID_Main);
  // Shown after closing on page 4, so a page remembered in the static data would be noticed.
  EXPECT_EQ(Show()->CurrentPage(), 2);
}

}  // namespace

namespace {

// A mail row with its parts, as the list's row template holds them.
MailOneCtrl* MailRow() {
  engine::Ref<engine::GameObject> row = engine::GameObject::Create("MailOne");
  row->AddComponent<engine::RectTransform>();
  // The children are created under the names of the row's parts, and MailOneCtrl is added last,
  // when they are all in place.
  for (const char* name : {"Text_Name", "Text_Info", "Text_Time", "Text_New"})
    engine::GameObject::Create(name, row->transform())->AddComponent<engine::Text>();
  engine::Ref<engine::GameObject> red = engine::GameObject::Create("RedNode", row->transform());
  // The badge gets its child before RedNodeCtrl is added to it.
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
  // An unread mail is marked whatever else holds, even once its reward is taken. A read one is
  // marked only if it is of type 2, carries coins or diamonds, and has not been taken yet: 50
  // coins mark a read mail of type 2 but not one of type 1.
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
    // A new row for each case, so a mark left by the case before cannot pass for this one's.
    MailOneCtrl* row = MailRow();
    row->Init(3, mail);
    EXPECT_EQ(row->m_RedCtrl->shown(), c.marked) << c.type << " " << c.coins << " " << c.read << c.got;
    EXPECT_EQ(row->m_RedCtrl->type(), RedNodeType::eRedNew);
    EXPECT_EQ(row->Text_Name->text(), "Welcome");
    // The content is cut after 22 characters, the last of them the space after "playing", and
    // three dots are added.
    EXPECT_EQ(row->Text_Info->text(), "Thank you for playing ...");
    EXPECT_EQ(row->mIndex, 3);
  }
}

}  // namespace
