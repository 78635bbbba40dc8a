// The store link: product registration from the diamond shop table, the
// purchase flow, the pending map, the JSON texts and their delivery, and
// the scripts' bindings.
#include "services/store/PurchaseListener.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "services/SdkManager.h"
#include "services/store/PurchaseFulfilment.h"
#include "services/windows/PurChaseOKUICtrl.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Shop_DiamondModel.h"
#include "ui/window/WindowUI.h"

namespace {

// Turns the numeric type from the shop table into the word used in the JSON text. 0 and any number
// without a case of its own come out as "Consumable".
const char* TypeName(int type) {
  switch (type) {
    case 1:
      return "NonConsumable";
    case 2:
      return "Subscription";
    default:
      return "Consumable";
  }
}

// An empty text becomes JSON null, so the key stays in the object and a reader can tell "not
// given" from a real value.
nlohmann::ordered_json PurchaseTextOrNull(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

void Report(const std::string& tag, const std::string& message) { SdkManager::ReportBug(tag, message, false); }

}  // namespace

// Creates the listener on first use, on an object that outlives scene changes. Later calls return
// the same pointer until OnDestroy clears it, after which the next call builds a new one.
PurchaseListener* PurchaseListener::Instance() {
  if (pListenerInstance != nullptr) return pListenerInstance;
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("PurchaseListener");
  engine::DontDestroyOnLoad(object.Get());
  pListenerInstance = object->AddComponent<PurchaseListener>();
  return pListenerInstance;
}

// Also covers a listener that was not made through Instance(): the component that starts last
// becomes the shared one.
void PurchaseListener::Start() {
  engine::Log::Info("PurchaseListener Start");
  pListenerInstance = this;
  engine::Log::Info("PurchaseListener Start1");
}

// Clears the shared pointer only when it points here, so destroying a replaced listener leaves the
// current one reachable.
void PurchaseListener::OnDestroy() {
  if (pListenerInstance == this) pListenerInstance = nullptr;
}

// Hands the product list to the store and returns. The result arrives through OnInitialized or
// OnInitializeFailed, possibly before Initialize returns, so callers test isInitialized again
// right after this call. With no store installed nothing is called back and the flag stays false.
void PurchaseListener::Init() {
  engine::Log::Info("PurchaseListener Init");
  StoreBackend* store = StoreBackend::Installed();
  if (store == nullptr) return;
  std::vector<StoreProductDefinition> products;
  for (const auto& row : TableTool::LocalModelManager::Instance().Shop_Diamond()->GetAllBeans()) {
    StoreProductDefinition d;
    d.id = PurchaseFulfilment::StoreProductId(*row);
    d.type = row->ProductType;
    d.appleId = row->AppleID;
    d.googleId = row->GoogleID;
    // atof gives 0 for text that does not start with a number; "4.99" gives 4.99.
    d.price = std::atof(row->moneyNum.c_str());
    products.push_back(d);
  }
  store->Initialize(products, this);
}

// Asking is not passive: while the store is not ready, each call starts another Init, and the
// answer is true only if that attempt succeeded at once.
bool PurchaseListener::IsIapInitialized() {
  if (isInitialized) return true;
  Init();
  return isInitialized;
}

// Starts one purchase at a time. Every refusal made here answers with code 0 and a failure text; a
// purchase that is started answers later through ProcessPurchase or one of the failure handlers.
void PurchaseListener::BuyProduct(const std::string& productId, const std::string& purchaseId,
                                  PurchaseCallback callback) {
  // The refusal goes straight to the new caller's callback. purchaseCB belongs to the running
  // purchase and must not be overwritten here.
  if (purchaseInProgress) {
    if (callback) callback(0, FailureText("purchaseInProgress"));
    return;
  }
  if (!isInitialized) {
    Init();
    if (!isInitialized) {
      if (callback) callback(0, FailureText("Iap Not Initialized"));
      return;
    }
  }
  // Stored before the product check because PurchaseFailedCB answers through purchaseCB.
  purchaseCB = std::move(callback);
  StoreBackend* store = StoreBackend::Installed();
  bool known = false;
  if (store != nullptr) {
    for (const StoreProduct& p : store->Products()) known = known || p.id == productId;
  }
  if (!known) {
    PurchaseFailedCB("productId:" + productId + " not exist");
    return;
  }
  // Set before the call because a store may answer inside Purchase. The handlers reset the flag to
  // false, and setting it afterwards would leave it true with no purchase running.
  purchaseInProgress = true;
  store->Purchase(productId, purchaseId);
}

// Closes one kept purchase: the store is told first, while the entry still holds the product it
// needs, then the entry is dropped. An id that is not in the list changes nothing.
void PurchaseListener::ConsumePendingProducts(const std::string& transactionId) {
  if (!isInitialized) {
    Init();
    if (!isInitialized) return;
  }
  for (auto it = pendingProducts.begin(); it != pendingProducts.end(); ++it) {
    if (it->first != transactionId) continue;
    engine::Log::Info("PurchaseListener ConsumePendingProducts " + transactionId);
    if (StoreBackend* store = StoreBackend::Installed()) store->ConfirmPending(it->second);
    // Erasing invalidates the iterator, so the loop has to end here. When called from
    // ConsumeFirstPendingProductsRandom, transactionId refers to the string inside this entry and
    // must not be read after the erase.
    pendingProducts.erase(it);
    return;
  }
}

// Takes the oldest entry, since pendingProducts is kept in order of arrival.
void PurchaseListener::ConsumeFirstPendingProductsRandom() {
  if (pendingProducts.empty()) return;
  ConsumePendingProducts(pendingProducts.front().first);
}

// The callback replaces the one held before and stays held after a delivery, so purchases that
// arrive later with no buyer waiting reach it too.
void PurchaseListener::GetUnConsumePuchase(TextCallback callback) {
  consumeCB = std::move(callback);
  DeliverPending();
}
void PurchaseListener::GetUnConsumePuchase() { DeliverPending(); }

// The callback is used for one delivery only. If the list is not ready yet it stays held, and
// OnInitialized tries again.
void PurchaseListener::GetProuducts(TextCallback callback) {
  productCB = std::move(callback);
  DeliverProducts();
}
void PurchaseListener::GetProuducts() { DeliverProducts(); }

void PurchaseListener::RestorePurchase(RestoreCallback callback) {
  restoreCB = std::move(callback);
  RestorePurchase();
}

// Each path that cannot restore reports false through OnTransactionsRestored. When Restore()
// returns true nothing is reported here, as the result is left to the store's own call to the
// listener.
void PurchaseListener::RestorePurchase() {
  if (!isInitialized) {
    Init();
    if (!isInitialized) {
      OnTransactionsRestored(false);
      return;
    }
  }
  StoreBackend* store = StoreBackend::Installed();
  if (store == nullptr || !store->Restore()) {
    engine::Log::Info("Store isn't Apple or GooglePlay");
    OnTransactionsRestored(false);
  }
}

std::string PurchaseListener::GetIAPVersion() {
  StoreBackend* store = StoreBackend::Installed();
  return store != nullptr ? store->Version() : std::string();
}

std::string PurchaseListener::GetAppStore() {
  StoreBackend* store = StoreBackend::Installed();
  return store != nullptr ? store->Name() : std::string("NotSpecified");
}

// The flag is set before the delivery because GetProductsJsonStr would otherwise call Init again
// from inside the store's answer.
void PurchaseListener::OnInitialized() {
  engine::Log::Info("PurchaseListener OnInitialized");
  isInitialized = true;
  DeliverProducts();
}

// isInitialized stays false, so the next call that needs the store tries Init again. The two
// report tags separate failures without a message from those with one.
void PurchaseListener::OnInitializeFailed(const std::string& reason, const std::optional<std::string>& message) {
  if (!message) {
    engine::Log::Info("PurchaseListener OnInitializeFailed1" + reason);
    Report("IapErr2", reason);
    return;
  }
  engine::Log::Info("PurchaseListener OnInitializeFailed2" + reason + " message:" + *message);
  Report("IapErr3", reason + " " + *message);
}

// Takes a delivered purchase, whether just bought or handed over again by the store. It is put in
// the pending list before anyone is told, so a callback can confirm it at once with
// ConsumePendingProducts.
void PurchaseListener::ProcessPurchase(const StoreProduct& product) {
  engine::Log::Info("PurchaseListener PurchaseProcessingResult");
  // Cleared before the callback runs, so that the callback may start the next purchase.
  purchaseInProgress = false;
  bool present = false;
  for (const auto& entry : pendingProducts) present = present || entry.first == product.transactionId;
  // A transaction delivered twice keeps its first entry, so one confirmation removes it
  // completely.
  if (!present && !product.transactionId.empty()) pendingProducts.emplace_back(product.transactionId, product);
  // Names the purchase only: the receipt stays out of the log.
  engine::Log::Info("PurchaseSuccessCB pid: " + product.id + " transactionID: " + product.transactionId);
  // The local test store's purchases show their receipt for checking by eye;
  // a real store's receipt is never shown.
  if (GetAppStore() == "TestStore" && WindowUI::IsInit())
    PurChaseOKUICtrl::Show({1, product.transactionId, product.receipt.value_or("")});
  if (product.transactionId.empty()) {
    // Without a transaction id it can be neither kept nor confirmed later.
    Report("IapErr8", "purchase without a transaction id: " + product.id);
  }
  // A waiting buyer gets this one product as an object with code 1. With no buyer waiting, the
  // whole pending list goes to consumeCB as an array.
  if (purchaseCB) {
    // Moved out and cleared before the call: a callback that calls BuyProduct stores a new
    // purchaseCB, which clearing afterwards would wipe.
    PurchaseCallback callback = std::move(purchaseCB);
    purchaseCB = nullptr;
    callback(1, CvtProductToString(product));
  } else {
    DeliverPending();
  }
}

void PurchaseListener::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  purchaseInProgress = false;
  engine::Log::Info("PurchaseListener OnPurchaseFailed pid: " + product.id);
  PurchaseFailedCB(reason);
}

// The detail is itself JSON text and FailureText wraps it as a string, so a reader parses twice:
// first the outer object, then the value of failureReason.
void PurchaseListener::OnPurchaseFailedDetailed(const StoreProduct& product, const std::string& productId,
                                                const std::string& reason, const std::string& message) {
  purchaseInProgress = false;
  engine::Log::Info("PurchaseListener OnPurchaseFailed pid: " + product.id);
  nlohmann::ordered_json detail{{"pid", productId}, {"reason", reason}, {"message", message}};
  PurchaseFailedCB(detail.dump());
}

// restoreCB is not cleared, so it hears every later restore as well until another callback
// replaces it.
void PurchaseListener::OnTransactionsRestored(bool success) {
  engine::Log::Info(std::string("Transactions restored: ") + (success ? "True" : "False"));
  if (restoreCB) restoreCB(success);
}

// The purchase is only added to the pending list, once per transaction id. No callback runs here;
// it goes out with the next delivery of that list.
void PurchaseListener::OnPromotionalPurchase(const StoreProduct& product) {
  engine::Log::Info("PurchaseListener OnPromotionalPurchase");
  if (product.transactionId.empty()) {
    // Without a transaction id it can be neither kept nor confirmed later.
    Report("IapErr8", "promoted purchase without a transaction id: " + product.id);
    return;
  }
  for (const auto& entry : pendingProducts)
    if (entry.first == product.transactionId) return;
  pendingProducts.emplace_back(product.transactionId, product);
}

// Ends a purchase with code 0. The callback is released before it is called, for the same reason
// as in ProcessPurchase, and without a waiting callback the reason is only logged.
void PurchaseListener::PurchaseFailedCB(const std::string& reason) {
  engine::Log::Info("PurchaseFailedCB failureReason:" + reason);
  if (purchaseCB) {
    PurchaseCallback callback = std::move(purchaseCB);
    purchaseCB = nullptr;
    callback(0, FailureText(reason));
  }
}

// Building the object through the JSON library escapes quotes in the reason. "purchaseInProgress"
// becomes {"failureReason":"purchaseInProgress"}.
std::string PurchaseListener::FailureText(const std::string& reason) {
  return nlohmann::ordered_json{{"failureReason", reason}}.dump();
}

// Builds the object for one product, shared by both lists and the purchase callback. The ordered
// type writes the keys in the order they are set here.
std::string PurchaseListener::CvtProductToString(const StoreProduct& product) {
  nlohmann::ordered_json json;
  json["pid"] = PurchaseTextOrNull(product.id);
  json["storePid"] = PurchaseTextOrNull(product.storeId);
  json["type"] = TypeName(product.type);
  json["transactionID"] = PurchaseTextOrNull(product.transactionId);
  json["status"] = product.available ? "1" : "0";
  json["currencyCode"] = PurchaseTextOrNull(product.isoCurrencyCode);
  // The price is sent as a string holding the number, so 4.99 arrives as "4.99".
  json["localPrice"] = nlohmann::ordered_json(product.localizedPrice).dump();
  json["desc"] = PurchaseTextOrNull(product.description);
  json["localPriceStr"] = PurchaseTextOrNull(product.priceText);
  json["title"] = PurchaseTextOrNull(product.title);
  if (product.receipt) {
    json["receiptPay"] = *product.receipt;
    // With exceptions turned off, a receipt that is not JSON gives a discarded value instead of
    // throwing. The check only leads to a report: {"a":"b"} passes, {"a":1} is reported, and both
    // stay in receiptPay unchanged.
    const nlohmann::json parsed = nlohmann::json::parse(*product.receipt, nullptr, false);
    bool texts = !parsed.is_discarded() && parsed.is_object();
    if (texts) {
      for (const auto& item : parsed.items()) texts = texts && item.value().is_string();
    }
    if (!texts) Report("IapErr7", "the receipt of " + product.transactionId + " is not a JSON object of texts");
  }
  return json.dump();
}

// Returns "{}" when the store is not ready or nothing is pending, otherwise an array. Each
// non-empty result also reports the transaction ids, joined by commas.
std::string PurchaseListener::GetPendingProductsJsonStr() {
  if (!isInitialized) {
    Init();
    if (!isInitialized) {
      Report("IapErr4", "pendingProducts IsIapInitialized false");
      return "{}";
    }
  }
  if (pendingProducts.empty()) return "{}";
  std::string list = "[";
  std::string ids;
  for (size_t i = 0; i < pendingProducts.size(); ++i) {
    if (i > 0) {
      list += ",";
      ids += ",";
    }
    list += CvtProductToString(pendingProducts[i].second);
    ids += pendingProducts[i].first;
  }
  Report("IapPendingProducts", ids);
  return list + "]";
}

std::string PurchaseListener::GetProductsJsonStr() {
  if (!isInitialized) {
    Init();
    if (!isInitialized) {
      Report("IapErr5", "products IsIapInitialized false");
      return "{}";
    }
  }
  StoreBackend* store = StoreBackend::Installed();
  // A copy of the store's list, so the loop below does not depend on what the store does with its
  // own.
  const std::vector<StoreProduct> products = store != nullptr ? store->Products() : std::vector<StoreProduct>{};
  if (products.empty()) {
    Report("IapErr6", "products is empty");
    return "{}";
  }
  std::string list = "[";
  bool first = true;
  for (const StoreProduct& p : products) {
    // Products without a currency code are left out. The separate first flag keeps the commas
    // right when the skipped product is at the front; if all are skipped the result is "[]".
    if (p.isoCurrencyCode.empty()) continue;
    if (!first) list += ",";
    first = false;
    list += CvtProductToString(p);
  }
  return list + "]";
}

void PurchaseListener::DeliverPending() {
  const std::string text = GetPendingProductsJsonStr();
  // Filters out the empty results "{}" and "[]", two characters each. A list with even one product
  // is far longer, because its keys alone exceed ten characters.
  if (text.size() < 10) return;
  if (consumeCB) consumeCB(text);
}

// Hands the product list to productCB once. If the store answers Init at once, OnInitialized runs
// this method inside GetProductsJsonStr; that inner run uses up the callback, and the outer one
// then finds it empty.
void PurchaseListener::DeliverProducts() {
  const std::string text = GetProductsJsonStr();
  if (text.size() < 10) return;
  if (productCB) {
    TextCallback callback = std::move(productCB);
    productCB = nullptr;
    callback(text);
  }
}

namespace {

// Wraps a script function for the listener. Anything but a function gives an empty callback, which
// the listener tests for before calling. The script state is looked up at call time, so an answer
// that comes when there is none is dropped.
std::function<void(int, std::string)> CodeAnswer(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler](int code, std::string text) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler, code, text);
  };
}
std::function<void(std::string)> TextAnswer(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler](std::string text) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler, text);
  };
}
std::function<void(bool)> FlagAnswer(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler](bool ok) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler, ok);
  };
}

// Lists the same names that kStoreBindings binds below, so a method added or renamed there has to
// change here too.
const bool kStoreFace = ScriptBindings::Face("PurchaseListener", R"(
  Instance Init IsIapInitialized BuyProduct IsPurchaseInProgress ConsumePendingProducts
  ConsumeFirstPendingProductsRandom GetUnConsumePuchase GetProuducts RestorePurchase GetIAPVersion GetAppStore
  environment
)");

// The binding is added while this constant is initialised. Each bound function asks for Instance()
// anew, so the first script call can create the listener and no stale pointer is held.
const bool kStoreBindings = ScriptBindings::Add("PurchaseListener", [] {
  engine::LuaBinding::Class<PurchaseListener>("PurchaseListener")
      .Static("Instance", &PurchaseListener::Instance)
      // The environment name of the shared listener.
      .StaticProperty<std::string>(
          "environment", +[] { return PurchaseListener::Instance()->environment; },
          +[](std::string name) { PurchaseListener::Instance()->environment = std::move(name); })
      .Static(
          "Init", +[] { PurchaseListener::Instance()->Init(); })
      .Static(
          "IsIapInitialized", +[] { return PurchaseListener::Instance()->IsIapInitialized(); })
      .Static(
          "BuyProduct",
          +[](std::string id, std::string purchase, engine::LuaRef cb) {
            // A script that passes no function still buys; it just hears no result.
            PurchaseListener::Instance()->BuyProduct(id, purchase, CodeAnswer(cb));
          })
      .Static(
          "IsPurchaseInProgress", +[] { return PurchaseListener::Instance()->IsPurchaseInProgress(); })
      .Static(
          "ConsumePendingProducts", +[](std::string id) { PurchaseListener::Instance()->ConsumePendingProducts(id); })
      .Static(
          "ConsumeFirstPendingProductsRandom",
          +[] { PurchaseListener::Instance()->ConsumeFirstPendingProductsRandom(); })
      // Without a callback these only deliver, keeping the callback held.
      .StaticOverloads(
          "GetUnConsumePuchase", +[] { PurchaseListener::Instance()->GetUnConsumePuchase(); },
          +[](engine::LuaRef cb) { PurchaseListener::Instance()->GetUnConsumePuchase(TextAnswer(cb)); })
      .StaticOverloads(
          "GetProuducts", +[] { PurchaseListener::Instance()->GetProuducts(); },
          +[](engine::LuaRef cb) { PurchaseListener::Instance()->GetProuducts(TextAnswer(cb)); })
      .StaticOverloads(
          "RestorePurchase", +[] { PurchaseListener::Instance()->RestorePurchase(); },
          +[](engine::LuaRef cb) { PurchaseListener::Instance()->RestorePurchase(FlagAnswer(cb)); })
      .Static(
          "GetIAPVersion", +[] { return PurchaseListener::Instance()->GetIAPVersion(); })
      .Static(
          "GetAppStore", +[] { return PurchaseListener::Instance()->GetAppStore(); });
});

}  // namespace
