// The fulfilment of store purchases: check, grant once, write the save,
// complete at the store; the failure texts' outcomes; the players' lines;
// the scripts' binding.
#include "services/store/PurchaseFulfilment.h"

#include <chrono>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/data/LanguageManager.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/startup/ScriptBindings.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "save/LocalSave.h"
#include "save/parts/SaveDataParts.h"
#include "services/SdkManager.h"
#include "services/store/PurchaseListener.h"
#include "services/store/StoreBackend.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Shop_DiamondModel.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {

// A static inside a function is made on first use, so code that runs during static initialisation
// in another file can reach it safely.
std::unique_ptr<PurchaseFulfilment>& Slot() {
  static std::unique_ptr<PurchaseFulfilment> slot;
  return slot;
}
const engine::ResetRegistry::Entry kPurchaseFulfilmentReset("services.PurchaseFulfilment", &PurchaseFulfilment::Reset);

// How long a purchase waits for its save to reach the disk before the store
// is told it is complete.
constexpr std::chrono::milliseconds kSaveWait{3000};

// The pointer leads into the listener's own container and holds only while the entry stays there.
// Fulfil therefore copies the product before it goes on.
const StoreProduct* PendingOf(const std::string& transactionId) {
  for (const auto& [id, product] : PurchaseListener::Instance()->pendingProducts)
    if (id == transactionId) return &product;
  return nullptr;
}

std::string Text(const nlohmann::json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

PurchaseFulfilment& PurchaseFulfilment::Instance() {
  // Made on first use, and made anew by the next call after Reset.
  if (!Slot()) Slot() = std::make_unique<PurchaseFulfilment>();
  return *Slot();
}

void PurchaseFulfilment::Reset() { Slot().reset(); }

void PurchaseFulfilment::Start() {
  // Every delivery of the open purchases comes here; the listener keeps the
  // callback for later deliveries.
  PurchaseListener::Instance()->GetUnConsumePuchase([](std::string list) {
    // The list arrives as JSON text. It is parsed without exceptions, and a broken list is ignored
    // as a whole, a broken entry on its own.
    const nlohmann::json products = nlohmann::json::parse(list, nullptr, false);
    if (!products.is_array()) return;
    for (const nlohmann::json& product : products) {
      if (!product.is_object()) continue;
      const std::string id = Text(product, "transactionID");
      // The list is only a source of ids; the product comes from the listener's pending entries.
      // An id that was completed in the meantime is skipped.
      if (!id.empty() && PendingOf(id) != nullptr) PurchaseFulfilment::Instance().Fulfil(id);
    }
  });
}

// Success leads through Fulfil, the same path that Start uses for later deliveries, so a purchase
// is checked and recorded alike whichever way it comes.
void PurchaseFulfilment::Buy(const std::string& productId, std::function<void(Outcome)> done) {
  const std::string order = "order-" + Zek::Util::Utils::GenerateUUID();
  PurchaseListener::Instance()->BuyProduct(productId, order, [done = std::move(done)](int code, std::string text) {
    // The instance is fetched when the answer comes, not captured when the purchase starts, as a
    // Reset in between would leave a captured pointer dangling.
    PurchaseFulfilment& self = PurchaseFulfilment::Instance();
    Outcome outcome = Outcome::Unavailable;
    if (code == 1) {
      const nlohmann::json product = nlohmann::json::parse(text, nullptr, false);
      const std::string id = product.is_object() ? Text(product, "transactionID") : std::string();
      // The answer alone grants nothing: its transaction must still be pending at the listener.
      outcome = PendingOf(id) != nullptr ? self.Fulfil(id) : Outcome::Unavailable;
    } else {
      outcome = OutcomeOfFailure(text);
      // Failures of the store are told here, whereas Grant tells its own outcomes; telling after
      // Fulfil as well would show two messages.
      self.Tell(outcome);
    }
    // Runs last, so the goods are already in the save's memory when `done` sees Granted.
    if (done) done(outcome);
  });
}

void PurchaseFulfilment::Restore(std::function<void(bool)> done) {
  PurchaseListener::Instance()->RestorePurchase([done = std::move(done)](bool ok) {
    // `ok` speaks of the restore request itself; the outcome of each purchase is not passed on.
    if (done) done(ok);
  });
}

PurchaseFulfilment::Outcome PurchaseFulfilment::Fulfil(const std::string& transactionId) {
  const StoreProduct* pending = PendingOf(transactionId);
  if (pending == nullptr) return Outcome::Unavailable;
  // A copy, because ConsumePendingProducts below is handed this very transaction and the pending
  // entry need not outlive it.
  const StoreProduct product = *pending;
  const Outcome outcome = Grant(product);
  // Decides what is closed at the store. A refused receipt is closed too, or it would come back
  // and be refused at each delivery. NotSaved and UnknownProduct stay open so that a later
  // delivery can try again.
  switch (outcome) {
    case Outcome::Granted:
    case Outcome::AlreadyGranted:
    case Outcome::Unverified:
      PurchaseListener::Instance()->ConsumePendingProducts(transactionId);
      break;
    default:
      break;
  }
  return outcome;
}

// The steps run from record to receipt to shop row, and the goods change only after all three have
// passed. If the game stops before the save is written, goods and record are both missing at the
// next start and the purchase is granted again; if it was written, the record is found and the
// purchase is only completed.
PurchaseFulfilment::Outcome PurchaseFulfilment::Grant(const StoreProduct& product) {
  // Without a save there is nowhere to put goods or record. The purchase stays open and no message
  // is shown.
  if (!LocalSave::HasInstance()) return Outcome::NotSaved;
  LocalSave& save = LocalSave::Instance();
  // Asked before the receipt is checked, so a purchase already granted can still be completed when
  // its receipt no longer verifies, for example after the test store has made a new key.
  if (save.mPurchase().HasPurchase(product.transactionId)) {
    engine::Log::Info("PurchaseFulfilment: " + product.transactionId + " was granted before; completed");
    return Outcome::AlreadyGranted;
  }
  StoreBackend* store = StoreBackend::Installed();
  std::string why;
  if (store == nullptr || !store->Verify(product, &why)) {
    SdkManager::Bugly_Report("PurchaseFulfilment",
                             "purchase " + product.transactionId + " of " + product.id + " refused: " + why, "");
    Tell(Outcome::Unverified);
    return Outcome::Unverified;
  }
  const TableTool::Shop_Diamond* row = RowOf(product.id);
  if (row == nullptr) {
    // Kept open: a later content that sells it completes it.
    SdkManager::Bugly_Report("PurchaseFulfilment", "no shop row sells " + product.id + "; the purchase stays open", "");
    Tell(Outcome::UnknownProduct);
    return Outcome::UnknownProduct;
  }
  const std::vector<Goods> goods = GoodsOf(*row);
  // Counts diamonds only, for the record: a row with 100 diamonds and a gift of 20 diamonds
  // records 120, while gold and keys add nothing.
  int64_t diamonds = 0;
  for (const Goods& g : goods) {
    switch (static_cast<CurrencyType>(g.type)) {
      case CurrencyType::Gold:
        save.Modify_Gold(g.count, true);
        break;
      case CurrencyType::Diamond:
        save.Modify_Diamond(g.count, true);
        diamonds += g.count;
        break;
      case CurrencyType::Key:
        save.Modify_Key(g.count, true);
        break;
      default:
        SdkManager::Bugly_Report(
            "PurchaseFulfilment",
            "product " + product.id + " sells currency " + std::to_string(g.type) + ", which the shop cannot grant",
            "");
        break;
    }
  }
  // The record goes into the same main file as the goods, so the two are
  // written together.
  save.mPurchase().AddPurchase(nlohmann::ordered_json{
      {"transactionid", product.transactionId},
      {"productid", product.id},
      {"store", store->Name()},
      {"diamonds", diamonds}}.dump());
  SdkManager::send_event_iap("FINISH", SdkManager::ShopOpenSource::ESHOP_PAGE, product.id, "SUCCESS", "");
  // Blocks for up to three seconds. Fulfil completes the purchase at the store only after this
  // returns true, so the store does not forget a purchase that the disk does not yet hold.
  if (!save.FlushNow(kSaveWait)) {
    // Granted in memory and kept open at the store: the record decides at
    // the next delivery whether it reached the disk.
    engine::Log::Warning("PurchaseFulfilment: the save did not take " + product.transactionId +
                         " in time; the store keeps it open");
    Tell(Outcome::NotSaved, goods);
    return Outcome::NotSaved;
  }
  Tell(Outcome::Granted, goods);
  return Outcome::Granted;
}

// The id is chosen when the game is built. RowOf accepts the ids of both platforms and the product
// id, whatever the build.
const std::string& PurchaseFulfilment::StoreProductId(const TableTool::Shop_Diamond& row) {
#if defined(__APPLE__)
  return row.AppleID;
#else
  return row.GoogleID;
#endif
}

const TableTool::Shop_Diamond* PurchaseFulfilment::RowOf(const std::string& productId) {
  // An empty id would match the first row that leaves one of its three id columns blank.
  if (productId.empty()) return nullptr;
  // The first matching row wins, so an id shared by two rows grants the goods of the earlier one.
  // The returned pointer belongs to the table.
  for (const auto& row : TableTool::LocalModelManager::Instance().Shop_Diamond()->GetAllBeans())
    if (row->GoogleID == productId || row->AppleID == productId || row->ProductID == productId) return row.get();
  return nullptr;
}

std::vector<PurchaseFulfilment::Goods> PurchaseFulfilment::GoodsOf(const TableTool::Shop_Diamond& row) {
  std::vector<Goods> goods;
  // A type of 0 or a count of 0 or less means that this part is absent, so the list holds none,
  // one or two entries, the goods before the gift.
  if (row.goodsType != 0 && row.goodsNum > 0) goods.push_back({row.goodsType, row.goodsNum});
  if (row.giftType != 0 && row.giftNum > 0) goods.push_back({row.giftType, row.giftNum});
  return goods;
}

// Accepts three forms: a plain reason, an object with "failureReason", and such an object whose
// reason is itself JSON text with a "reason" field. A failureReason of {"reason":"UserCancelled"}
// is unwrapped twice and gives Cancelled.
PurchaseFulfilment::Outcome PurchaseFulfilment::OutcomeOfFailure(const std::string& failureText) {
  const nlohmann::json failure = nlohmann::json::parse(failureText, nullptr, false);
  std::string reason = failure.is_object() ? Text(failure, "failureReason") : failureText;
  // A detailed failure carries its own object as the reason.
  const nlohmann::json detail = nlohmann::json::parse(reason, nullptr, false);
  if (detail.is_object()) reason = Text(detail, "reason");
  if (reason == "purchaseInProgress") return Outcome::Busy;
  if (reason == "Iap Not Initialized") return Outcome::Unavailable;
  if (reason == "UserCancelled") return Outcome::Cancelled;
  // Every other reason ends here, including the stores' "PurchasingUnavailable" and
  // "ProductUnavailable", and so does an empty one.
  return Outcome::Refused;
}

// The keys serve two readers: Tell looks up the player's line with them, and the script binding of
// Buy hands them to the script as its result. Renaming one affects both.
const char* PurchaseFulfilment::MessageKey(Outcome outcome) {
  switch (outcome) {
    case Outcome::Granted:
      return "purchase_done";
    case Outcome::AlreadyGranted:
      return "purchase_done_before";
    case Outcome::NotSaved:
      return "purchase_not_saved";
    case Outcome::Unverified:
      return "purchase_unverified";
    case Outcome::UnknownProduct:
      return "purchase_unknown";
    case Outcome::Refused:
      return "purchase_refused";
    case Outcome::Cancelled:
      return "purchase_cancelled";
    case Outcome::Busy:
      return "purchase_busy";
    case Outcome::Unavailable:
      return "purchase_unavailable";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers can
  // warn when a new outcome lacks its key.
  return "purchase_unavailable";
}

void PurchaseFulfilment::Tell(Outcome outcome, const std::vector<Goods>& goods) {
  // A `tell` callback replaces the log line and the on-screen tip entirely.
  if (tell) {
    tell(outcome, goods);
    return;
  }
  // One number goes into the text, summed over all goods: 100 of one currency and a gift of 20 of
  // another give 120. Without goods it is 0.
  int64_t count = 0;
  for (const Goods& g : goods) count += g.count;
  const std::string line = LanguageManager::Instance().GetLanguageByTID(MessageKey(outcome), {std::to_string(count)});
  engine::Log::Info("PurchaseFulfilment: " + line);
  // Before the window system is up the line goes to the log alone.
  if (WindowUI::IsInit()) TipsUIManager::Instance().Show(line);
}

namespace {

// The constant exists so that the call runs during static initialisation. Its names must match the
// functions bound below.
const bool kFulfilmentFace = ScriptBindings::Face("PurchaseFulfilment", "Start Buy Restore");

const bool kFulfilmentBindings = ScriptBindings::Add("PurchaseFulfilment", [] {
  engine::LuaBinding::Class<PurchaseFulfilment>("PurchaseFulfilment")
      .Static(
          "Start", +[] { PurchaseFulfilment::Instance().Start(); })
      // The outcome reaches the script as its language key.
      .Static(
          "Buy",
          +[](std::string id, engine::LuaFunction f) {
            // The script function is captured by value, because the answer may come after this
            // call has returned.
            PurchaseFulfilment::Instance().Buy(
                id, [f](PurchaseFulfilment::Outcome o) { f.Call(std::string(PurchaseFulfilment::MessageKey(o))); });
          })
      .Static(
          "Restore",
          +[](engine::LuaFunction f) { PurchaseFulfilment::Instance().Restore([f](bool ok) { f.Call(ok); }); });
});

}  // namespace
