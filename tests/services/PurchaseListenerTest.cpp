// Store purchases: a purchase in progress refuses the next, an unknown
// product fails without a purchase, processed purchases stay pending until
// confirmed by transaction id, list texts under ten characters are not
// delivered, and the desktop's offline store sells nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "services/store/LocalStores.h"
#include "services/store/PurchaseListener.h"
#include "services/store/StoreBackend.h"

namespace {

// Drives the purchase listener against replaceable stores and checks what its callbacks receive.
// The fake store records purchases and confirmations but completes nothing, so the tests play its
// answers by calling ProcessPurchase or OnPurchaseFailedDetailed. A purchase goes from BuyProduct
// to the store, comes back through ProcessPurchase, reports to the buyer's callback and stays in
// pendingProducts until ConsumePendingProducts names its transaction. The last two tests swap in
// the offline store and the test store before their first purchase.
class PurchaseListenerTestFakeStore final : public StoreBackend {
 public:
  void Initialize(const std::vector<StoreProductDefinition>& defs, StoreListener* l) override {
    ++initialisations;
    definitions = defs;
    listener = l;
    // Answers from inside Initialize, so the listener hears of it before that call returns. With
    // answerAtOnce off, the test sends the answer itself through the saved listener pointer.
    if (answerAtOnce) l->OnInitialized();
  }
  std::vector<StoreProduct> Products() override { return products; }
  void Purchase(const std::string& id, const std::string& payload) override { started.push_back(id + ":" + payload); }
  void ConfirmPending(const StoreProduct& p) override { confirmed.push_back(p.transactionId); }
  bool Restore() override { return false; }
  std::string Name() override { return "Fake"; }
  std::string Version() override { return "1"; }

  // Works on a copy of the first product, so the catalogue entry keeps its empty transaction id.
  StoreProduct Bought(const std::string& transaction) const {
    StoreProduct p = products.front();
    p.transactionId = transaction;
    p.receipt = R"({"Store":"Fake","Payload":"x"})";
    return p;
  }

  bool answerAtOnce = true;
  int initialisations = 0;
  StoreListener* listener = nullptr;
  std::vector<StoreProductDefinition> definitions;
  // The second product has an empty currency, which keeps it out of the delivered product list.
  std::vector<StoreProduct> products{
      {"diamond_small", "diamond_small", 0, "", true, "USD", 0.99, "60", "$0.99", "Handful", std::nullopt},
      {"no_price", "no_price", 0, "", true, "", 1, "", "", "", std::nullopt}};
  std::vector<std::string> started;
  std::vector<std::string> confirmed;
};

// Collects callback results for later checks. Both callbacks capture this, so the object must stay
// in place for as long as the listener may call one.
struct PurchaseListenerTestGot {
  std::vector<std::pair<int, std::string>> codes;
  std::vector<std::string> texts;
  PurchaseListener::PurchaseCallback Code() {
    return [this](int c, std::string t) { codes.emplace_back(c, t); };
  }
  PurchaseListener::TextCallback Text() {
    return [this](std::string t) { texts.push_back(t); };
  }
};

class PurchaseListenerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    store = std::make_shared<PurchaseListenerTestFakeStore>();
    StoreBackend::Set(store);
    listener = PurchaseListener::Instance();
  }
  void TearDown() override {
    // Drops the installed store, including one a test swapped in; the fixture's own pointer keeps
    // the fake alive until the fixture goes.
    StoreBackend::Set(nullptr);
    ServicesTest::TearDown();
  }
  std::shared_ptr<PurchaseListenerTestFakeStore> store;
  PurchaseListener* listener = nullptr;
};

TEST_F(PurchaseListenerTest, PurchaseFlowKeepsOnePendingEntryUntilConfirmed) {
  PurchaseListenerTestGot first;
  PurchaseListenerTestGot second;
  listener->BuyProduct("diamond_small", "order-1", first.Code());
  listener->BuyProduct("diamond_small", "order-2", second.Code());
  // The refused second order never reaches the store; its callback has already run with code 0
  // when BuyProduct returns.
  EXPECT_EQ(store->started, std::vector<std::string>{"diamond_small:order-1"});
  ASSERT_EQ(second.codes.size(), 1u);
  EXPECT_EQ(second.codes[0], std::make_pair(0, std::string(R"({"failureReason":"purchaseInProgress"})")));

  listener->ProcessPurchase(store->Bought("t1"));
  listener->ProcessPurchase(store->Bought("t1"));  // delivered again: still one entry
  // The repeated delivery does not call the buyer's callback a second time either.
  ASSERT_EQ(first.codes.size(), 1u);
  EXPECT_EQ(first.codes[0].first, 1);
  const nlohmann::json product = nlohmann::json::parse(first.codes[0].second);
  EXPECT_EQ(product["pid"], "diamond_small");
  EXPECT_EQ(product["transactionID"], "t1");
  // Price and status travel as text: the number 0.99 becomes "0.99".
  EXPECT_EQ(product["localPrice"], "0.99");
  EXPECT_EQ(product["status"], "1");
  EXPECT_EQ(listener->pendingProducts.size(), 1u);
  // Delivery ends the purchase in progress even though the product still waits for confirmation,
  // so a new purchase need not wait for it.
  EXPECT_FALSE(listener->IsPurchaseInProgress());

  listener->ConsumePendingProducts("unknown");
  EXPECT_EQ(listener->pendingProducts.size(), 1u);
  listener->ConsumePendingProducts("t1");
  // The entry is already gone, so the store gets one confirmation for t1, not two.
  listener->ConsumePendingProducts("t1");
  EXPECT_TRUE(listener->pendingProducts.empty());
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"t1"});
}

TEST_F(PurchaseListenerTest, AnUnknownProductFailsOnceAndStartsNothing) {
  PurchaseListenerTestGot got;
  listener->BuyProduct("gems_free", "order", got.Code());
  ASSERT_EQ(got.codes.size(), 1u);
  EXPECT_EQ(got.codes[0], std::make_pair(0, std::string(R"({"failureReason":"productId:gems_free not exist"})")));
  // The product check fails before anything is marked as in progress, so a wrong id does not block
  // the next purchase.
  EXPECT_FALSE(listener->IsPurchaseInProgress());
  EXPECT_TRUE(store->started.empty());
  EXPECT_TRUE(listener->pendingProducts.empty());
}

TEST_F(PurchaseListenerTest, ADetailedFailureIsOneJsonObjectWithTheInnerObjectAsText) {
  PurchaseListenerTestGot got;
  listener->BuyProduct("diamond_small", "order", got.Code());
  listener->OnPurchaseFailedDetailed(store->products[0], "diamond_small", "UserCancelled", "closed");
  ASSERT_EQ(got.codes.size(), 1u);
  const nlohmann::json outer = nlohmann::json::parse(got.codes[0].second);
  // The inner object is stored as a string, hence the second parse.
  EXPECT_EQ(nlohmann::json::parse(outer["failureReason"].get<std::string>()),
            nlohmann::json({{"pid", "diamond_small"}, {"reason", "UserCancelled"}, {"message", "closed"}}));
  EXPECT_FALSE(listener->IsPurchaseInProgress());
}

TEST_F(PurchaseListenerTest, ListsAreDeliveredOnlyWhenTheyHoldSomething) {
  PurchaseListenerTestGot pending;
  // The callback is kept although nothing is delivered now: the empty list is two characters,
  // under the limit of ten. The purchase processed below then reaches it.
  listener->GetUnConsumePuchase(pending.Text());
  EXPECT_TRUE(pending.texts.empty());  // "{}" is not delivered
  // A purchase left over from an earlier launch reaches the pending list.
  listener->ProcessPurchase(store->Bought("t9"));
  ASSERT_EQ(pending.texts.size(), 1u);
  const nlohmann::json list = nlohmann::json::parse(pending.texts[0]);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["transactionID"], "t9");

  PurchaseListenerTestGot products;
  listener->GetProuducts(products.Text());
  ASSERT_EQ(products.texts.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(products.texts[0]).size(), 1u);  // the product without a currency left out
  // Called without a callback, and the earlier one has been dropped after its delivery, so the
  // count stays at 1.
  listener->GetProuducts();
  EXPECT_EQ(products.texts.size(), 1u);  // the product callback is used once
}

TEST_F(PurchaseListenerTest, ProductsAskedBeforeInitialisationArriveWithIt) {
  // This works only because GetProuducts is what first initialises the store; had SetUp done so,
  // the answer would already have been given.
  store->answerAtOnce = false;
  PurchaseListenerTestGot got;
  listener->GetProuducts(got.Text());
  EXPECT_TRUE(got.texts.empty());
  // Plays the store's late answer; the waiting callback then gets the list once.
  store->listener->OnInitialized();
  EXPECT_EQ(got.texts.size(), 1u);
}

TEST_F(PurchaseListenerTest, TheOfflineStoreSellsNothing) {
  StoreBackend::Set(std::make_shared<OfflineStore>());
  PurchaseListenerTestGot got;
  listener->BuyProduct("diamond_small", "order", got.Code());
  ASSERT_EQ(got.codes.size(), 1u);
  EXPECT_EQ(got.codes[0], std::make_pair(0, std::string(R"({"failureReason":"Iap Not Initialized"})")));
  // Starts as true, so the false below proves that the callback ran.
  bool restored = true;
  listener->RestorePurchase([&](bool ok) { restored = ok; });
  EXPECT_FALSE(restored);
  EXPECT_EQ(listener->GetAppStore(), "NotSpecified");
}

TEST_F(PurchaseListenerTest, TheTestStoreCompletesAPurchaseThatStaysPendingUntilConfirmed) {
  auto test = std::make_shared<TestStore>(nullptr);
  StoreBackend::Set(test);
  // Initialised directly with its own product, so the price checked below, "4.99", comes from this
  // definition.
  test->Initialize({{"diamond_large", 1, "diamond_large", "diamond_large", 4.99}}, listener);
  PurchaseListenerTestGot got;
  listener->BuyProduct("diamond_large", "order-7", got.Code());
  // This store completes the purchase by itself before BuyProduct returns; the test makes no
  // ProcessPurchase call.
  ASSERT_EQ(got.codes.size(), 1u);
  EXPECT_EQ(got.codes[0].first, 1);
  const nlohmann::json product = nlohmann::json::parse(got.codes[0].second);
  EXPECT_EQ(product["localPrice"], "4.99");
  // The receipt is JSON held as text inside the product's JSON, and its Payload carries the order
  // text given to BuyProduct.
  EXPECT_EQ(nlohmann::json::parse(product["receiptPay"].get<std::string>())["Payload"], "order-7");
  // The store makes up this id, so it is read from the callback instead of being written into the
  // test.
  const std::string transaction = product["transactionID"];
  listener->ConsumePendingProducts(transaction);
  EXPECT_EQ(test->confirmed, std::vector<std::string>{transaction});
}

}  // namespace
