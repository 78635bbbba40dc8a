// The offline store, the local test store with its ledger and signed
// receipts, and the installed store.
#include "services/store/LocalStores.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include "framework/crypto/PassWordHelper.h"
#include "framework/files/FileUtils.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "save/SaveFiles.h"

namespace {

// Eight draws of eight hex digits make a key of 64 characters. The text itself, not the bytes it
// spells, is what Signature passes on as the key.
std::string NewKey() {
  std::random_device device;
  std::string key;
  for (int i = 0; i < 8; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    key += part;
  }
  return key;
}

// Only these three fields are kept; Initialize takes title, price and type from the product list
// again. A missing receipt is written as an empty string, so after a reload Verify refuses it as
// no JSON object rather than as absent.
nlohmann::json ProductJson(const StoreProduct& p) {
  return {{"id", p.id}, {"transaction", p.transactionId}, {"receipt", p.receipt.value_or("")}};
}

}  // namespace

// With the variable unset or empty the test store sells. "0" and "off" are handled here because
// they choose another store class, not a mode of the test store.
void StoreBackend::Install() {
  const char* value = std::getenv("ROOMFALL_TEST_STORE");
  const std::string chosen = value != nullptr ? value : "";
  if (chosen == "0" || chosen == "off") {
    Set(std::make_shared<OfflineStore>());
    return;
  }
  TestStore::Mode mode = TestStore::Mode::Sell;
  // ModeOf leaves `mode` untouched for an unknown value, so after the warning it still holds Sell.
  if (!chosen.empty() && !TestStore::ModeOf(chosen, mode))
    engine::Log::Warning("PurchaseListener: ROOMFALL_TEST_STORE=" + chosen +
                         " names no mode of the test store (1, refuse, cancel, badreceipt, interrupt, 0); it sells");
  Set(std::make_shared<TestStore>(
      [] { return std::filesystem::path(FileUtils::GetDataFolder()) / TestStore::kLedgerName; }, mode));
}

// ---- OfflineStore ----------------------------------------------------------------------------

void OfflineStore::Initialize(const std::vector<StoreProductDefinition>&, StoreListener* listener) {
  if (listener != nullptr) {
    listener->OnInitializeFailed("PurchasingUnavailable", std::string("purchases are not available on this build"));
  }
}

// Refuses whatever the product carries. `why` may be null here, as in TestStore::Verify.
bool OfflineStore::Verify(const StoreProduct&, std::string* why) {
  if (why != nullptr) *why = "purchases are not available on this build";
  return false;
}

// ---- TestStore ---------------------------------------------------------------------------------

TestStore::TestStore(std::function<std::filesystem::path()> ledger, Mode mode)
    : ledgerPath_(std::move(ledger)), mode_(mode) {}

// The match is exact and case-sensitive. `mode` is written only when the result is true, which
// Install relies on for its default.
bool TestStore::ModeOf(const std::string& value, Mode& mode) {
  if (value == "1" || value == "sell") {
    mode = Mode::Sell;
  } else if (value == "refuse") {
    mode = Mode::Refuse;
  } else if (value == "cancel") {
    mode = Mode::Cancel;
  } else if (value == "badreceipt") {
    mode = Mode::BadReceipt;
  } else if (value == "interrupt") {
    mode = Mode::Interrupt;
  } else {
    return false;
  }
  return true;
}

// The order matters: the ledger is loaded first, then the product list is built, then the open
// purchases are completed from that list, and only then does the listener hear of success and
// receive them. Calling it again reloads everything from the ledger.
void TestStore::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) {
  listener_ = listener;
  // Without a path function ledger_ stays empty, and the store then works in memory only.
  if (ledgerPath_) ledger_ = ledgerPath_();
  LoadLedger();
  products_.clear();
  for (const StoreProductDefinition& d : products) {
    StoreProduct p;
    p.id = d.id;
    p.storeId = d.googleId;
    p.type = d.type;
    p.isoCurrencyCode = "USD";
    p.localizedPrice = d.price;
    char text[32];
    // Two decimals with a dollar sign, so 4.99 becomes "$4.99" and 5 becomes "$5.00".
    std::snprintf(text, sizeof text, "$%.2f", d.price);
    p.priceText = text;
    p.title = d.id;
    p.description = d.id;
    products_.push_back(p);
  }
  // The ledger keeps what makes a purchase; the rest is the product's.
  for (StoreProduct& bought : open_) {
    // Each loaded purchase has just an id, a transaction and a receipt. The matching product is
    // copied and those two purchase fields are put back over it. A purchase whose product is no
    // longer listed keeps its bare fields and is still delivered.
    for (const StoreProduct& p : products_) {
      if (p.id != bought.id) continue;
      StoreProduct full = p;
      full.transactionId = bought.transactionId;
      full.receipt = bought.receipt;
      bought = full;
    }
  }
  // Without a listener the products and the ledger are ready, but nothing is announced or
  // delivered.
  if (listener_ == nullptr) return;
  listener_->OnInitialized();
  // What was bought and never completed comes again, as a store delivers
  // open transactions at every start.
  DeliverOpen();
}

std::string TestStore::Signature(const std::string& transaction, const std::string& product,
                                 const std::string& payload) const {
  // The line breaks keep neighbouring fields apart: "test-1" with "2x" and "test-12" with "x"
  // would otherwise sign the same text. NewPurchase and Verify both come here, so a change of this
  // format makes receipts already in a ledger fail.
  const std::string signedText = std::string(kName) + "\n" + transaction + "\n" + product + "\n" + payload;
  // A failed hash gives an empty signature, which Verify treats as a refusal.
  return PassWordHelper::HmacSha256(signedText, key_).value_or(std::string());
}

// Builds the purchase but neither stores nor delivers it; the callers add it to open_ and save.
StoreProduct TestStore::NewPurchase(const StoreProduct& product, const std::string& payload) {
  StoreProduct bought = product;
  // The counter is saved with the ledger, so after "test-1" and "test-2" a restart goes on with
  // "test-3". A repeated id would be harmful: PurchaseFulfilment would find it in the save's
  // record and complete it without granting goods. A purchase whose ledger write fails still uses
  // up its number.
  bought.transactionId = "test-" + std::to_string(next_++);
  // For "test-3" the forged variant below signs "test-3x", while Verify computes the signature for
  // "test-3", so the two differ although every other field is right.
  std::string signature = Signature(bought.transactionId, bought.id, payload);
  // A forged receipt: the signature of another purchase.
  if (mode_ == Mode::BadReceipt) signature = Signature(bought.transactionId + "x", bought.id, payload);
  bought.receipt = nlohmann::ordered_json{
      {"Store", kName},
      {"TransactionID", bought.transactionId},
      {"ProductID", bought.id},
      {"Payload", payload},
      {"Signature",
       signature}}.dump();
  return bought;
}

void TestStore::Purchase(const std::string& productId, const std::string& payload) {
  const StoreProduct* known = nullptr;
  for (const StoreProduct& p : products_)
    if (p.id == productId) known = &p;
  if (known == nullptr) {
    StoreProduct unknown;
    unknown.id = productId;
    // The listener gets a product that holds nothing but the requested id.
    if (listener_ != nullptr) listener_->OnPurchaseFailed(unknown, "ProductUnavailable");
    return;
  }
  // These two modes answer before a purchase is made, so the counter and the ledger do not change.
  if (mode_ == Mode::Refuse || mode_ == Mode::Cancel) {
    if (listener_ != nullptr)
      listener_->OnPurchaseFailed(*known, mode_ == Mode::Refuse ? "PurchasingUnavailable" : "UserCancelled");
    return;
  }
  StoreProduct bought = NewPurchase(*known, payload);
  open_.push_back(bought);
  // The purchase is the store's before anyone hears of it: a stop from here
  // on finds it in the ledger at the next start.
  if (!SaveLedger()) {
    // Takes back the entry just added, so that memory and ledger agree and a failed purchase is
    // not delivered later.
    open_.pop_back();
    if (listener_ != nullptr) listener_->OnPurchaseFailed(*known, "PurchasingUnavailable");
    return;
  }
  // The purchase is already in open_ and in the ledger. Restore also delivers it within the same
  // run, through DeliverOpen.
  if (mode_ == Mode::Interrupt) return;
  // The local copy is passed, not the element of open_, because the listener may call
  // ConfirmPending during this call, which erases that element.
  if (listener_ != nullptr) listener_->ProcessPurchase(bought);
}

// Refuse, Cancel and Interrupt do not apply here; BadReceipt does, since NewPurchase forges the
// signature. False means that the product is unknown or the ledger was not written.
bool TestStore::Promote(const std::string& productId) {
  for (const StoreProduct& p : products_) {
    if (p.id != productId) continue;
    StoreProduct bought = NewPurchase(p, "promoted");
    open_.push_back(bought);
    if (!SaveLedger()) {
      open_.pop_back();
      return false;
    }
    if (listener_ != nullptr) {
      listener_->OnPromotionalPurchase(bought);
      listener_->ProcessPurchase(bought);
    }
    return true;
  }
  return false;
}

void TestStore::ConfirmPending(const StoreProduct& product) {
  // Noted even when no open purchase has this id, so confirming twice lists the id twice.
  confirmed.push_back(product.transactionId);
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->transactionId != product.transactionId) continue;
    open_.erase(it);
    // If this write fails, the file still lists the purchase and the next start delivers it again.
    // The save's own record of granted transactions then keeps it from being granted twice.
    SaveLedger();
    // The loop must end here, because the erase has made `it` invalid.
    return;
  }
}

bool TestStore::Restore() {
  DeliverOpen();
  // Success is reported after the deliveries, also when there was nothing open.
  if (listener_ != nullptr) listener_->OnTransactionsRestored(true);
  return true;
}

bool TestStore::Verify(const StoreProduct& product, std::string* why) {
  auto refuse = [why](const char* reason) {
    if (why != nullptr) *why = reason;
    return false;
  };
  if (!product.receipt) return refuse("the purchase carries no receipt");
  const nlohmann::json receipt = nlohmann::json::parse(*product.receipt, nullptr, false);
  if (!receipt.is_object()) return refuse("the receipt is no JSON object");
  auto field = [&receipt](const char* name) {
    const auto it = receipt.find(name);
    // A missing field and one that is no string both read as empty, so a malformed receipt fails
    // the comparisons below instead of throwing.
    return it != receipt.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (field("Store") != kName) return refuse("the receipt is not this store's");
  if (field("TransactionID") != product.transactionId || field("ProductID") != product.id)
    return refuse("the receipt names another purchase");
  // The payload comes from the receipt itself. Changing it there changes the expected signature,
  // so it is covered although the caller has no payload to compare with.
  const std::string expected = Signature(product.transactionId, product.id, field("Payload"));
  // The check for an empty value is needed: when hashing fails, a receipt without a "Signature"
  // field would otherwise compare equal, empty to empty.
  if (expected.empty() || field("Signature") != expected) return refuse("the receipt's signature does not verify");
  return true;
}

void TestStore::DeliverOpen() {
  if (listener_ == nullptr) return;
  // A copy: completing a purchase while it is delivered changes the list.
  const std::vector<StoreProduct> open = open_;
  for (const StoreProduct& p : open) listener_->ProcessPurchase(p);
}

void TestStore::LoadLedger() {
  // Everything is cleared first, so a second Initialize does not add the loaded purchases to the
  // old ones.
  open_.clear();
  key_.clear();
  next_ = 1;
  std::optional<std::string> text = ledger_.empty() ? std::nullopt : engine::FileIO::ReadText(ledger_);
  if (text && !text->empty()) {
    const nlohmann::json ledger = nlohmann::json::parse(SaveFiles::DecodeText(*text), nullptr, false);
    if (ledger.is_object()) {
      key_ = ledger.value("key", std::string());
      next_ = ledger.value("next", int64_t{1});
      for (const nlohmann::json& entry : ledger.value("open", nlohmann::json::array())) {
        if (!entry.is_object()) continue;
        StoreProduct p;
        p.id = entry.value("id", std::string());
        p.transactionId = entry.value("transaction", std::string());
        p.receipt = entry.value("receipt", std::string());
        // An entry without a product id or transaction id could be neither matched nor confirmed,
        // so it is dropped.
        if (!p.id.empty() && !p.transactionId.empty()) open_.push_back(p);
      }
    } else {
      engine::Log::Error("TestStore: the ledger " + ledger_.string() + " cannot be read; it starts afresh");
    }
  }
  // Covers a first start, an unreadable ledger and one without a key. The new key reaches the disk
  // with the next SaveLedger. Receipts signed with a former key no longer verify.
  if (key_.empty()) key_ = NewKey();
}

bool TestStore::SaveLedger() {
  // A store without a file reports success, so purchases go through and last as long as the
  // object.
  if (ledger_.empty()) return true;
  nlohmann::json open = nlohmann::json::array();
  for (const StoreProduct& p : open_) open.push_back(ProductJson(p));
  // The whole state is written each time: an id, its raised counter and the key that signed it
  // stand or fall together.
  const nlohmann::json ledger{{"key", key_}, {"next", next_}, {"open", open}};
  std::string error;
  // The ledger holds the store's signing key: it is written through the
  // save files' cipher, never in the clear.
  if (engine::FileIO::WriteAtomic(ledger_, SaveFiles::EncodeText(ledger.dump()), &error)) return true;
  engine::Log::Error("TestStore: the ledger " + ledger_.string() + " was not written: " + error);
  return false;
}
