// The diamond chests of the hub's shop page and the single chest window,
// against the game's own panels and tables: prices by open count, the timed
// free opening and extra openings, the request each opening sends, what a
// reply grants or leaves alone, the retry panel and the window's timeline.
#include <memory>

#include "../ui/UiFixture.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/ProtocolRequests.h"
#include "save/stages/Stage.h"
#include "screens/chest/BoxCameraCtrl.h"
#include "screens/chest/BoxChooseUICtrl.h"
#include "screens/chest/BoxOpenBoxAniCtrl.h"
#include "screens/chest/BoxOpenBoxCtrl.h"
#include "screens/chest/BoxOpenProxy.h"
#include "screens/chest/BoxOpenScrollCtrl.h"
#include "screens/chest/BoxOpenSingleUICtrl.h"
#include "screens/chest/BoxOpenUICtrl.h"
#include "screens/chest/BoxRedAniCtrl.h"
#include "screens/chest/ModeChest.h"
#include "screens/chest/ShopItemDiamondBox.h"
#include "screens/chest/ShopItemDiamondBoxBase.h"
#include "screens/chest/ShopOneDiamondBox.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "services/ads/AdsRequestHelper.h"
#include "tables/Equip_equipModel.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModelManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/CountDownCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

using W = WindowID;
// Both numbers are box types: the save's timed and extra counts, Chest() and the retry panel's
// Init take them. Tests compare against 1026 in report texts too, so a change here has to reach
// those strings.
constexpr int32_t kNormal = 1026, kLarge = 1023;
const std::filesystem::path kChestScreensTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Fixture for the tests of the shop's chests. Requests never leave the process: the sender
// installed in SetUp records each one and, unless `hold` is set, answers before it returns. A
// click on a chest therefore runs the whole opening, from request to bag, window and report, and a
// test can check the results on the next line.
class ChestScreens : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kChestScreensTestContent);
    TableTool::TableSource::SetContentRoot(kChestScreensTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    // Error reports are collected as "tag: message", with the third argument dropped. Tests
    // compare the whole vector, so one unexpected report fails them as surely as an absent one.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MainModuleMediator::ResetShared();
    LocalSave::Instance().InitData();
    // The item kinds the shop's material offers draw from, so that section
    // of the shop page has its items.
    TableTool::LocalModelManager::Instance().Equip_equip()->Init();
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
    // Requests are kept; each is answered by `answer`.
    Zek::Net::NetManager::confirmSender = [this](std::shared_ptr<GameProtocol::CProtocolBase> request,
                                                 Zek::Net::NetManager::Callback reply) {
      // A request of another kind is still counted, but as a null entry because the cast fails.
      // Tests that read sent[i] rely on chest openings arriving as CReqItemPacket.
      sent.push_back(std::dynamic_pointer_cast<GameProtocol::CReqItemPacket>(request));
      // The reply works on a copy, so fields it sets on the response do not carry over into
      // `answer` for the next request. The message behind `error` is a shared pointer and stays
      // the same object.
      Zek::Net::NetResponse r = answer;
      if (hold)
        held = reply;
      else
        reply(r);
    };
    answer = Confirmed();
  }
  // The sender goes first because its lambda holds `this`, which is gone once the test ends.
  // Windows and the hub's shared state are then closed while the save still exists, and only after
  // that is the save shut down.
  void TearDown() override {
    Zek::Net::NetManager::confirmSender = nullptr;
    engine::Reachability::SetOverride(std::nullopt);
    WindowUI::CloseAllWindows();
    MainModuleMediator::ResetShared();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // A reply with a message and an untouched status code counts as a success. The failure test uses
  // the two other forms: no message at all, and a message with status 8.
  static Zek::Net::NetResponse Confirmed() {
    Zek::Net::NetResponse r;
    r.error = std::make_shared<GameProtocol::CCommonRespMsg>();
    return r;
  }
  static LocalSave& Save() { return LocalSave::Instance(); }
  static size_t BagSize() { return Save().mEquip->list.size(); }
  // The hub opened on its shop page; the section's two chests.
  ShopOneDiamondBox* Shop() {
    WindowUI::ShowWindow(W::WindowID_Main);
    auto* hub = dynamic_cast<MainModuleMediator*>(Facade::Instance()->RetrieveMediator("MainModuleMediator").get());
    if (hub == nullptr) return nullptr;
    // Page 0 is the shop. The two frames give the page time to come up before its control is read
    // from entry 0 of the page data; a page without a holder gives null.
    hub->TouchPage(0);
    Steps(2);
    auto* page = dynamic_cast<MainUIPageBase*>(MainModuleMediator::mPageDatas()[0]->PageCtrl.get());
    return page != nullptr && page->Holder() != nullptr
               ? page->Holder()->GetComponentInChildren<ShopOneDiamondBox>(true)
               : nullptr;
  }
  // The first call opens the hub and keeps the section, later calls reuse it. Tests that touch
  // `section` directly must call this first, since it is null until then. Null comes back when the
  // shop did not open or holds no chest of that type.
  ShopItemDiamondBoxBase* Chest(int32_t type) {
    ShopOneDiamondBox* s = section ? section : (section = Shop());
    if (s == nullptr) return nullptr;
    for (ShopItemDiamondBoxBase* item : s->mList)
      if (item->BoxType() == type) return item;
    return nullptr;
  }
  // Gives null until the single chest window has been shown, so tests click a chest first and
  // assert the pointer before they use it.
  static BoxOpenSingleUICtrl* Single() {
    auto* m = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("BoxOpenSingleMediator").get());
    return m != nullptr && m->Panel() != nullptr ? m->Panel()->GetComponentInChildren<BoxOpenSingleUICtrl>(true)
                                                 : nullptr;
  }
  // No free opening of either kind, the timed one's period just started.
  static void NoFree(int32_t type) {
    Save().UsserInfo_SetTimeBoxCount(type, 0);
    // Starting the period now matters as much as the zero count: with an older start a whole
    // period could already have passed, and the next frame would hand the opening back.
    Save().SetTimeBoxTime(type, Zek::Util::Utils::GetTimeStamp());
    Save().SetDiamondExtraCount(type, 0);
  }
  // The save only takes a difference, so the wanted balance is turned into one: with 1000 held,
  // SetDiamonds(10) passes -990.
  static void SetDiamonds(int64_t n) { Save().Modify_Diamond(n - Save().GetDiamond(), true); }

  ShopOneDiamondBox* section = nullptr;
  std::vector<ShopItemDiamondBoxBase::Packet> sent;
  Zek::Net::NetResponse answer;
  // While true, the sender stores the callback in `held` instead of running it, and `answer` is
  // not used. The test then calls `held` itself, after changing the save in between.
  bool hold = false;
  Zek::Net::NetManager::Callback held;
  std::vector<std::string> reports;
};

TEST_F(ChestScreens, TheShopPageHoldsBothChestsWithTheirFirstPrices) {
  ASSERT_NE(Chest(kNormal), nullptr);
  ASSERT_NE(Chest(kLarge), nullptr);
  EXPECT_EQ(section->mList.size(), 2u);
  EXPECT_EQ(section->Text_Title->text(), "Diamond Chests");
  EXPECT_EQ(Chest(kLarge)->mGoldCtrl->gold, 300);
  EXPECT_EQ(Chest(kNormal)->Text_Title->text(), "Chest");
}

// For the large chest, count 0 reads 300 and count 1 reads 280; counts 2 and 9 still give 280, so
// an index past the end falls back to the last price. The start price stays 300 whatever the count
// is, which is what lets a window show the old price beside the new one.
TEST_F(ChestScreens, PricesFollowTheOpenCountAndKeepTheLastPricePastTheEnd) {
  ShopItemDiamondBoxBase* large = Chest(kLarge);
  ASSERT_NE(large, nullptr);
  struct Case {
    int32_t count, price;
  };
  for (Case c : {Case{0, 300}, Case{1, 280}, Case{2, 280}, Case{9, 280}}) {
    EXPECT_EQ(large->get_price(c.count), c.price) << c.count;
    large->Transfer().count = c.count;
    EXPECT_EQ(large->Transfer().GetCurrentDiamond(), c.price) << c.count;
    EXPECT_EQ(large->Transfer().GetStartDiamond(), 300);
  }
  // An empty price list is reported and priced 0.
  BoxOpenSingleProxy::Transfer empty;
  EXPECT_EQ(empty.GetCurrentDiamond(), 0);
  EXPECT_EQ(reports, (std::vector<std::string>{"BoxOpenSingleProxy: diamonds is null"}));
}

// With the large chest the balance goes 1000, 700 after the first opening at 300, 420 after the
// retry at 280, and 120 after the shop button charges 300 again. The starting 1000 has to cover
// all three payments.
TEST_F(ChestScreens, EachOpeningSendsItsRequestTypeAndPriceAndPaidRetriesAdvanceThePrice) {
  struct Case {
    int32_t type;
    uint16_t packetType;
  };
  for (Case c : {Case{kNormal, 2}, Case{kLarge, 5}}) {
    // A new save holds a timed opening for the normal chest. Without this call the first click
    // would be free, and neither the price nor the count could be checked.
    NoFree(c.type);
    SetDiamonds(1000);
    ShopItemDiamondBoxBase* chest = Chest(c.type);
    ASSERT_NE(chest, nullptr);
    // The previous case left three requests behind, and the checks below index from 0.
    sent.clear();
    const size_t bag = BagSize();
    chest->ClickButton();
    ASSERT_EQ(sent.size(), 1u) << c.type;
    EXPECT_EQ(sent[0]->m_nPacketType, c.packetType);
    EXPECT_EQ(sent[0]->m_nDiamondAmount, static_cast<uint32_t>(chest->get_price(0)));
    EXPECT_EQ(Save().GetDiamond(), 1000 - chest->get_price(0));
    EXPECT_EQ(BagSize(), bag + 1);
    EXPECT_EQ(chest->Transfer().count, 1);
    EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenSingle));
    // The retry opens the same chest at the next price; the shop button
    // starts again from the first one.
    chest->Transfer().retry_callback();
    EXPECT_EQ(sent[1]->m_nDiamondAmount, static_cast<uint32_t>(chest->get_price(1)));
    EXPECT_EQ(chest->Transfer().count, 2);
    chest->ClickButton();
    EXPECT_EQ(sent[2]->m_nDiamondAmount, static_cast<uint32_t>(chest->get_price(0)));
    // The window is closed so that the next case's check for an open window proves its own opening
    // and not this one.
    WindowUI::CloseWindow(W::WindowID_BoxOpenSingle);
  }
}

TEST_F(ChestScreens, AFreeOpeningCostsNothingAndDoesNotAdvanceTheCount) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  // A new save has the timed opening; no diamonds are needed.
  SetDiamonds(0);
  ASSERT_EQ(Save().GetTimeBoxCount(kNormal), 1);
  // Read before the click, so a period start at or after it can only have been written by the
  // opening.
  const int64_t before = Zek::Util::Utils::GetTimeStamp();
  normal->ClickButton();
  EXPECT_EQ(Save().GetTimeBoxCount(kNormal), 0);
  EXPECT_EQ(Save().GetDiamond(), 0);
  EXPECT_EQ(normal->Transfer().count, 0);
  EXPECT_EQ(BagSize(), 2u);  // the starter bow and the chest's piece
  // Spending the opening at its maximum restarts the period now.
  EXPECT_GE(Save().GetTimeBoxTime(kNormal), before);

  // Two extra openings: the extra layout and the badge show them, and one
  // is spent without diamonds.
  Save().SetDiamondExtraCount(kNormal, 2);
  // The extra count was written straight to the save, so the item has to be refreshed before its
  // layout and badge can show it. The text reads held over needed, here 2 over 1, and the badge
  // shows 2 because the timed count is already 0.
  normal->UpdateBox();
  EXPECT_TRUE(normal->extraparent->activeSelf());
  EXPECT_EQ(normal->Text_Extra->text(), "2/1");
  EXPECT_EQ(normal->mRedCtrl->value(), 2);
  normal->ClickButton();
  EXPECT_EQ(Save().GetDiamondExtraCount(kNormal), 1);
  EXPECT_EQ(Save().GetDiamond(), 0);
  EXPECT_EQ(BagSize(), 3u);
}

// 95 minutes hold three whole periods of 30. The start moves on by 90 minutes to five minutes ago,
// while the count rises from 0 to 1 and not to 3. The five minutes left over still count toward
// the next opening.
TEST_F(ChestScreens, ThePeriodsMissedWhileAwayGiveOneOpeningAndMoveTheStartByWholePeriods) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  Save().UsserInfo_SetTimeBoxCount(kNormal, 0);
  const int64_t now = Zek::Util::Utils::GetTimeStamp();
  Save().SetTimeBoxTime(kNormal, now - 95 * 60);
  normal->UpdateBox();
  // The configured period is replaced by 30 minutes to keep the numbers small. The value survives
  // the second UpdateBox below, so both halves of the test use it.
  normal->PerTime = 30 * 60;
  Steps(1);
  EXPECT_EQ(Save().GetTimeBoxCount(kNormal), 1);
  // This can be compared exactly because the new start is worked out from the old one, not from
  // the clock at the time of the grant.
  EXPECT_EQ(Save().GetTimeBoxTime(kNormal), now - 5 * 60);
  EXPECT_TRUE(normal->FreeParent->activeSelf());
  EXPECT_FALSE(normal->NotFreeParent->activeSelf());
  // Short of a period, the countdown runs.
  Save().UsserInfo_SetTimeBoxCount(kNormal, 0);
  Save().SetTimeBoxTime(kNormal, now - 10 * 60);
  normal->UpdateBox();
  Steps(1);
  EXPECT_EQ(Save().GetTimeBoxCount(kNormal), 0);
  // Ten minutes into a period of 30 leave 1200 seconds. The tolerance of 2 covers clock time that
  // passes between reading `now` and the frame.
  EXPECT_NEAR(static_cast<double>(normal->last), 20 * 60, 2);
  EXPECT_NE(normal->mCountDownCtrl->Text_Time->text().find("Free in"), std::string::npos);
}

// Payment and reward both wait for a good reply, so each kind of failure has to leave diamonds,
// bag, count and window as they were. The balance is checked twice, once before the request and
// once on the reply, because it can change between the two.
TEST_F(ChestScreens, AFailedOrRefusedReplyTakesNothingAndGivesNothing) {
  ShopItemDiamondBoxBase* large = Chest(kLarge);
  ASSERT_NE(large, nullptr);
  NoFree(kLarge);
  SetDiamonds(1000);
  const size_t bag = BagSize();
  // No reply at all (this build's network), then a server refusal.
  Zek::Net::NetResponse refused;
  refused.error = std::make_shared<GameProtocol::CCommonRespMsg>();
  refused.error->m_nStatusCode = 8;
  // The empty response has a null `error`, which stands for no reply at all; the second carries
  // status 8. Neither adds a report, as the exact comparison further down confirms.
  for (const Zek::Net::NetResponse& r : {Zek::Net::NetResponse{}, refused}) {
    answer = r;
    large->ClickButton();
    EXPECT_EQ(BagSize(), bag);
    EXPECT_EQ(Save().GetDiamond(), 1000);
    EXPECT_EQ(large->Transfer().count, 0);
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenSingle));
  }
  // The diamonds are spent elsewhere before the reply arrives: the opening
  // is refused on the reply, reported once, and nothing goes negative.
  answer = Confirmed();
  hold = true;
  // The click passes the first check with 1000 diamonds and sends its request, and then the reply
  // is kept back.
  large->ClickButton();
  ASSERT_TRUE(held);
  SetDiamonds(10);
  Zek::Net::NetResponse ok = Confirmed();
  // The balance is now 10 against a price of 300. Even a confirmed reply must not give the piece
  // or push the balance below zero.
  held(ok);
  EXPECT_EQ(Save().GetDiamond(), 10);
  EXPECT_EQ(BagSize(), bag);
  EXPECT_EQ(reports, (std::vector<std::string>{"ShopItemDiamondBox: not enough diamonds on reply"}));
  // Too few diamonds to start: the tip, and no request.
  sent.clear();
  large->ClickButton();
  EXPECT_TRUE(sent.empty());
}

// The roll is made before anything is sent or spent. An empty roll therefore stops the opening
// with no request, and the timed opening is still there afterwards.
TEST_F(ChestScreens, AChapterWithoutAChestRowOpensNothingAndIsReportedOnce) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  Save().mStage->CurrentStage = 40;
  const size_t bag = BagSize();
  normal->ClickButton();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(BagSize(), bag);
  EXPECT_EQ(Save().GetTimeBoxCount(kNormal), 1);
  // One report comes from the table lookup for stage 40 and one from the chest that received the
  // empty roll, in that order.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("Box_SilverNormalBox has no row for stage 40"), std::string::npos);
  EXPECT_EQ(reports[1], "ShopItemDiamondBox: empty roll for box 1026");
}

// Time is counted in frames of 1/60 s. After 60 and 136 frames the clock stands at about 3.27 s
// and close is still hidden; 8 more make 3.4 s and it shows. The two checks so enclose the moment
// of change without depending on the exact frame.
TEST_F(ChestScreens, TheWindowRevealsThePieceThenShowsRetryAndCloseAfterThreeAndAThirdSeconds) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  normal->ClickButton();
  BoxOpenSingleUICtrl* w = Single();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mBoxCtrl->playedState, "BoxOpenShow_eNormal");
  EXPECT_FALSE(w->Button_Close->gameObject()->activeSelf());
  Steps(60);  // 1.0 s
  EXPECT_EQ(w->mBoxCtrl->playedState, "BoxOpenOpen_eNormal");
  Steps(136);  // 3.27 s
  EXPECT_FALSE(w->Button_Close->gameObject()->activeSelf());
  Steps(8);  // 3.4 s
  EXPECT_TRUE(w->Button_Close->gameObject()->activeSelf());
  EXPECT_EQ(w->Text_Name->text(), w->equipdata.NameOnlyString());
  Steps(30);
  // Half a second later the panels have changed places: retry has grown to full scale and the
  // chest has shrunk to zero.
  EXPECT_FLOAT_EQ(w->mRetryCtrl->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(w->mBoxCtrl->transform()->localScale().x, 0.0f);
}

// Exactly one of three layouts may show: free with a timed opening, extra with an extra one, paid
// with neither. In the paid layout the old price appears only when it differs from the current
// one, as with 280 against 300; 100 against 100 hides it.
TEST_F(ChestScreens, TheRetryPanelOffersFreeExtraOrPaidOpenings) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  normal->ClickButton();
  BoxOpenSingleUICtrl* w = Single();
  ASSERT_NE(w, nullptr);
  BoxOpenSingleRetryCtrl* r = w->mRetryCtrl;
  struct Case {
    int32_t timed, extra, now, old;
    bool free, extraShown, paid, oldShown;
    float labelY;
  };
  // The panel keeps the label's original height in retry_y. It is read here before Init is called
  // with the test's cases, and those cases expect the label back at that height, except where a
  // lone price moves it to kLabelY.
  const float recorded = r->retry_y;
  for (Case c : {Case{1, 0, 100, 100, true, false, false, false, recorded},
                 Case{0, 1, 100, 100, false, true, false, false, recorded},
                 Case{0, 0, 100, 100, false, false, true, false, BoxOpenSingleRetryCtrl::kLabelY},
                 Case{0, 0, 280, 300, false, false, true, true, recorded}}) {
    Save().UsserInfo_SetTimeBoxCount(kNormal, c.timed);
    Save().SetDiamondExtraCount(kNormal, c.extra);
    r->Init(kNormal, c.now, c.old);
    EXPECT_EQ(r->freeparent->activeSelf(), c.free) << c.now;
    EXPECT_EQ(r->extraparent->activeSelf(), c.extraShown);
    EXPECT_EQ(r->notfreeparent->activeSelf(), c.paid);
    EXPECT_EQ(r->mRedNodeCtrl->value(), c.timed);
    if (c.extraShown) {
      EXPECT_EQ(r->Text_Extra->text(), "1/1");
    }
    if (c.paid) {
      EXPECT_EQ(r->mGoldOld->gameObject()->activeSelf(), c.oldShown);
      EXPECT_EQ(r->mGoldNow->gold, c.now);
      EXPECT_FLOAT_EQ(r->rect_retry->anchoredPosition().y, c.labelY);
      // A price shown alone takes the place the old price would have had; with both in view it
      // sits at its own height.
      EXPECT_FLOAT_EQ(r->rect_now->anchoredPosition().y, c.oldShown ? r->now_y : r->old_y);
    }
  }
}

// The retry applies the same order as the panel. With no opening of either kind and 0 diamonds it
// sends nothing and registers the diamond offer's proxy; one extra opening is then enough to send
// a request while the balance is still 0.
TEST_F(ChestScreens, RetryWithTooFewDiamondsOpensTheDiamondOfferAndAFreeOneOpensAtOnce) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  normal->ClickButton();
  BoxOpenSingleUICtrl* w = Single();
  ASSERT_NE(w, nullptr);
  NoFree(kNormal);
  SetDiamonds(0);
  sent.clear();
  w->OnRetry();
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(Facade::Instance()->RetrieveProxy("ShopSingleProxy"), nullptr);
  Save().SetDiamondExtraCount(kNormal, 1);
  w->OnRetry();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(Save().GetDiamondExtraCount(kNormal), 0);
}

// The window checks its input in steps: a proxy is there, it has data, the data has the right
// type, and the transfer holds a piece. Each case fails one step further on. The window stays open
// after a refusal, with bTransfer false, so the test closes it itself.
TEST_F(ChestScreens, TheChestWindowRefusesBadInputWithOneReport) {
  struct Case {
    std::shared_ptr<Proxy> proxy;
    std::string report;
  };
  BoxOpenSingleProxy::Transfer noData;
  for (const Case& c : {Case{nullptr, "BoxOpenSingleUICtrl: proxy is null"},
                        Case{std::make_shared<Proxy>("BoxOpenSingleProxy"), "BoxOpenSingleUICtrl: proxy.Data is null"},
                        Case{std::make_shared<Proxy>("BoxOpenSingleProxy", std::any(3)),
                             "BoxOpenSingleUICtrl: proxy is not a BoxOpenSingleProxy.Transfer."},
                        Case{std::make_shared<BoxOpenSingleProxy>(noData), "BoxOpenUICtrl: Transfer.data is null."}}) {
    // Proxies stay registered under their name from one case to the next. Without the removal, the
    // null case could find one left from before.
    Facade::Instance()->RemoveProxy("BoxOpenSingleProxy");
    if (c.proxy) Facade::Instance()->RegisterProxy(c.proxy);
    reports.clear();
    WindowUI::ShowWindow(W::WindowID_BoxOpenSingle);
    EXPECT_EQ(reports, (std::vector<std::string>{c.report}));
    BoxOpenSingleUICtrl* w = Single();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->bTransfer);
    WindowUI::CloseWindow(W::WindowID_BoxOpenSingle);
  }
}

TEST_F(ChestScreens, ChestStateNamesCarryTheChestsSuffix) {
  using S = BoxOpenBoxAniCtrl::BoxState;
  EXPECT_EQ(BoxOpenBoxAniCtrl::StateName(S::BoxOpenShow, kLarge), "BoxOpenShow_eLarge");
  EXPECT_EQ(BoxOpenBoxAniCtrl::StateName(S::BoxOpenOpen, kNormal), "BoxOpenOpen_eNormal");
  // A type that is neither chest still gets the underscore, with nothing after it.
  EXPECT_EQ(BoxOpenBoxAniCtrl::StateName(S::BoxOpenStand, 7), "BoxOpenStand_");
}

}  // namespace

namespace {

// The button is free when the remaining time reaches zero or falls below it, which covers a period
// that ended while nobody looked. One second left still shows the countdown and the gold price.
TEST_F(ChestScreens, TheChooserCountsDownToAFreeChestAndHoldsStillWhileTheOpeningsAreFull) {
  WindowUI::ShowWindow(W::WindowID_BoxChoose);
  auto* m = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("BoxChooseMediator").get());
  ASSERT_NE(m, nullptr);
  auto* w = m->Panel()->GetComponentInChildren<BoxChooseUICtrl>(true);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text_Title->text(), "Choose a Chest");
  ASSERT_EQ(w->mButtons.size(), 2u);
  BoxChooseButtonCtrl* b = w->mButtons[0];
  EXPECT_EQ(b->chooseType, kNormal);
  EXPECT_EQ(b->needgold, 1500);
  EXPECT_EQ(b->Text_Get->text(), "Diamond Chest");
  struct Case {
    int64_t remaining;
    bool free;
  };
  Save().UsserInfo_SetTimeBoxCount(kNormal, 0);
  for (Case c : {Case{3661, false}, Case{1, false}, Case{0, true}, Case{-30, true}}) {
    // Update works out the remaining time as start plus needtime minus now, so the start is set
    // backwards from the wanted result. With 3661 seconds left the text is one hour, one minute
    // and one second.
    b->localtime = Zek::Util::Utils::GetTimeStamp() - b->needtime + c.remaining;
    b->Update();
    EXPECT_EQ(b->Text_FreeGet->gameObject()->activeSelf(), c.free) << c.remaining;
    EXPECT_EQ(b->Text_FreeTime->gameObject()->activeSelf(), !c.free) << c.remaining;
    EXPECT_EQ(b->mGoldCtrl->gameObject()->activeSelf(), !c.free) << c.remaining;
    if (c.remaining == 3661) {
      EXPECT_EQ(b->Text_FreeTime->text(), "Free in 01:01:01");
    }
  }
  // Full: the button keeps what it showed last.
  Save().UsserInfo_SetTimeBoxCount(kNormal, 1);
  // A start of now would leave the full wait and bring the countdown back if the button were
  // updated. The free text from the -30 case is still there because a full count skips that step.
  b->localtime = Zek::Util::Utils::GetTimeStamp();
  b->Update();
  EXPECT_TRUE(b->Text_FreeGet->gameObject()->activeSelf());
}

// The standalone timed chest item, built with the parts it looks for.
engine::Ref<engine::GameObject> TimedChestObject() {
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("TimedChest");
  engine::GameObject::Create("Text_Title", root->transform())->AddComponent<engine::Text>();
  engine::GameObject::Create("Image_BG", root->transform())->AddComponent<engine::Image>();
  engine::GameObject::Create("Image_Icon", root->transform())->AddComponent<engine::Image>();
  engine::Ref<engine::GameObject> button = engine::GameObject::Create("Button_Get", root->transform());
  button->AddComponent<ButtonCtrl>();
  engine::GameObject::Create("Text_Free", button->transform())->AddComponent<engine::Text>();
  engine::GameObject::Create("Gold", button->transform())->AddComponent<GoldTextCtrl>();
  engine::Ref<engine::GameObject> dial = engine::GameObject::Create("CountDown", root->transform());
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("child", dial->transform());
  engine::GameObject::Create("Image_Fill", child->transform())->AddComponent<engine::Image>();
  engine::GameObject::Create("Text_Time", child->transform())->AddComponent<engine::Text>();
  dial->AddComponent<CountDownCtrl>();
  return root;
}

TEST_F(ChestScreens, TheTimedChestItemPricesByIndexAndOnlyTheFirstOpensForFree) {
  engine::Ref<engine::GameObject> first = TimedChestObject(), second = TimedChestObject();
  auto* item0 = first->AddComponent<ShopItemDiamondBox>();
  auto* item1 = second->AddComponent<ShopItemDiamondBox>();
  // The period is already set when the component is added, before Init. 28800 seconds are eight
  // hours.
  EXPECT_EQ(item0->PerTime, 28800);  // the configured period of box 1026, in seconds
  std::vector<std::pair<int32_t, ShopItemDiamondBox*>> clicks;
  item1->OnClickButton = [&clicks](int32_t index, ShopItemDiamondBox* item) { clicks.emplace_back(index, item); };
  // The item starts with its free layout; without an opening it shows the
  // price instead.
  const int64_t now = Zek::Util::Utils::GetTimeStamp();
  Save().UsserInfo_SetTimeBoxCount(kNormal, 0);
  Save().SetTimeBoxTime(kNormal, now - 10 * 60);
  item0->Init(0);
  item1->Init(1);
  EXPECT_EQ(item0->Text_Title->text(), "Timed Chest");
  EXPECT_EQ(item1->Text_Title->text(), "Big Chest");
  EXPECT_EQ(ShopItemDiamondBox::PriceOf(0), 600);
  EXPECT_EQ(ShopItemDiamondBox::PriceOf(2), 9400);
  // The first item is free while its timed opening is there; the second
  // never is and keeps its price in view.
  EXPECT_FALSE(item1->GetCanFree());
  EXPECT_FALSE(item1->Text_Free->gameObject()->activeSelf());
  EXPECT_TRUE(item1->mGoldCtrl->gameObject()->activeSelf());
  EXPECT_FALSE(item1->mCountDownCtrl->bShow);
  // The countdown runs from the period's start; 95 minutes into a 30-minute
  // period grants the opening again and moves the start by three periods.
  item0->PerTime = 30 * 60;
  Steps(1);
  EXPECT_FALSE(item0->GetCanFree());
  EXPECT_TRUE(item0->mCountDownCtrl->bShow);
  EXPECT_FALSE(item0->Text_Free->gameObject()->activeSelf());
  EXPECT_TRUE(item0->mGoldCtrl->gameObject()->activeSelf());
  EXPECT_EQ(item0->Image_BG->color(), engine::Color::White());
  EXPECT_NEAR(static_cast<double>(item0->last), 20 * 60, 2);
  EXPECT_NEAR(item0->mCountDownCtrl->Image_Fill->fillAmount(), 1.0 / 3, 0.01);
  EXPECT_NE(item0->mCountDownCtrl->Text_Time->text().find("Free in"), std::string::npos);
  Save().SetTimeBoxTime(kNormal, now - 95 * 60);
  item0->UpdateBox();
  Steps(1);
  EXPECT_TRUE(item0->GetCanFree());
  EXPECT_EQ(Save().GetTimeBoxCount(kNormal), 1);
  EXPECT_EQ(Save().GetTimeBoxTime(kNormal), now - 5 * 60);
  EXPECT_TRUE(item0->Text_Free->gameObject()->activeSelf());
  EXPECT_FALSE(item0->mGoldCtrl->gameObject()->activeSelf());
  EXPECT_EQ(item0->Text_Free->text(), "Free");
  EXPECT_EQ(item0->Image_BG->color(), engine::Color::Yellow());
  EXPECT_FALSE(item0->mCountDownCtrl->bShow);
  // Both items see the same save, where the count is now 1. The second stays paid because of its
  // index, not because no opening is there.
  EXPECT_FALSE(item1->GetCanFree());  // the second item never opens for free
  // The button hands its index and item to the click; none set, nothing.
  item1->Button_Get->onClick();
  item0->Button_Get->onClick();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].first, 1);
  EXPECT_EQ(clicks[0].second, item1);
}

}  // namespace

namespace {

// Adds the multi-piece chest window to the chest fixture. Open() registers the transfer before it
// shows the window, because the window reads its proxy when it opens. The retry callback only
// counts its calls, so tests of the retry rule neither pay nor roll.
class ChestOpening : public ChestScreens {
 protected:
  BoxOpenUICtrl* Open(std::vector<TableTool::Drop_DropModel::DropData> list) {
    BoxOpenProxy::Transfer t;
    // This flag tells an empty chest from a transfer without a list: Open({}) runs through to the
    // end, while a transfer with the flag unset is reported and closes the window.
    t.hasList = true;
    t.list = std::move(list);
    // Prices are indexed by open count. The window starts at count 1, so its retry offers 80 and
    // not 50.
    t.diamonds = {50, 80};
    t.retry_callback = [this] { ++retries; };
    Facade::Instance()->RegisterProxy(std::make_shared<BoxOpenProxy>(t));
    WindowUI::ShowWindow(W::WindowID_BoxOpen);
    return Window();
  }
  static BoxOpenUICtrl* Window() {
    auto* m = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("BoxOpenModuleMediator").get());
    return m != nullptr && m->Panel() != nullptr ? m->Panel()->GetComponentInChildren<BoxOpenUICtrl>(true) : nullptr;
  }
  static bool Open43() { return WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne); }
  // The window switches the button's parent on and off, so the button's own flag would say nothing
  // here.
  static bool CloseShown(BoxOpenUICtrl* w) {
    return w->mButtonClose->transform()->parent()->gameObject()->activeSelf();
  }
  static TableTool::Drop_DropModel::DropData Entry(TableTool::PropType type, int id, int count) {
    TableTool::Drop_DropModel::DropData d;
    d.type = type;
    d.id = id;
    d.count = count;
    return d;
  }
  int retries = 0;
};

// The chest bursts at 1.65 s, between the checks at 96 and 102 frames. After that each reveal
// waits for the one before it to close: the loop closes three and expects a new one after the
// first two only.
TEST_F(ChestOpening, EntriesAreRevealedOneAtATimeThenLaidOutBeforeCloseAndRetryShow) {
  using P = TableTool::PropType;
  BoxOpenUICtrl* w = Open({Entry(P::eEquip, 141010, 1), Entry(P::eEquip, 141010, 1), Entry(P::eCurrency, 1, 30)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mEquipTransfer.size(), 3u);  // equal pieces stay apart
  EXPECT_EQ(w->mBoxCtrl->mBoxCtrl->playedState, "BoxOpenShow");
  EXPECT_FALSE(CloseShown(w));
  Steps(96);  // 1.6 s
  EXPECT_EQ(w->mBoxCtrl->mBoxCtrl->playedState, "BoxOpenOpen");
  EXPECT_FALSE(Open43());
  Steps(6);  // past 1.65 s
  EXPECT_TRUE(Open43());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(w->currentIndex, i - 1);
    WindowUI::CloseWindow(W::WindowID_BoxOpenOne);
    Steps(2);
    EXPECT_EQ(Open43(), i < 3) << i;
  }
  // The grid: its title 0.3 s and three items 0.2 s apart.
  EXPECT_EQ(w->mState, BoxOpenUICtrl::EState::eDoing);
  // Title and items take 0.3 + 3 x 0.2 = 0.9 s. With the two frames from the loop's last turn, 50
  // frames are about 0.83 s and 60 frames are 1.0 s, one on each side of the end.
  Steps(48);  // 0.8 s: the last item's pause still runs
  EXPECT_EQ(w->mState, BoxOpenUICtrl::EState::eDoing);
  Steps(10);
  EXPECT_EQ(w->mState, BoxOpenUICtrl::EState::eDone);
  EXPECT_TRUE(CloseShown(w));
  EXPECT_EQ(w->mGoldCtrl->gold, 80);  // the open count 1 prices the second entry
}

// With nothing to reveal the window goes from the burst straight to the grid, where only the
// title's 0.3 s remain. At 132 frames, 2.2 s, it is done.
TEST_F(ChestOpening, AnEmptyChestShowsOnlyTheGridsTitleAndTheRetryRuleChecksTheDiamonds) {
  BoxOpenUICtrl* w = Open({});
  ASSERT_NE(w, nullptr);
  Steps(102);
  EXPECT_FALSE(Open43());
  Steps(30);
  EXPECT_EQ(w->mState, BoxOpenUICtrl::EState::eDone);
  struct Case {
    int64_t diamonds;
    int runs;
  };
  // The two balances lie on either side of the price of 80: 79 leads to the diamond offer, and
  // exactly 80 is enough to run the retry.
  for (Case c : {Case{79, 0}, Case{80, 1}}) {
    retries = 0;
    // The case with 79 registers this proxy. If it stayed, the case with 80 would see an offer it
    // did not cause.
    Facade::Instance()->RemoveProxy("ShopSingleProxy");
    SetDiamonds(c.diamonds);
    w->OnRetry();
    EXPECT_EQ(retries, c.runs) << c.diamonds;
    EXPECT_EQ(Facade::Instance()->RetrieveProxy("ShopSingleProxy") != nullptr, c.runs == 0) << c.diamonds;
  }
}

TEST_F(ChestOpening, BadInputIsReportedOnceAndTheWindowCloses) {
  struct Case {
    std::shared_ptr<Proxy> proxy;
    std::string report;
  };
  BoxOpenProxy::Transfer noList;
  for (const Case& c : {Case{nullptr, "BoxOpenUICtrl: proxy is null"},
                        Case{std::make_shared<Proxy>("BoxOpenProxy"), "BoxOpenUICtrl: proxy.Data is null"},
                        Case{std::make_shared<Proxy>("BoxOpenProxy", std::any(std::vector<int>{1})),
                             "BoxOpenUICtrl: proxy is not a BoxOpenProxy.Transfer."},
                        Case{std::make_shared<BoxOpenProxy>(noList), "BoxOpenUICtrl: proxy.list is null."}}) {
    Facade::Instance()->RemoveProxy("BoxOpenProxy");
    if (c.proxy) Facade::Instance()->RegisterProxy(c.proxy);
    reports.clear();
    WindowUI::ShowWindow(W::WindowID_BoxOpen);
    EXPECT_EQ(reports, (std::vector<std::string>{c.report}));
    // Unlike the single chest window, this one closes itself on bad input, so the loop needs no
    // closing call.
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpen));
  }
}

}  // namespace

namespace {

// A strip of 25 cells 100 wide, built in place.
class ChestStrip : public ChestScreens {
 protected:
  // The cells must exist before the strip component is added, since it collects them into mList
  // and takes their width of 100 as perwidth at that point. The result is owned by `root`, which
  // has to live as long as the strip is used.
  BoxOpenScrollCtrl* Make() {
    root = engine::GameObject::Create("strip");
    root->AddComponent<engine::RectTransform>();
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("scrollparent", root->transform());
    parent->AddComponent<engine::RectTransform>();
    for (int i = 0; i < BoxOpenScrollCtrl::kCount; ++i) {
      engine::Ref<engine::GameObject> cell = engine::GameObject::Create(std::to_string(i), parent->transform());
      cell->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
      cell->AddComponent<BoxOpenOneCtrl>();
    }
    return root->AddComponent<BoxOpenScrollCtrl>();
  }
  engine::Ref<engine::GameObject> root;
};

// The strip moves through three states: 1 spins until a result is known, 2 runs out to the result,
// 3 slows down and then calls OnScrollEnd. Three ids have to fill 25 cells, so they repeat, and a
// cell with id 0 would mean a gap, both at the start and after cells have been reused.
TEST_F(ChestStrip, FewIdsRepeatAroundTheStripAndARunOutStopsOnTheResult) {
  BoxOpenScrollCtrl* strip = Make();
  ASSERT_EQ(strip->mList.size(), 25u);
  EXPECT_FLOAT_EQ(strip->perwidth, 100);
  strip->Init({141010, 141011, 221010});
  for (BoxOpenOneCtrl* cell : strip->mList) EXPECT_NE(cell->shownId, 0);
  Steps(1);  // the spin starts
  EXPECT_EQ(strip->state, 1);
  for (int i = 0; i < 30; ++i) strip->Step(0.1f);
  EXPECT_GT(strip->gocount, 0);
  for (BoxOpenOneCtrl* cell : strip->mList) EXPECT_NE(cell->shownId, 0);
  bool ended = false;
  strip->OnScrollEnd = [&] { ended = true; };
  TableTool::Drop_DropModel::DropData result;
  result.id = 221010;
  strip->ReceiveData(result);
  EXPECT_EQ(strip->state, 2);
  EXPECT_GE(strip->currentindex, 0);
  EXPECT_LT(strip->currentindex, 3);
  EXPECT_EQ(strip->mEquips[static_cast<size_t>(strip->resultindex)], 221010);
  // The loop is limited to 40 steps, 4 s of strip time, so a strip that never arrives fails the
  // next check instead of hanging the test.
  for (int i = 0; i < 40 && strip->state == 2; ++i) strip->Step(0.1f);
  EXPECT_EQ(strip->state, 3);
  // The distance covered ends exactly on the planned length. An overshoot would leave the result
  // beside its mark.
  EXPECT_FLOAT_EQ(strip->framealldis, strip->maxlength);
  // 250 frames are about 4.17 s, just past the slow-down.
  Steps(250);  // the 4 s slow-down
  EXPECT_TRUE(ended);
}

// An id that is not on the strip has no index to stop at. It is reported with that id, the current
// index stays as it was, and the strip goes on to states 2 and 3, so a bad result cannot leave it
// spinning.
TEST_F(ChestStrip, AResultThatIsNoEquipmentIsReportedAndTheStripStillRunsOut) {
  BoxOpenScrollCtrl* strip = Make();
  strip->Init({141010});
  Steps(1);
  strip->Step(0.5f);
  const int32_t before = strip->currentindex;
  TableTool::Drop_DropModel::DropData gold;
  gold.id = 1;
  strip->ReceiveData(gold);
  EXPECT_EQ(reports, (std::vector<std::string>{"BoxOpenScrollCtrl: GetResultIndex[1] is error."}));
  EXPECT_EQ(strip->currentindex, before);
  EXPECT_EQ(strip->state, 2);
  for (int i = 0; i < 40 && strip->state == 2; ++i) strip->Step(0.1f);
  EXPECT_EQ(strip->state, 3);
}

}  // namespace

namespace {

// A chest picked in the chooser, rolled as the scripts do on its message,
// then opened from the shop's chest button in window 40.
class PickedChest : public ChestOpening {
 protected:
  // The listener is added after the base setup, so events logged while the fixture is built are
  // not counted. Lines without the "send_event_" mark are ignored.
  void SetUp() override {
    ChestOpening::SetUp();
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind) {
      if (text.find("send_event_") != std::string::npos) events.push_back(text);
    });
  }
  void TearDown() override {
    // Removed before the base teardown because the callback writes to this object's `events`, and
    // closing windows may still log.
    engine::Log::RemoveListener(listener_);
    ChestOpening::TearDown();
  }
  // Goes through the shop's own chooser button, as a player would. Chest() comes first in the
  // condition because it also fills `section`, which the second half reads. A null result means
  // the shop, the button, the window or the type was not found.
  BoxChooseButtonCtrl* Chooser(int32_t type) {
    if (Chest(type) == nullptr || section->Button_Choose == nullptr) return nullptr;
    section->Button_Choose->onClick();
    auto* m = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("BoxChooseMediator").get());
    auto* w = m != nullptr ? m->Panel()->GetComponentInChildren<BoxChooseUICtrl>(true) : nullptr;
    if (w == nullptr) return nullptr;
    for (BoxChooseButtonCtrl* b : w->mButtons)
      if (b->chooseType == type) return b;
    return nullptr;
  }
  // What the scripts do with the chooser's message.
  static void ScriptRoll(int32_t type) {
    Save().ExcuteModeChest(ShopItemDiamondBoxBase::ChestRow(type).SingleDrop);
    WindowUI::CloseWindow(W::WindowID_BoxChoose);
  }
  // Needs `section`, so Chest() or Chooser() must have run before.
  BoxRedAniCtrl* Button() { return section->GetComponentInChildren<BoxRedAniCtrl>(true); }
  size_t Events(const std::string& part) const {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                             [&](const std::string& e) { return e.find(part) != std::string::npos; }));
  }
  std::vector<std::string> events;
  int listener_ = 0;
};

// Picking a chest only records the choice. Gold is taken and the piece given in one step when the
// roll arrives, so 5000 stays 5000 after the click and falls by needgold after ScriptRoll. The
// chest then waits, with its button and red dot shown, until that button opens the window.
TEST_F(PickedChest, IsPaidAndGivenTogetherThenTheChestButtonOpensItAndItsRetryPaysTheNextPrice) {
  BoxChooseButtonCtrl* b = Chooser(kNormal);
  ASSERT_NE(b, nullptr);
  BoxRedAniCtrl* red = Button();
  ASSERT_NE(red, nullptr);
  EXPECT_FALSE(red->Button_Box->gameObject()->activeSelf());  // nothing to open yet
  NoFree(kNormal);
  b->UpdateBoxChooseTime();
  Save().Modify_Gold(5000 - Save().GetGold(), true);
  SetDiamonds(1000);
  const size_t bag = BagSize();
  b->OnClickButton();
  EXPECT_EQ(Save().GetGold(), 5000);  // nothing is taken before the roll
  ScriptRoll(kNormal);
  EXPECT_EQ(Save().GetGold(), 5000 - b->needgold);
  EXPECT_EQ(BagSize(), bag + 1);  // the chest's drop holds one piece
  EXPECT_TRUE(ModeChest::Waiting());
  EXPECT_TRUE(red->Button_Box->gameObject()->activeSelf());
  EXPECT_TRUE(red->Obj_RedNode->activeSelf());

  red->Button_Box->onClick();
  EXPECT_FALSE(ModeChest::Waiting());
  EXPECT_FALSE(red->Button_Box->gameObject()->activeSelf());
  BoxOpenUICtrl* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BoxOpen));
  ASSERT_EQ(w->mEquipTransfer.size(), 1u);
  EXPECT_EQ(w->mTransfer.source, 3);
  EXPECT_EQ(Events("send_event_equipment: step:GET equipment:" + std::to_string(w->mEquipTransfer[0].id)), 1u);
  Steps(102);
  ASSERT_TRUE(Open43());
  WindowUI::CloseWindow(W::WindowID_BoxOpenOne);
  // One piece needs 0.3 + 0.2 = 0.5 s for the grid; 40 frames are about 0.67 s.
  Steps(40);
  ASSERT_EQ(w->mState, BoxOpenUICtrl::EState::eDone);
  const std::vector<int32_t> prices = ShopItemDiamondBoxBase::ChestRow(kNormal).Price1;
  ASSERT_FALSE(prices.empty());
  // Index 1 is the second price. With a single entry in the list the minimum gives index 0, the
  // same fallback to the last price that the shop uses.
  const int32_t second = prices[std::min<size_t>(1, prices.size() - 1)];
  EXPECT_EQ(w->mGoldCtrl->gold, second);

  // The retry takes the shown price and opens the window again on the new
  // chest, one count further.
  w->OnRetry();
  EXPECT_EQ(Save().GetDiamond(), 1000 - second);
  EXPECT_EQ(BagSize(), bag + 2);
  EXPECT_EQ(Window()->mTransfer.count, 2);
  EXPECT_EQ(Window()->mState, BoxOpenUICtrl::EState::eDoing);
  EXPECT_TRUE(reports.empty());
}

TEST_F(PickedChest, AFreeChestSpendsTheTimedOpeningAndBadRollsTakeNothingWithOneReport) {
  BoxChooseButtonCtrl* b = Chooser(kNormal);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(Save().GetTimeBoxCount(kNormal), 1);
  const int64_t gold = Save().GetGold();
  const size_t bag = BagSize();
  b->OnClickButton();
  ScriptRoll(kNormal);
  EXPECT_EQ(Save().GetTimeBoxCount(kNormal), 0);
  EXPECT_EQ(Save().GetGold(), gold);
  EXPECT_EQ(BagSize(), bag + 1);
  // The waiting chest is opened here so that Waiting() is false when the cases begin; otherwise
  // their check for it would fail on this chest and not on their own.
  Button()->Button_Box->onClick();
  WindowUI::CloseWindow(W::WindowID_BoxOpen);

  struct Case {
    const char* what;
    std::function<void()> breakIt;
    int32_t drop;
    std::vector<std::string> report;
  };
  const int32_t drop = ShopItemDiamondBoxBase::ChestRow(kNormal).SingleDrop;
  // Both failures happen between the pick and the roll: an unknown drop that yields no entries,
  // and gold that has gone in the meantime. Neither may take gold, give a piece or leave a chest
  // waiting.
  for (const Case& c : {Case{"no such drop",
                             [] {},
                             987654,
                             {"Drop_DropModel_Extra: GetDropList DropID:987654 is not in the table!",
                              "ModeChest: the chest rolled no entries"}},
                        Case{"gold spent before the roll",
                             [] { Save().Modify_Gold(-Save().GetGold(), true); },
                             drop,
                             {"ModeChest: not enough gold"}}}) {
    NoFree(kNormal);
    b->UpdateBoxChooseTime();
    Save().Modify_Gold(5000 - Save().GetGold(), true);
    reports.clear();
    b->OnClickButton();
    c.breakIt();
    // Read after breakIt, because the second case empties the purse itself and only the roll's own
    // effect is being checked.
    const int64_t before = Save().GetGold();
    Save().ExcuteModeChest(c.drop);
    EXPECT_EQ(Save().GetGold(), before) << c.what;
    EXPECT_EQ(BagSize(), bag + 1) << c.what;
    EXPECT_FALSE(ModeChest::Waiting()) << c.what;
    EXPECT_EQ(reports, c.report) << c.what;
  }
  // Too little gold to pick: the tip, and nothing is asked of the scripts.
  Save().Modify_Gold(-Save().GetGold(), true);
  b->OnClickButton();
  // With no pick pending, the roll is treated as a chest from a run: it costs nothing, even with 0
  // gold, and its source is kSourceMainBattle instead of 3. The bag holds two more than at the
  // start, one from the free chest and one from this.
  Save().ExcuteModeChest(drop);  // a script chest of its own: free, from a run
  EXPECT_EQ(BagSize(), bag + 2);
  Button()->Button_Box->onClick();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->mTransfer.source, ModeChest::kSourceMainBattle);
}

TEST_F(PickedChest, TheNormalChestListensForRewardsAndOpensOnlyWhatItCouldOpenByItsButton) {
  ShopItemDiamondBoxBase* normal = Chest(kNormal);
  ASSERT_NE(normal, nullptr);
  auto* ads = dynamic_cast<AdsRequestHelper::DummyAdapter*>(&AdsRequestHelper::getRewardedAdapter());
  ASSERT_NE(ads, nullptr);
  // The chest has to be compared as an AdsCallback pointer, because with several base classes that
  // address can differ from the one of `normal`. A count of 1 also shows that it is not registered
  // twice.
  ASSERT_EQ(std::count(ads->callbacks.begin(), ads->callbacks.end(),
                       static_cast<AdsRequestHelper::AdsCallback*>(dynamic_cast<ShopItemDiamondBoxNormal*>(normal))),
            1);
  auto deliver = [&](auto call) {
    // The loop runs over a copy of the list, so a callback that adds or removes listeners cannot
    // disturb it.
    for (AdsRequestHelper::AdsCallback* cb : std::vector<AdsRequestHelper::AdsCallback*>(ads->callbacks)) call(cb);
  };
  struct Case {
    int32_t timed;
    int64_t diamonds;
    size_t sent;
  };
  // Free: opens; paid and affordable: opens; paid and short: nothing.
  for (Case c : {Case{1, 0, 1}, Case{0, 1000, 1}, Case{0, 0, 0}}) {
    NoFree(kNormal);
    Save().UsserInfo_SetTimeBoxCount(kNormal, c.timed);
    SetDiamonds(c.diamonds);
    sent.clear();
    deliver([](AdsRequestHelper::AdsCallback* cb) { cb->onReward(nullptr, "test"); });
    EXPECT_EQ(sent.size(), c.sent) << c.timed << " " << c.diamonds;
    EXPECT_GE(Save().GetDiamond(), 0);
  }
  // The reward is logged in all three cases, including the one with no opening and no diamonds,
  // where no request was sent.
  EXPECT_EQ(Events("source:eDiamondNormal step:REWARD"), 3u);
  // A close after a reward says nothing; one without says so 0.1 s later.
  for (bool rewarded : {true, false}) {
    // The flag is set by hand to the state a reward would leave. The 8 frames, about 0.13 s, are
    // enough for the delayed message, so the single event counted below belongs to the close
    // without a reward.
    dynamic_cast<ShopItemDiamondBoxNormal*>(normal)->bRewarded = rewarded;
    deliver([](AdsRequestHelper::AdsCallback* cb) { cb->onClose(nullptr, "test"); });
    Steps(8);
  }
  EXPECT_EQ(Events("step:CLOSE_BEFORE"), 1u);
  // A free opening from the button is reported as the ad's click, and the
  // purchase by its name.
  NoFree(kNormal);
  Save().UsserInfo_SetTimeBoxCount(kNormal, 1);
  // Cleared so that the counts below belong to this one click and not to the rewards delivered
  // before it.
  events.clear();
  normal->ClickButton();
  EXPECT_EQ(Events("step:CLICK"), 1u);
  EXPECT_EQ(Events("send_event_shop: purchase:normalpurchasefree"), 1u);
  EXPECT_EQ(Events("send_event_equipment: step:GET"), 1u);  // the single chest window's
  // Gone from the shop, it no longer listens.
  section->OnDeinit();
  EXPECT_EQ(std::count(ads->callbacks.begin(), ads->callbacks.end(),
                       static_cast<AdsRequestHelper::AdsCallback*>(dynamic_cast<ShopItemDiamondBoxNormal*>(normal))),
            0);
}

// The factor only widens: 4 x 1.5 gives 6, while 1.0 and 0.0 both leave the size at 4. The check
// after two more frames shows that the factor is not applied again on each update, which would
// give 9.
TEST_F(ChestScreens, TheChestCameraWidensOnceByTheScreensWidthFactor) {
  struct Case {
    float factor, size;
  };
  const float saved = GameLogic::WidthScale;
  for (Case c : {Case{1.5f, 6.0f}, Case{1.0f, 4.0f}, Case{0.0f, 4.0f}}) {
    GameLogic::WidthScale = c.factor;
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("BoxCamera");
    // The object stays inactive while it is put together, so the control first wakes with the
    // camera and its size of 4 already in place.
    o->SetActive(false);
    o->AddComponent<engine::Camera>()->orthographicSize = 4;
    auto* ctrl = o->AddComponent<BoxCameraCtrl>();
    o->SetActive(true);
    ASSERT_NE(ctrl->mCamera, nullptr);
    EXPECT_FLOAT_EQ(ctrl->mCamera->orthographicSize, c.size) << c.factor;
    Steps(2);
    EXPECT_FLOAT_EQ(ctrl->mCamera->orthographicSize, c.size) << c.factor;
  }
  // WidthScale is shared by the whole process, so the old value is put back for the tests that
  // follow.
  GameLogic::WidthScale = saved;
}

}  // namespace
