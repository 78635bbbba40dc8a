// The reward list, the reward reveal with its single-item window and the
// shop-item detail against the game's own window templates: the grid and
// its timeline, the reveal's steps to the summary, the price that turns red
// with the wallet, the buy hand-over and the reports of a missing record.
#include "UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"
#include "ui/screens/BlackItemOnectrl.h"
#include "ui/screens/BoxOpenGetCtrl.h"
#include "ui/screens/BoxOpenOneProxy.h"
#include "ui/screens/BoxOpenOneUICtrl.h"
#include "ui/screens/EquipBuyInfoUICtrl.h"
#include "ui/screens/RewardShowUICtrl.h"
#include "ui/screens/RewardSimpleUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/UIResourceCreator.h"
#include "ui/window/UIResourceDefine.h"

namespace {

using uitest::UiTest;
using W = WindowID;
// Opens the reward, reveal and shop-detail windows on the runtime content and follows them frame
// by frame. A test hands over its input through a WindowUI call or by registering a proxy before
// ShowWindow, then takes the controller from the mediator and steps time in small frames, so
// expected moments are frame counts multiplied by the frame length. Reports collect in `reports`,
// which tests clear when they run several cases. The shop tests build on the same fixture and add
// a save and an offer tile. Controllers are read even after their window closes, so these tests
// rely on a closed window keeping its objects.
const std::filesystem::path kSharedPopUpsTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Sets only type, id and count; the other fields keep their defaults, and a test that needs
// `onClose` assigns it afterwards.
RewardEntry Entry(TableTool::PropType type, int id, int count) {
  RewardEntry e;
  e.type = type;
  e.id = id;
  e.count = count;
  return e;
}
// Currency with id 1. Tests tell entries apart by the count, which the icons show as text:
// Gold(50) reads "x50".
RewardEntry Gold(int count) { return Entry(TableTool::PropType::eCurrency, 1, count); }

class SharedPopUpsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kSharedPopUpsTestContent);
    TableTool::TableSource::SetContentRoot(kSharedPopUpsTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    // Captures `this`, so reports land in the running test's own list, which is compared as a
    // whole; one unexpected entry is enough to fail.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      // Missing art is not what these tests look at.
      if (tag != "ResourceManager.GetSprite") reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MakeScene();
  }
  void TearDown() override {
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // Null when no mediator is registered under the window's class name or its controller is not a
  // T. Fetch it after the window has been shown.
  template <class T>
  static T* Ctrl(W id) {
    auto mediator = std::dynamic_pointer_cast<MediatorBase>(
        Facade::Instance()->RetrieveMediator(UIResourceDefine::Find(id)->ClassName));
    return mediator ? dynamic_cast<T*>(mediator->ctrl()) : nullptr;
  }
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
  }
  // The icons placed under the reward list's item parent.
  static std::vector<PropOneEquip*> Icons(RewardSimpleUICtrl* ctrl) {
    std::vector<PropOneEquip*> icons;
    engine::Transform* parent = ctrl->itemparent->transform();
    // Children without a PropOneEquip and inactive ones are passed over, so the size of the result
    // is the number of icons now showing, in child order.
    for (size_t i = 0; i < parent->childCount(); ++i)
      if (auto* icon = parent->GetChild(i)->gameObject()->GetComponent<PropOneEquip>())
        if (icon->gameObject()->activeSelf()) icons.push_back(icon);
    return icons;
  }
  // The component's object must have a RectTransform; the lookup is dereferenced without a check.
  static engine::Vector2 At(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  std::vector<std::string> reports;
};

TEST_F(SharedPopUpsTest, TheRewardListLaysOutRowsOfUpToFourCentredUnderItsBackground) {
  struct Case {
    int n;
    float childY, backgroundHeight;
    std::vector<engine::Vector2> positions;
  };
  // Icons stand 140 apart and a full row of four starts at -210. A fifth icon opens a second row
  // at that same left edge, not in the middle. The extra row adds 140 to the background, 190 to
  // 330, and lifts the child by half of that, 70.
  for (const Case& c : {Case{1, 0, 190, {{0, 0}}}, Case{3, 0, 190, {{-140, 0}, {0, 0}, {140, 0}}},
                        Case{5, 70, 330, {{-210, 0}, {-70, 0}, {70, 0}, {210, 0}, {-210, -140}}}}) {
    SCOPED_TRACE(c.n);
    WindowUI::ShowRewardSimple(std::vector<RewardEntry>(static_cast<size_t>(c.n), Gold(50)));
    auto* ctrl = Ctrl<RewardSimpleUICtrl>(W::WindowID_RewardSimple);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->Text_Title->text(), "Rewards");
    EXPECT_FLOAT_EQ(ctrl->child->anchoredPosition().y, c.childY);
    EXPECT_FLOAT_EQ(ctrl->itembg->sizeDelta().y, c.backgroundHeight);
    EXPECT_FLOAT_EQ(ctrl->itembg->sizeDelta().x, 700);  // the width stays
    // 40 frames of 0.02 s are 0.8 s, enough for the five placements and for each icon to reach its
    // full scale of 1.
    Steps(40, 0.02f);
    const std::vector<PropOneEquip*> icons = Icons(ctrl);
    ASSERT_EQ(icons.size(), c.positions.size());
    for (size_t i = 0; i < icons.size(); ++i) {
      EXPECT_EQ(At(icons[i]), c.positions[i]) << i;
      EXPECT_EQ(icons[i]->Text_Value->text(), "x50");
      EXPECT_FLOAT_EQ(icons[i]->transform()->localScale().x, 1);
    }
    WindowUI::CloseWindow(W::WindowID_RewardSimple);
  }
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(SharedPopUpsTest, TheRewardListPlacesIconsOneByOneThenOffersTheTapThatClosesIt) {
  WindowUI::ShowRewardSimple({Gold(1), Gold(2), Gold(3)});
  auto* ctrl = Ctrl<RewardSimpleUICtrl>(W::WindowID_RewardSimple);
  ASSERT_NE(ctrl, nullptr);
  engine::GameObject* tap = ctrl->mTapCloseCtrl->child;
  EXPECT_FALSE(tap->activeSelf());
  // 0.03 s apart on real time, from the first frame: 0, 0.03, 0.06; the tap at 0.09.
  std::vector<std::string> seen;
  // Frames of 0.025 s end at 0.025, 0.05, 0.075 and 0.1 s, so each of the first four passes
  // exactly one event: three icons, then the tap. The fifth shows that nothing more follows.
  for (int i = 0; i < 5; ++i) {
    Steps(1, 0.025f);
    seen.push_back(std::to_string(Icons(ctrl).size()) + (tap->activeSelf() ? " tap" : ""));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "3 tap", "3 tap"}));
  EXPECT_EQ(ctrl->mTapCloseCtrl->Text_Content->text(), "Tap anywhere to close");
  Click(ctrl->mTapCloseCtrl->Button_Close);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_RewardSimple));

  // Closed halfway: the placements stop and the tap never comes.
  WindowUI::ShowRewardSimple({Gold(1), Gold(2), Gold(3), Gold(4), Gold(5)});
  ctrl = Ctrl<RewardSimpleUICtrl>(W::WindowID_RewardSimple);
  // 0.04 s covers the placements at 0 and 0.03 s, so two of the five icons are out when the window
  // closes.
  Steps(2, 0.02f);
  const size_t before = Icons(ctrl).size();
  EXPECT_EQ(before, 2u);
  WindowUI::CloseWindow(W::WindowID_RewardSimple);
  // Another 0.6 s runs far past 0.15 s, when the tap for five icons would have come. `tap` was
  // taken at the first opening and is still the object being checked.
  Steps(30, 0.02f);
  EXPECT_EQ(Icons(ctrl).size(), before);
  EXPECT_FALSE(tap->activeSelf());
}

TEST_F(SharedPopUpsTest, TheRevealShowsEachItemInItsOwnWindowThenTheSummary) {
  const std::vector<RewardEntry> list = {Entry(TableTool::PropType::eEquip, 30101, 5), Gold(40)};
  WindowUI::ShowRewardUI(list);
  auto* ctrl = Ctrl<RewardShowUICtrl>(W::WindowID_RewardShow);
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->mState, RewardShowUICtrl::EState::eDoing);
  // The close button's parent is hidden until the summary is done, so the player cannot leave the
  // window during the reveal.
  EXPECT_FALSE(ctrl->mButtonClose->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(ctrl->mGetCtrl->child->activeSelf());
  EXPECT_FALSE(ctrl->copyitems->activeSelf());

  // The first item opens 0.2 s in, one frame after its turn comes.
  Steps(9, 0.02f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
  Steps(3, 0.02f);
  ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
  std::vector<std::string> shown;
  // Both items pass through the same window, so its controller is fetched again each turn.
  // Equipment and currency fill different tiles, hence the choice of which count text to read.
  for (int item = 0; item < 2; ++item) {
    auto* one = Ctrl<BoxOpenOneUICtrl>(W::WindowID_BoxOpenOne);
    ASSERT_NE(one, nullptr);
    shown.push_back(item == 0 ? one->mEquipCtrl->Text_Count->text() : one->mCurrencyCtrl->Text_Count->text());
    EXPECT_EQ(ctrl->currentIndex, item);
    // The first click ends the reveal, the second closes the window, and
    // closing it moves on.
    one->Button_Close->onClick();
    EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
    one->Button_Close->onClick();
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
    // Two frames let the reveal move on after the close: after item 0 the next window opens, after
    // item 1 the summary appears.
    Steps(2, 0.02f);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"x5", "x40"}));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
  EXPECT_TRUE(ctrl->mGetCtrl->child->activeSelf());
  EXPECT_EQ(ctrl->mGetCtrl->Text_Title->text(), "You received");
  EXPECT_EQ(ctrl->mState, RewardShowUICtrl::EState::eDoing);
  // The summary: 0.3 s of title, then 0.2 s per item.
  Steps(40, 0.02f);
  EXPECT_EQ(ctrl->mGetCtrl->mItems.size(), 2u);
  EXPECT_EQ(ctrl->mState, RewardShowUICtrl::EState::eDone);
  EXPECT_TRUE(ctrl->mButtonClose->transform()->parent()->gameObject()->activeSelf());
  Click(ctrl->mButtonClose);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_RewardShow));
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(SharedPopUpsTest, AnEmptyRevealGoesStraightToTheSummary) {
  WindowUI::ShowRewardUI({});
  auto* ctrl = Ctrl<RewardShowUICtrl>(W::WindowID_RewardShow);
  ASSERT_NE(ctrl, nullptr);
  // With no items the summary still waits for the opening 0.2 s, passed here at 0.24 s. The title
  // then takes 0.3 s, covered by the 20 frames below.
  Steps(12, 0.02f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
  EXPECT_TRUE(ctrl->mGetCtrl->child->activeSelf());
  Steps(20, 0.02f);
  EXPECT_EQ(ctrl->mState, RewardShowUICtrl::EState::eDone);
}

TEST_F(SharedPopUpsTest, ARevealWhoseItemWindowCannotOpenPassesItsItemsAndEnds) {
  // A content root without the single-item window's template.
  for (const char* path : {"UIPanel/RewardShowUIPanel", "UIPanel/CharUI/EquipPropOne"}) FromGameContent(path);
  engine::Resources::SetContentRoot(dir_ / "content");
  ResourceManager1::Reset();
  WindowUI::ShowRewardUI({Gold(1), Gold(2)});
  auto* ctrl = Ctrl<RewardShowUICtrl>(W::WindowID_RewardShow);
  ASSERT_NE(ctrl, nullptr);
  // 1.2 s covers the 0.2 s wait, two items passed over and the 0.7 s summary. No click is needed:
  // a window that fails to open must not leave the reveal waiting for its close.
  Steps(60, 0.02f);
  // One past the last of the two items, so both had their turn.
  EXPECT_EQ(ctrl->currentIndex, 2);
  EXPECT_EQ(ctrl->mState, RewardShowUICtrl::EState::eDone);
  EXPECT_TRUE(ctrl->mButtonClose->gameObject()->activeInHierarchy());
  ASSERT_EQ(errors.size(), 1u);  // the missing window, once
  EXPECT_NE(errors[0].find("BoxOpenOneUIPanel"), std::string::npos);
}

TEST_F(SharedPopUpsTest, ARevealWithoutItsRecordIsReportedAndStaysOpen) {
  struct Case {
    std::shared_ptr<Proxy> proxy;
    const char* report;
  };
  // The three inputs are no proxy at all, a proxy with no data and a proxy holding an int. Each
  // has its own message, so a report tells which one happened.
  for (const Case& c : {Case{nullptr, "RewardShowUICtrl: proxy is null"},
                        Case{std::make_shared<Proxy>("RewardShowProxy"), "RewardShowUICtrl: proxy.Data is null"},
                        Case{std::make_shared<Proxy>("RewardShowProxy", 7),
                             "RewardShowUICtrl: proxy is not a RewardShowProxy.Transfer."}}) {
    reports.clear();
    // The previous case's proxy is still registered, and the first case needs the name to be free.
    Facade::Instance()->RemoveProxy("RewardShowProxy");
    if (c.proxy) Facade::Instance()->RegisterProxy(c.proxy);
    WindowUI::ShowWindow(W::WindowID_RewardShow);
    EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_RewardShow));
    EXPECT_EQ(reports, std::vector<std::string>{c.report});
    // The window stays open after a bad record, so it must be closed here for the next case to
    // open it afresh.
    WindowUI::CloseWindow(W::WindowID_RewardShow);
  }
}

// Adds an initialised save, whose gold the price is compared with, and one offer tile in the
// in-game node. The offer is product 141010 at 300 of currency type 1, and the tests below expect
// these numbers.
class ShopItemDetailTest : public SharedPopUpsTest {
 protected:
  void SetUp() override {
    SharedPopUpsTest::SetUp();
    LocalSave::Instance().InitData();
    Game().SetGameState(GameManager::GameState::eGaming);
    offer = UIResourceCreator::Instance().GetBlackShopOne(GameNode::m_InGame());
    // A fatal failure in SetUp keeps the test body from running, so no test meets a null offer.
    ASSERT_NE(offer, nullptr);
    TableTool::Shop_MysticShop row;
    row.ProductId = 141010;
    row.PriceType = 1;
    row.Price = 300;
    offer->Init(row);
  }
  // The record has to be registered before the window is shown, because the window reads it as it
  // opens. Each call registers a new one with its own callback; a null callback will do when Buy
  // is not pressed.
  EquipBuyInfoUICtrl* Open(std::function<void(BlackItemOnectrl*)> callback) {
    Facade::Instance()->RegisterProxy(std::make_shared<EquipBuyInfoProxy>(
        EquipBuyInfoProxy::Transfer{engine::Ref<BlackItemOnectrl>(offer), std::move(callback)}));
    WindowUI::ShowWindow(W::WindowID_EquipBuyInfo);
    return Ctrl<EquipBuyInfoUICtrl>(W::WindowID_EquipBuyInfo);
  }
  BlackItemOnectrl* offer = nullptr;
};

TEST_F(ShopItemDetailTest, ThePriceIsRedWhileTheWalletCannotPayAndACurrencyChangeRedraws) {
  LocalSave::Instance().UserInfo_SetGold(100);
  EquipBuyInfoUICtrl* ctrl = Open(nullptr);
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->mGoldTextCtrl->text->text(), "x300");
  EXPECT_EQ(ctrl->mGoldTextCtrl->text->color(), GoldTextCtrl::kRed);
  // Exactly the price: 300 against 300 is enough to pay. The colour is checked only after the
  // notification, which the test sends itself.
  LocalSave::Instance().UserInfo_SetGold(300);
  Facade::Instance()->SendNotification("PUB_UI_UPDATE_CURRENCY");
  EXPECT_NE(ctrl->mGoldTextCtrl->text->color(), GoldTextCtrl::kRed);
}

TEST_F(ShopItemDetailTest, TheDetailShowsTheOfferAsAnItemOfLevelOneInItsOwnTile) {
  EquipBuyInfoUICtrl* ctrl = Open(nullptr);
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->mEquipData.EquipID, 141010);
  EXPECT_EQ(ctrl->mEquipData.Level, 1);
  EXPECT_EQ(ctrl->mEquipData.WearIndex, -1);
  EXPECT_FALSE(ctrl->mEquipData.bNew);
  EXPECT_EQ(ctrl->Text_SkillName->text(), ctrl->mEquipData.NameString());
  EXPECT_EQ(ctrl->Text_Buy->text(), "Buy");
  // One attribute line for the bow's one attribute, at the top of its parent.
  ASSERT_EQ(ctrl->mTexts.size(), 1u);
  EXPECT_EQ(ctrl->mTexts[0]->text(), "Attack +20");
  EXPECT_EQ(At(ctrl->mTexts[0].Get()), engine::Vector2(0, 0));
  EXPECT_FALSE(ctrl->Text_Attribute->activeSelf());
  // The window's own tile: the same offer, without its price, not for sale.
  BlackItemOnectrl* own = ctrl->itemone.Get();
  ASSERT_NE(own, nullptr);
  // The window shows a tile of its own with the same product, so hiding the price and disabling
  // Buy on it leave the offer in the shop as it was.
  EXPECT_NE(own, offer);
  EXPECT_EQ(own->transform()->parent(), ctrl->equipparent->transform());
  EXPECT_EQ(own->ProductId(), 141010);
  EXPECT_FALSE(own->mGoldCtrl->gameObject()->activeSelf());
  EXPECT_FALSE(own->Button_Buy->interactable());
  // Opened again: the same tile and lines are reused.
  WindowUI::CloseWindow(W::WindowID_EquipBuyInfo);
  ctrl = Open(nullptr);
  EXPECT_EQ(ctrl->itemone.Get(), own);
  EXPECT_EQ(ctrl->mTexts.size(), 1u);
}

TEST_F(ShopItemDetailTest, BuyClosesAndHandsTheOfferBackWhileCloseAndMaskOnlyClose) {
  std::vector<BlackItemOnectrl*> bought;
  bool openAtCall = true;
  auto callback = [&](BlackItemOnectrl* tile) {
    bought.push_back(tile);
    openAtCall = WindowUI::IsWindowOpened(W::WindowID_EquipBuyInfo);
  };
  for (int button = 0; button < 3; ++button) {
    EquipBuyInfoUICtrl* ctrl = Open(callback);
    ASSERT_NE(ctrl, nullptr);
    // Buy comes last, so a wrong call from Close or Mask would add an entry to `bought` ahead of
    // it.
    Click(button == 0 ? ctrl->Button_Close : button == 1 ? ctrl->Button_Mask : ctrl->Button_Buy);
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_EquipBuyInfo));
  }
  // One entry proves that only Buy called back, and that it handed over the shop's tile and not
  // the window's own copy.
  EXPECT_EQ(bought, std::vector<BlackItemOnectrl*>{offer});
  EXPECT_FALSE(openAtCall);
}

TEST_F(SharedPopUpsTest, TheRevealedItemClosesItselfASecondAfterItsRevealAndAClickJumpsToTheEnd) {
  struct Case {
    RewardEntry entry;
    bool click;
    int closeFrame;  // frames of 0.02 s until the window has closed
    const char* report;
  };
  // Equipment reveals in 2.1 s, a currency in 0.3 s, then 1 s; a click jumps
  // to the end of the reveal; a card is reported and closes 1 s later.
  for (const Case& c :
       {Case{Entry(TableTool::PropType::eEquip, 30101, 5), false, 156, nullptr}, Case{Gold(40), false, 66, nullptr},
        Case{Gold(40), true, 51, nullptr}, Case{Entry(TableTool::PropType::eEquip, 30101, 5), true, 51, nullptr},
        Case{Entry(TableTool::PropType::eCard, 1, 1), false, 51, "BoxOpenOneCtrl: InitUI 1:1!"}}) {
    SCOPED_TRACE(std::to_string(c.closeFrame) + (c.click ? " click " : " ") + std::to_string(c.entry.id));
    reports.clear();
    int closed = 0;
    // The case is const, so its entry is copied before the closing callback is attached.
    RewardEntry entry = c.entry;
    entry.onClose = [&closed] { ++closed; };
    Facade::Instance()->RegisterProxy(std::make_shared<BoxOpenOneProxy>(BoxOpenOneProxy::Transfer{entry}));
    WindowUI::ShowWindow(W::WindowID_BoxOpenOne);
    auto* one = Ctrl<BoxOpenOneUICtrl>(W::WindowID_BoxOpenOne);
    ASSERT_NE(one, nullptr);
    // The click comes before any frame has run, so the whole reveal is skipped and both kinds of
    // item close at the same frame.
    if (c.click) one->Button_Close->onClick();
    // Checks three frames either side of the limit: for 156, still open after 153 frames and
    // closed after 159.
    Steps(c.closeFrame - 3, 0.02f);
    EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
    Steps(6, 0.02f);
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
    // The callback must run once however the window came to close, since the reveal of a whole
    // list moves on when an item closes.
    EXPECT_EQ(closed, 1);
    if (c.report != nullptr) {
      EXPECT_EQ(reports, (std::vector<std::string>{c.report}));
      // A card has no tile here, so neither the equipment nor the currency tile may be showing.
      EXPECT_FALSE(one->mEquipCtrl->gameObject()->activeSelf());
      EXPECT_FALSE(one->mCurrencyCtrl->gameObject()->activeSelf());
    } else {
      EXPECT_TRUE(reports.empty()) << reports.front();
    }
  }
  struct Level {
    int count, level;
  };
  // The level rises just after each five: 5 is still level 1 and 6 is level 2, 10 is still 2 and
  // 11 is level 3.
  for (Level l : {Level{5, 1}, Level{6, 2}, Level{10, 2}, Level{11, 3}})
    EXPECT_EQ(BoxOpenOneEquipCtrl::TitleLevel(l.count), l.level) << l.count;
}

TEST_F(SharedPopUpsTest, TheRevealedItemWithoutItsInputIsReportedAndClosesAtOnce) {
  Facade::Instance()->RemoveProxy("BoxOpenOneProxy");
  WindowUI::ShowWindow(W::WindowID_BoxOpenOne);
  // No frame is stepped, so the window has to close within ShowWindow itself. The reveal of a
  // whole list differs: without its record it stays open.
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BoxOpenOne));
  EXPECT_EQ(reports, (std::vector<std::string>{"BoxOpenOneCtrl: BoxOpenOneProxy is null."}));
}

}  // namespace
