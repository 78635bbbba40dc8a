// The desktop's two stores. OfflineStore: initialising fails with
// "PurchasingUnavailable" (purchases are not available on this build), so
// nothing can be bought. TestStore: sells every table product at its table
// price and completes a purchase locally with a made-up receipt; it takes
// no money and is reached only with the ROOMFALL_TEST_STORE switch.
#pragma once

#include <string>
#include <vector>

#include "services/store/StoreBackend.h"

class OfflineStore final : public StoreBackend {
 public:
  void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) override;
  std::vector<StoreProduct> Products() override { return {}; }
  void Purchase(const std::string&, const std::string&) override {}
  void ConfirmPending(const StoreProduct&) override {}
  bool Restore() override { return false; }
  std::string Name() override { return "NotSpecified"; }
  std::string Version() override { return "offline"; }
};

class TestStore final : public StoreBackend {
 public:
  void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) override;
  std::vector<StoreProduct> Products() override { return products_; }
  void Purchase(const std::string& productId, const std::string& payload) override;
  void ConfirmPending(const StoreProduct& product) override;
  bool Restore() override;
  std::string Name() override { return "TestStore"; }
  std::string Version() override { return "test"; }

  std::vector<std::string> confirmed;

 private:
  StoreListener* listener_ = nullptr;
  std::vector<StoreProduct> products_;
  int next_ = 1;
};
