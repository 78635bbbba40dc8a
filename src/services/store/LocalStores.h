// The desktop's two stores. OfflineStore: initialising fails with
// "PurchasingUnavailable", so nothing can be bought. TestStore, the
// desktop's default: sells every table product at its table price without
// taking money, signs each receipt with a key of its own and keeps every
// purchase not yet completed in a ledger in the data folder, from which it
// delivers them again after a restart, as a real store does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
  bool Verify(const StoreProduct&, std::string* why) override;
  std::string Name() override { return "NotSpecified"; }
  std::string Version() override { return "offline"; }
};

class TestStore final : public StoreBackend {
 public:
  // How the store answers a purchase, for trying the game's handling of a
  // store that does not sell: Sell completes it; Refuse and Cancel fail it
  // as a store that cannot sell now or a player who backs out; BadReceipt
  // completes it with a receipt whose signature does not verify; Interrupt
  // takes the purchase into the ledger and never answers (a game stopped
  // half-way through a purchase), so that the next start delivers it.
  enum class Mode { Sell, Refuse, Cancel, BadReceipt, Interrupt };
  static constexpr const char* kLedgerName = "teststore.txt";
  static constexpr const char* kName = "TestStore";

  // `ledger` gives the ledger file when the store initialises (the data
  // folder may be chosen after the store is made).
  explicit TestStore(std::function<std::filesystem::path()> ledger, Mode mode = Mode::Sell);
  // The mode an environment value names: "1" or "sell", "refuse", "cancel",
  // "badreceipt", "interrupt"; false for any other value.
  static bool ModeOf(const std::string& value, Mode& mode);

  void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) override;
  std::vector<StoreProduct> Products() override { return products_; }
  void Purchase(const std::string& productId, const std::string& payload) override;
  void ConfirmPending(const StoreProduct& product) override;
  // Delivers every purchase not yet completed again, then reports success.
  bool Restore() override;
  // The receipt is this store's, names the purchase's transaction and
  // product, and carries the signature of this store's key.
  bool Verify(const StoreProduct& product, std::string* why) override;
  std::string Name() override { return kName; }
  std::string Version() override { return "test"; }
  // A purchase started on the store's own page (a promoted product): the
  // listener hears of it, then the store completes it.
  bool Promote(const std::string& productId);

  void SetMode(Mode mode) { mode_ = mode; }
  // Transaction ids the game has completed, in order.
  std::vector<std::string> confirmed;
  // The purchases not yet completed, oldest first.
  const std::vector<StoreProduct>& Open() const { return open_; }

 private:
  // What a receipt signs: store, transaction, product and payload.
  std::string Signature(const std::string& transaction, const std::string& product, const std::string& payload) const;
  StoreProduct NewPurchase(const StoreProduct& product, const std::string& payload);
  void LoadLedger();
  bool SaveLedger();
  void DeliverOpen();

  std::function<std::filesystem::path()> ledgerPath_;
  std::filesystem::path ledger_;
  Mode mode_;
  StoreListener* listener_ = nullptr;
  std::vector<StoreProduct> products_;
  std::vector<StoreProduct> open_;
  std::string key_;
  int64_t next_ = 1;
};
