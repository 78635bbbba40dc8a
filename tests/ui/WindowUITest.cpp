// The window manager: the hub and run switch, the state rule, the lists and
// their events, the counted mask, the currency bar, the openers, the cache
// sweep and the reports of windows that cannot open.
#include <algorithm>
#include <functional>

#include "TestWindows.h"
#include "UiFixture.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "ui/window/UIResourceDefine.h"

namespace {

using uitest::HookLog;
using uitest::UiTest;
using W = WindowID;

// Checks the window manager from outside: tests open and close windows through WindowUI and
// compare its lists, the events it raises, the hook log and the reported errors. SetUp writes or
// copies the panel templates and subscribes to the open and close events, which are kept as short
// strings. Lists are compared as text by window id, so both order and duplicates count. The game
// state decides which windows may open, and some openings switch that state themselves, so the
// order of calls within a test matters.
class WindowUITest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    uitest::RegisterTestWindows();
    MakeScene();
    HookLog().clear();
    for (const char* p : {"MainUIPanel", "SettingUIPanel", "CharacterUIPanel2", "BattleUI", "GameTurnTableUIPanel",
                          "CurrencyUIPanel", "NetDoingUIPanel", "BattleLoadUIPanel"})
      Panel(p);
    FromGameContent("UIPanel/RewardSimpleUIPanel");
    FromGameContent("UIPanel/CharUI/EquipPropOne");
    FromGameContent("UIPanel/MaskUIPanel");
    FromGameContent("UIPanel/ACommon/PopUpParent");
    FromGameContent("UIPanel/ACommon/FrontEventCtrl");
    // Both handlers note the window and the list handed over with the event, for example "open 6
    // [6,6]" when Setting is opened a second time.
    WindowUI::OnInGameWindowOpen().Add(engine::Event<W, const std::vector<W>&>::Handler(
        this, "open",
        [this](W id, const std::vector<W>& all) { events.push_back("open " + Id(id) + " " + Ids(all)); }));
    WindowUI::OnInGameWindowClose().Add(engine::Event<W, const std::vector<W>&>::Handler(
        this, "close",
        [this](W id, const std::vector<W>& all) { events.push_back("close " + Id(id) + " " + Ids(all)); }));
  }
  static std::string Id(W id) { return std::to_string(static_cast<int>(id)); }
  static std::string Ids(const std::vector<W>& ids) {
    std::string s = "[";
    // The size is above 1 once something follows the bracket, so no comma comes before the first
    // id: {1, 6} gives "[1,6]" and an empty list gives "[]".
    for (W id : ids) s += (s.size() > 1 ? "," : "") + Id(id);
    return s + "]";
  }
  std::vector<std::string> events;
};

TEST_F(WindowUITest, EnteringARunClosesTheHubAndGoingBackClosesTheRun) {
  WindowUI::ShowWindow(W::WindowID_Main);
  WindowUI::ShowWindow(W::WindowID_Setting);
  WindowUI::ShowWindow(W::WindowID_Currency);  // state 3: no list
  WindowUI::ShowWindow(W::WindowID_NetDoing);  // state 2
  EXPECT_EQ(Ids(WindowUI::OutGameList()), "[1,6]");
  EXPECT_EQ(Ids(WindowUI::AllList()), "[1,6,57]");
  EXPECT_TRUE(WindowUI::GetOnlyMain() == false);

  // Opening the battle window is itself what switches the game to eGaming; the test sets no state.
  WindowUI::ShowWindow(W::WindowID_Battle);
  EXPECT_EQ(Game().GetGameState(), GameManager::GameState::eGaming);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Main));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Setting));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Battle));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Currency));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_NetDoing));
  EXPECT_TRUE(WindowUI::OutGameList().empty());
  EXPECT_EQ(Ids(WindowUI::AllList()), "[57,3]");
  // The hub windows were closed before the battle window opened.
  const auto closeMain = std::find(HookLog().begin(), HookLog().end(), "MainModuleMediator.removeAfter");
  const auto openBattle = std::find(HookLog().begin(), HookLog().end(), "BattleModuleMediator.every");
  EXPECT_LT(closeMain, openBattle);

  WindowUI::ShowWindow(W::WindowID_GameTurnTable);
  WindowUI::ShowWindow(W::WindowID_Main);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Battle));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_GameTurnTable));
  // The currency bar is still open here, so it does not count against the hub being the only
  // window.
  EXPECT_TRUE(WindowUI::GetOnlyMain());
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Currency));
  EXPECT_EQ(Ids(WindowUI::AllList()), "[57,1]");
}

// The run's game state and its end close the windows of both sides.
TEST_F(WindowUITest, TheRunsGameStateAndItsEndCloseTheOpenWindows) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"gaming", [this] { Game().SetGameState(GameManager::GameState::eGaming); }},
      {"main", [this] { Game().SetGameState(GameManager::GameState::eMain); }},
      {"run over", [] { GameLogic::SetGameState(GameLogic::EGameState::Over); }},
  };
  // Each change is made twice, once over run windows and once over the hub, so it has to empty the
  // lists whichever side is open. The rounds share one fixture, so each starts from the state the
  // last one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowUI::ShowWindow(W::WindowID_Battle);
    WindowUI::ShowWindow(W::WindowID_GameTurnTable);
    ASSERT_EQ(Ids(WindowUI::InGameList()), "[3,12]");
    c.change();
    EXPECT_TRUE(WindowUI::InGameList().empty());
    EXPECT_TRUE(WindowUI::OutGameList().empty());
    WindowUI::ShowWindow(W::WindowID_Main);
    EXPECT_EQ(Ids(WindowUI::OutGameList()), "[1]");
    c.change();
    EXPECT_TRUE(WindowUI::OutGameList().empty());
  }
}

TEST_F(WindowUITest, AWindowOfTheOtherSideOrOfNoRowOpensNothing) {
  struct Case {
    GameManager::GameState state;
    W id;
  };
  for (const Case& c : {Case{GameManager::GameState::eMain, W::WindowID_GameTurnTable},
                        Case{GameManager::GameState::eGaming, W::WindowID_Setting},
                        Case{GameManager::GameState::eMain, W::WindowID_EventBlackShop},
                        Case{GameManager::GameState::eMain, W::WindowID_BattleAchieve},
                        Case{GameManager::GameState::eMain, W::WindowID_Invaild}}) {
    // The state is set directly, since reaching it by opening a window of that side would also
    // fill the list and raise events.
    Game().SetGameState(c.state);
    WindowUI::ShowWindow(c.id);
    EXPECT_FALSE(WindowUI::IsWindowOpened(c.id)) << Id(c.id);
    EXPECT_TRUE(WindowUI::AllList().empty()) << Id(c.id);
  }
  // The refusal is silent, unlike that of a window whose class or panel cannot be found, which
  // writes an error.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowUITest, OpeningTwiceListsTwiceWhileTheFacadeKeepsOneMediator) {
  WindowUI::ShowWindow(W::WindowID_Setting);
  WindowUI::ShowWindow(W::WindowID_Setting);
  EXPECT_EQ(Ids(WindowUI::OutGameList()), "[6,6]");
  EXPECT_EQ(events, (std::vector<std::string>{"open 6 [6]", "open 6 [6,6]"}));
  // The second showing added a list entry and an event but did not run the hook again.
  EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "SettingMediator.every"), 1);
  WindowUI::CloseWindow(W::WindowID_Setting);
  // One close takes out one entry, and the event carries the list as it stands after the removal.
  EXPECT_EQ(Ids(WindowUI::OutGameList()), "[6]");
  EXPECT_EQ(events.back(), "close 6 [6]");
  // Closing what is not open removes nothing and raises nothing.
  events.clear();
  WindowUI::CloseWindow(W::WindowID_Char);
  EXPECT_TRUE(events.empty());
}

// The mask is open while the count is above zero. The count goes to -1 and back to 0 with one
// show, so that show opens nothing; three more make 3, two hides leave 1 and the mask open, and
// the last hide brings 0 and closes it.
TEST_F(WindowUITest, TheMaskIsCountedWithoutClamp) {
  WindowUI::ShowMask(false);
  EXPECT_EQ(WindowUI::MaskCount(), -1);
  WindowUI::ShowMask(true);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Mask));
  for (int i = 0; i < 3; ++i) WindowUI::ShowMask(true);
  WindowUI::ShowMask(false);
  WindowUI::ShowMask(false);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Mask));
  WindowUI::ShowMask(false);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Mask));
}

TEST_F(WindowUITest, TheMaskGoesAboveThePanelsOfItsLayerShownBeforeIt) {
  WindowUI::ShowNetDoing(true, 2);  // another layer; only checks the proxy
  EXPECT_NE(Facade::Instance()->RetrieveProxy<NetDoingProxy>("NetDoingProxy"), nullptr);
  WindowUI::ShowWindow(W::WindowID_BattleLoad);  // front mask layer
  WindowUI::ShowMask(true);
  engine::GameObject* layer = GameNode::m_FrontMask();
  ASSERT_NE(layer, nullptr);
  // Two children, the loading panel and the mask; index 1 is the one shown later.
  ASSERT_EQ(layer->transform()->childCount(), 2u);
  EXPECT_EQ(layer->transform()->GetChild(1)->gameObject()->name(), "MaskUIPanel");
}

TEST_F(WindowUITest, TheCurrencyBarKeepsOneStepOfHistory) {
  WindowUI::ShowCurrency(W::WindowID_Currency);
  WindowUI::ShowCurrency(W::WindowID_Currency);  // the same bar: nothing closes, it becomes the one before
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Currency));
  HookLog().clear();
  WindowUI::CloseCurrency();  // closes it and shows it again at once
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Currency));
  EXPECT_EQ(WindowUI::CurrentCurrencyID(), W::WindowID_Currency);
  // The bar is open before and after, so only the log proves that it was closed in between.
  EXPECT_EQ(HookLog().front(), "CurrencyModuleMediator.removeAfter");
}

TEST_F(WindowUITest, OpenersRegisterTheirProxyFirstAndAnEmptyRewardOpensNothing) {
  // With nothing to give, neither the proxy nor the window may appear; this has to be checked
  // before the first real reward registers the proxy.
  WindowUI::ShowRewardSimple({});
  EXPECT_FALSE(Facade::Instance()->HasProxy("RewardSimpleProxy"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_RewardSimple));
  RewardEntry diamonds;
  diamonds.id = 2;
  diamonds.count = 30;
  WindowUI::ShowRewardSimple({diamonds});
  auto proxy = Facade::Instance()->RetrieveProxy("RewardSimpleProxy");
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(std::any_cast<RewardSimpleProxy::Transfer>(proxy->Data).list[0].count, 30);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_RewardSimple));

  bool closed = false;
  WindowUI::ShowShopSingle(4, [&] { closed = true; });
  auto shop = Facade::Instance()->RetrieveProxy("ShopSingleProxy");
  ASSERT_NE(shop, nullptr);
  // The callback passed above is reached through the proxy; calling it by hand shows that it
  // arrived, without having to close the shop.
  shop->Event_Para0();
  EXPECT_TRUE(closed);
}

TEST_F(WindowUITest, ReopeningTheHubClosesAllButTheMaskLoadingAndBusyWindows) {
  WindowUI::ShowWindow(W::WindowID_Setting);
  WindowUI::ShowNetDoing(true, 1);
  WindowUI::ShowMask(true);
  WindowUI::ReOpenMain();
  auto proxy = Facade::Instance()->RetrieveProxy("BattleLoadProxy");
  ASSERT_NE(proxy, nullptr);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BattleLoad));
  // The loading data carries LoadingDo; the test runs it by hand and checks the hub only
  // afterwards. The cast yields a copy, so the call goes to a copy of the stored data.
  std::any_cast<BattleLoadProxy::BattleLoadData>(proxy->Data).LoadingDo();
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Setting));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Mask));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_NetDoing));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BattleLoad));
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Main));
  // The list holds only the hub although the mask, busy and loading windows are open as well, so
  // being open and being listed are two different things.
  EXPECT_EQ(Ids(WindowUI::AllList()), "[1]");
}

// The times show what the age is counted from. Both panels open at 0 s and close at 170 s; at
// 172.5 s they are kept and at 207 s the first goes, only 37 s after the closing but 207 s after
// the opening. The second has to wait for the next pass at 241.5 s.
TEST_F(WindowUITest, TheSweepDestroysOneClosedPanelPerPassCountingFromItsLastOpening) {
  WindowUI::Init();
  // A second sweep running beside the first could take both panels at 207 s, so the count of 1
  // below also guards this call.
  WindowUI::Init();  // once
  WindowUI::ShowWindow(W::WindowID_Setting);
  WindowUI::ShowWindow(W::WindowID_Char);
  Steps(680, 0.25f);  // 170 s
  WindowUI::CloseWindow(W::WindowID_Setting);
  WindowUI::CloseWindow(W::WindowID_Char);
  auto cached = [](const std::string& name) {
    for (const auto& e : WindowMediator::CacheUIPanel())
      if (e.name == name) return true;
    return false;
  };
  // Sweeps at 34.5 s steps: 172.5 keeps both, 207 takes one, 241.5 the other
  Steps(20, 0.25f);  // 175 s
  EXPECT_TRUE(cached("SettingMediator"));
  EXPECT_TRUE(cached("CharModuleMediator"));
  Steps(132, 0.25f);  // 208 s
  // The two bools add up to the number still cached; which panel goes first is left open.
  EXPECT_EQ(cached("SettingMediator") + cached("CharModuleMediator"), 1);
  Steps(140, 0.25f);  // 243 s
  EXPECT_FALSE(cached("SettingMediator") || cached("CharModuleMediator"));
}

TEST_F(WindowUITest, AWindowWithoutClassPanelOrControllerIsReportedOnceAndStaysClosed) {
  // No class: "EquipWearModuleMediator" names no class of the game.
  WindowUI::ShowWindow(W::WindowID_EquipWear);
  WindowUI::ShowWindow(W::WindowID_EquipWear);
  // No panel: the gold offer's template is not written.
  WindowUI::ShowWindow(W::WindowID_GoldBuy);
  WindowUI::ShowWindow(W::WindowID_GoldBuy);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_EquipWear));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_GoldBuy));
  EXPECT_TRUE(WindowUI::AllList().empty());
  EXPECT_TRUE(events.empty());
  // Four attempts but two reports: a repeat of the same failure is not written again.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("EquipWearModuleMediator"), std::string::npos);
  EXPECT_NE(errors[1].find("UIPanel/GoldBuyUIPanel"), std::string::npos);

  // A panel without its controller node opens, with one report.
  Panel("GoldBuyUIPanel");
  // Writing the template made the resource paths forget their misses, so the panel that was not
  // found above is found now.
  WindowUI::ShowWindow(W::WindowID_GoldBuy);
  Facade::Instance()->SendNotification("PUB_UI_UPDATE_CURRENCY");
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[2].find("'offset'"), std::string::npos);
}

TEST_F(WindowUITest, APanelWithoutANodeItsControllerNeedsIsReportedOnceAndStaysClosed) {
  struct Case {
    W id;
    const char* panel;
    const char* ctrl;
    const char* firstMissing;
  };
  // The run state is set first so that the side rule does not stop these windows before their
  // controllers are reached.
  Game().SetGameState(GameManager::GameState::eGaming);
  for (const Case& c :
       {Case{W::WindowID_RewardSimple, "RewardSimpleUIPanel", "RewardSimpleUICtrl", "offset/child"},
        Case{W::WindowID_EquipBuyInfo, "EquipBuyInfoUIPanel", "EquipBuyInfoUICtrl", "offset/Button_Close"},
        Case{W::WindowID_PopWindow, "PopWindowUIPanel", "PopWindowUICtrl", "offset/Text_Title"}}) {
    SCOPED_TRACE(c.panel);
    // For RewardSimpleUIPanel this overwrites the game's own template copied in SetUp, so the bare
    // one is loaded.
    Panel(c.panel, c.ctrl);  // the controller's node and nothing below it
    errors.clear();
    WindowUI::ShowWindow(c.id);
    // One attempt may name several nodes, so the count is stored and compared after the second
    // attempt, not expected to be 1.
    const size_t reported = errors.size();
    WindowUI::ShowWindow(c.id);
    EXPECT_FALSE(WindowUI::IsWindowOpened(c.id));
    EXPECT_EQ(errors.size(), reported);  // once per node
    ASSERT_GE(reported, 1u);
    const std::string id = std::to_string(static_cast<int>(c.id));
    EXPECT_NE(errors[0].find("window " + id + " ("), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(std::string("'") + c.firstMissing + "'"), std::string::npos) << errors[0];
  }
  // The reveal (a hub window): every missing node is named.
  Game().SetGameState(GameManager::GameState::eMain);
  Panel("RewardShowUIPanel", "RewardShowUICtrl");
  errors.clear();
  WindowUI::ShowWindow(W::WindowID_RewardShow);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_RewardShow));
  EXPECT_EQ(errors.size(), 5u);
  Panel("BoxOpenOneUIPanel", "BoxOpenOneUICtrl");
  WindowUI::ShowWindow(W::WindowID_BoxOpenOne);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
  // The errors of the reveal are still in the list, so the last entry is read here, not the first.
  EXPECT_NE(errors.back().find("'offset/equip'"), std::string::npos);
  EXPECT_TRUE(WindowUI::AllList().empty());
  // The game goes on: other windows still open.
  WindowUI::ShowWindow(W::WindowID_Setting);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Setting));
}

TEST_F(WindowUITest, TheTableAnswersLayersAndPopUpsByClassName) {
  EXPECT_EQ(UIResourceDefine::windowClass().size(), 73u);
  EXPECT_EQ(UIResourceDefine::GetWindowLayerType("PauseModuleMediator"), WindowMediator::LayerType::eInGame);
  EXPECT_TRUE(UIResourceDefine::GetWindowPop("PauseModuleMediator"));
  // An unknown class name falls back to the root layer and to no pop-up.
  EXPECT_EQ(UIResourceDefine::GetWindowLayerType("Nobody"), WindowMediator::LayerType::eRoot);
  EXPECT_FALSE(UIResourceDefine::GetWindowPop("Nobody"));
  EXPECT_EQ(UIResourceDefine::windowClass()[3].first, W::WindowID_GameOver);  // table order, not id order
  // False marks a window that reopening the hub leaves open, as it does with the loading window.
  EXPECT_FALSE(WindowUI::GetReOpenMainClose(W::WindowID_BattleLoad));
  EXPECT_TRUE(WindowUI::GetReOpenMainClose(W::WindowID_BattleBossChou));
}

}  // namespace
