// The offline store, the local test store and the installed store.
#include "services/store/LocalStores.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

void StoreBackend::Install() {
  const char* test = std::getenv("ROOMFALL_TEST_STORE");
  if (test != nullptr && std::string(test) == "1") {
    engine::Log::Info("PurchaseListener: the local test store sells (no money is taken)");
    Set(std::make_shared<TestStore>());
  } else {
    Set(std::make_shared<OfflineStore>());
  }
}

void OfflineStore::Initialize(const std::vector<StoreProductDefinition>&, StoreListener* listener) {
  if (listener != nullptr) {
    listener->OnInitializeFailed("PurchasingUnavailable", std::string("purchases are not available on this build"));
  }
}

void TestStore::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) {
  listener_ = listener;
  products_.clear();
  for (const StoreProductDefinition& d : products) {
    StoreProduct p;
    p.id = d.id;
    p.storeId = d.googleId;
    p.type = d.type;
    p.isoCurrencyCode = "USD";
    p.localizedPrice = d.price;
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", d.price);
    p.priceText = text;
    p.title = d.id;
    p.description = d.id;
    products_.push_back(p);
  }
  if (listener_ != nullptr) listener_->OnInitialized();
}

void TestStore::Purchase(const std::string& productId, const std::string& payload) {
  for (const StoreProduct& p : products_) {
    if (p.id != productId) continue;
    StoreProduct bought = p;
    bought.transactionId = "test-" + std::to_string(next_++);
    bought.receipt = nlohmann::ordered_json{{"Store", "TestStore"}, {"Payload", payload}}.dump();
    if (listener_ != nullptr) listener_->ProcessPurchase(bought);
    return;
  }
  StoreProduct unknown;
  unknown.id = productId;
  if (listener_ != nullptr) listener_->OnPurchaseFailed(unknown, "ProductUnavailable");
}

void TestStore::ConfirmPending(const StoreProduct& product) { confirmed.push_back(product.transactionId); }

bool TestStore::Restore() {
  if (listener_ != nullptr) listener_->OnTransactionsRestored(true);
  return true;
}
