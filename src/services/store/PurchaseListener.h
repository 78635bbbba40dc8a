// PurchaseListener: the game's link to the store. It registers the products
// of the diamond shop table, starts purchases for the scripts and reports
// products, purchases and failures as JSON texts through the callbacks the
// scripts hand in. A bought product is kept pending (the store's transaction
// stays open) until the scripts confirm it by transaction id. The log names
// a purchase by its product and transaction ids only; receipts are never
// written to the log.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/pools/ComponentSingletons.h"
#include "services/store/StoreBackend.h"

class PurchaseListener : public engine::Component, public StoreListener {
 public:
  using PurchaseCallback = std::function<void(int code, std::string text)>;
  using TextCallback = std::function<void(std::string text)>;
  using RestoreCallback = std::function<void(bool ok)>;

  static PurchaseListener* Instance();

  void Init();
  bool IsIapInitialized();
  void BuyProduct(const std::string& productId, const std::string& purchaseId, PurchaseCallback callback);
  bool IsPurchaseInProgress() const { return purchaseInProgress; }
  void ConsumePendingProducts(const std::string& transactionId);
  void ConsumeFirstPendingProductsRandom();
  void GetUnConsumePuchase(TextCallback callback);
  void GetUnConsumePuchase();
  void GetProuducts(TextCallback callback);
  void GetProuducts();
  void RestorePurchase(RestoreCallback callback);
  void RestorePurchase();
  std::string GetIAPVersion();
  std::string GetAppStore();

  // Store listener.
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason, const std::optional<std::string>& message) override;
  void ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;
  void OnPurchaseFailedDetailed(const StoreProduct& product, const std::string& productId, const std::string& reason,
                                const std::string& message) override;
  void OnTransactionsRestored(bool success) override;
  void OnPromotionalPurchase(const StoreProduct& product) override;

  // The JSON texts.
  static std::string CvtProductToString(const StoreProduct& product);
  static std::string FailureText(const std::string& reason);
  std::string GetPendingProductsJsonStr();
  std::string GetProductsJsonStr();

  bool isInitialized = false;
  bool purchaseInProgress = false;
  PurchaseCallback purchaseCB;
  TextCallback productCB;
  TextCallback consumeCB;
  RestoreCallback restoreCB;
  // Pending purchases by transaction id, in the order they arrived.
  std::vector<std::pair<std::string, StoreProduct>> pendingProducts;
  std::string environment = "production";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PurchaseFailedCB(const std::string& reason);
  void DeliverPending();
  void DeliverProducts();

  static inline PurchaseListener* pListenerInstance = nullptr;
};
