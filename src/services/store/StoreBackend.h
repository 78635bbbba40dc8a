// The store-purchasing service behind PurchaseListener: products, purchases,
// confirmation of pending ones, restore and the check of a purchase's
// receipt. The desktop installs the local test store, or the offline store
// (purchases are not available) when ROOMFALL_TEST_STORE is 0; a platform's
// real store stands behind the same interface; tests install fakes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct StoreProductDefinition {
  std::string id;
  int type = 0;  // 0 consumable, 1 non-consumable, 2 subscription
  std::string appleId;
  std::string googleId;
  double price = 0;  // the table's price, used by the test store
};

struct StoreProduct {
  std::string id;
  std::string storeId;
  int type = 0;
  std::string transactionId;
  bool available = true;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string description;
  std::string priceText;
  std::string title;
  std::optional<std::string> receipt;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason, const std::optional<std::string>& message) = 0;
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
  virtual void OnPurchaseFailedDetailed(const StoreProduct& product, const std::string& productId,
                                        const std::string& reason, const std::string& message) = 0;
  virtual void OnTransactionsRestored(bool success) = 0;
  // A purchase the player started on the store's own page.
  virtual void OnPromotionalPurchase(const StoreProduct& product) = 0;
};

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // Answers later (or at once) through the listener.
  virtual void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) = 0;
  virtual std::vector<StoreProduct> Products() = 0;
  virtual void Purchase(const std::string& productId, const std::string& payload) = 0;
  virtual void ConfirmPending(const StoreProduct& product) = 0;
  // False when this store cannot restore.
  virtual bool Restore() = 0;
  // Whether a delivered purchase's receipt is genuine: the store that made
  // it vouches for it. `why` gets the reason of a refusal.
  virtual bool Verify(const StoreProduct& product, std::string* why) {
    if (why != nullptr) *why = "this store cannot check receipts";
    (void)product;
    return false;
  }
  virtual std::string Name() = 0;
  virtual std::string Version() = 0;

  static void Install();
  static void Set(std::shared_ptr<StoreBackend> store) { installed_ = std::move(store); }
  static StoreBackend* Installed() { return installed_.get(); }

 private:
  static inline std::shared_ptr<StoreBackend> installed_;
};
