// Store purchases in the running game, started at the hub, bought from the
// shop page's diamond offers through the desktop's default store, the local
// test store: a bought pack reaches the save once, shows its receipt window
// and stays over a restart; a store that refuses, a player who cancels and a
// receipt that does not verify each give one clear line and change nothing;
// a purchase stopped half-way is delivered at the next start and granted
// once, as are a restored and a promoted one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/parts/SaveDataParts.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/shop/ShopOneDiamond.h"
#include "services/store/LocalStores.h"
#include "services/store/PurchaseListener.h"
#include "services/windows/PurChaseOKUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

class StorePurchasesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  void TearDown() override {
    if (lines_ != 0) engine::Log::RemoveListener(lines_);
    lines_ = 0;
    unsetenv("ROOMFALL_TEST_STORE");
    InGameFixture::TearDown();
  }

  // The game at the hub, with the test store in `mode`.
  void StartAtHub(const char* mode = "1") {
    setenv("ROOMFALL_TEST_STORE", mode, 1);
    MainModuleMediator::ResetShared();
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub"}));
    ListenToLines();
    ASSERT_TRUE(StepUntil([] { return HubShown(); }, 900)) << "the hub does not come up";
  }
  void Restart(const char* mode = "1") {
    setenv("ROOMFALL_TEST_STORE", mode, 1);
    MainModuleMediator::ResetShared();
    ASSERT_NO_FATAL_FAILURE(RestartGame());
    ASSERT_TRUE(StepUntil([] { return HubShown(); }, 900)) << "the hub does not come up again";
  }
  static bool HubShown() {
    return WindowUI::IsInit() && WindowUI::IsWindowOpened(WindowID::WindowID_Main) &&
           !WindowUI::IsWindowOpened(WindowID::WindowID_Login) && LocalSave::HasInstance();
  }
  void ListenToLines() {
    if (lines_ != 0) return;
    lines_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind) {
      if (text.rfind("PurchaseFulfilment: ", 0) == 0) told.push_back(text.substr(20));
    });
  }

  // The shop page's offer of a store product, once the page is shown.
  ShopItemDiamond* Offer(const std::string& product) {
    auto* hub = dynamic_cast<MainModuleMediator*>(Facade::Instance()->RetrieveMediator("MainModuleMediator").get());
    if (hub == nullptr) return nullptr;
    hub->TouchPage(0);
    ShopItemDiamond* found = nullptr;
    StepUntil(
        [&] {
          for (ShopItemDiamond* item : engine::FindObjectsOfType<ShopItemDiamond>())
            if (item->gameObject()->activeInHierarchy() && item->productId == product) found = item;
          return found != nullptr;
        },
        300);
    return found;
  }
  void Buy(const std::string& product) {
    ShopItemDiamond* offer = Offer(product);
    ASSERT_NE(offer, nullptr) << "no offer of " << product << " on the shop page";
    ASSERT_NE(offer->Button_Get, nullptr);
    offer->Button_Get->onClick();
    Step(3);
  }
  static TestStore& Store() {
    auto* store = dynamic_cast<TestStore*>(StoreBackend::Installed());
    EXPECT_NE(store, nullptr) << "the desktop's store is not the test store";
    return *store;
  }
  static int64_t Diamonds() { return LocalSave::Instance().GetDiamond(); }
  static bool Granted(const std::string& transaction) {
    return LocalSave::Instance().mPurchase().HasPurchase(transaction);
  }

  std::vector<std::string> told;
  int lines_ = 0;
};

TEST_F(StorePurchasesInGameTest, ABoughtPackIsGrantedOnceWithItsReceiptAndKeptOverARestart) {
  ASSERT_NO_FATAL_FAILURE(StartAtHub());
  const int64_t before = Diamonds();
  ASSERT_NO_FATAL_FAILURE(Buy("diamond_small"));
  EXPECT_EQ(Diamonds(), before + 60);
  ASSERT_TRUE(Granted("test-1"));
  EXPECT_TRUE(Store().Open().empty());
  EXPECT_EQ(Store().confirmed, std::vector<std::string>{"test-1"});
  EXPECT_EQ(told, std::vector<std::string>{"Bought: 60 added"});
  // The receipt window shows the purchase and its receipt.
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PurchaseOK));
  auto* receipt = engine::FindObjectOfType<PurChaseOKUICtrl>();
  ASSERT_NE(receipt, nullptr);
  ASSERT_NE(receipt->Text_ID, nullptr);
  EXPECT_EQ(receipt->Text_ID->text(), "test-1");
  EXPECT_NE(receipt->mTransfer.receipt.find("\"TransactionID\":\"test-1\""), std::string::npos);

  // The store delivers the same purchase again (as after a stop before it
  // heard the purchase was complete): nothing more is granted.
  StoreProduct again;
  again.id = "diamond_small";
  again.transactionId = "test-1";
  again.receipt = receipt->mTransfer.receipt;
  PurchaseListener::Instance()->ProcessPurchase(again);
  Step(2);
  EXPECT_EQ(Diamonds(), before + 60);

  // The next start finds the diamonds in the save; the larger pack adds its
  // gift as well.
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Diamonds(), before + 60);
  EXPECT_TRUE(Granted("test-1"));
  ASSERT_NO_FATAL_FAILURE(Buy("diamond_large"));
  EXPECT_EQ(Diamonds(), before + 60 + 360);
  EXPECT_TRUE(Granted("test-2"));
}

TEST_F(StorePurchasesInGameTest, AStoreThatDoesNotSellChangesNothingAndSaysSoOnce) {
  struct Case {
    const char* mode;
    const char* line;
    bool completed;  // the store was told it is done with the purchase
  };
  const std::vector<Case> cases = {
      {"refuse", "The store cannot sell now: nothing was bought", false},
      {"cancel", "Purchase cancelled: nothing was bought", false},
      {"badreceipt", "The store's receipt did not verify: nothing was added", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    told.clear();
    ASSERT_NO_FATAL_FAILURE(StartAtHub(c.mode));
    const int64_t before = Diamonds();
    ASSERT_NO_FATAL_FAILURE(Buy("diamond_small"));
    EXPECT_EQ(Diamonds(), before);
    EXPECT_FALSE(Granted("test-1"));
    EXPECT_EQ(told, std::vector<std::string>{c.line});
    EXPECT_TRUE(Store().Open().empty());
    EXPECT_EQ(Store().confirmed.size(), c.completed ? 1u : 0u);
    EXPECT_FALSE(PurchaseListener::Instance()->IsPurchaseInProgress());
    // A later start has nothing to deliver.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Diamonds(), before);
    TearDown();
  }
}

TEST_F(StorePurchasesInGameTest, APurchaseStoppedHalfWayIsGrantedOnceAtTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(StartAtHub("interrupt"));
  const int64_t before = Diamonds();
  ASSERT_NO_FATAL_FAILURE(Buy("diamond_small"));
  // The store has the purchase; the game never heard of it.
  EXPECT_EQ(Diamonds(), before);
  ASSERT_EQ(Store().Open().size(), 1u);
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Diamonds(), before + 60);
  EXPECT_TRUE(Granted("test-1"));
  EXPECT_TRUE(Store().Open().empty());
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(Diamonds(), before + 60);
}

TEST_F(StorePurchasesInGameTest, RestoredAndPromotedPurchasesAreGrantedOnce) {
  ASSERT_NO_FATAL_FAILURE(StartAtHub("interrupt"));
  const int64_t before = Diamonds();
  ASSERT_NO_FATAL_FAILURE(Buy("diamond_small"));
  ASSERT_EQ(Store().Open().size(), 1u);
  // The shop's restore button has the store deliver it.
  Store().SetMode(TestStore::Mode::Sell);
  auto* section = engine::FindObjectOfType<ShopOneDiamond>();
  ASSERT_NE(section, nullptr);
  ASSERT_NE(section->Button_Restore, nullptr);
  section->Button_Restore->onClick();
  Step(2);
  EXPECT_EQ(Diamonds(), before + 60);
  EXPECT_TRUE(Store().Open().empty());
  section->Button_Restore->onClick();
  Step(2);
  EXPECT_EQ(Diamonds(), before + 60);
  // A pack bought from the store's own page.
  ASSERT_TRUE(Store().Promote("diamond_large"));
  Step(2);
  EXPECT_EQ(Diamonds(), before + 60 + 360);
  EXPECT_TRUE(Granted("test-2"));
  EXPECT_TRUE(PurchaseListener::Instance()->pendingProducts.empty());
}

}  // namespace
