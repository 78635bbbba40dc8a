// PurchaseFulfilment: turns the store's purchases of the diamond shop's
// products into what they sell. A purchase the store delivers is checked by
// the store that made it; its goods go into the save once per transaction
// id (the save keeps a record of each transaction granted), the save is
// written, and only then is the store told that the purchase is complete.
// A purchase delivered again (after a stop half-way, or restored) that the
// save already holds is only completed, so nothing is bought twice and
// nothing paid for is lost. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct StoreProduct;
namespace TableTool {
class Shop_Diamond;
}

class PurchaseFulfilment {
 public:
  enum class Outcome {
    Granted,         // the goods went into the save and the store completed the purchase
    AlreadyGranted,  // the save held it already: only completed at the store
    NotSaved,        // granted, but the save was not written: the store keeps it open
    Unverified,      // the receipt did not verify: completed, nothing granted
    UnknownProduct,  // no shop row sells it: left open at the store
    Refused,         // the store would not sell
    Cancelled,       // the player backed out at the store
    Busy,            // another purchase is under way
    Unavailable,     // the store cannot be reached
  };
  // One currency of a product: a `CurrencyType` and its count.
  struct Goods {
    int32_t type = 0;
    int64_t count = 0;
  };

  static PurchaseFulfilment& Instance();
  static void Reset();

  // Hands the store's open purchases (delivered at its start, after a
  // restart, or by a restore) to this fulfilment. Called once at start-up,
  // before the store is first used.
  void Start();
  // Buys the product of store id `productId`; `done` hears the outcome once.
  void Buy(const std::string& productId, std::function<void(Outcome)> done);
  // Asks the store to deliver every purchase it holds open again; `done`
  // hears whether the store could.
  void Restore(std::function<void(bool)> done);
  // Fulfils the delivered purchase of transaction `transactionId`, which
  // must be pending at the listener.
  Outcome Fulfil(const std::string& transactionId);

  // The id under which the store of this platform sells a row.
  static const std::string& StoreProductId(const TableTool::Shop_Diamond& row);
  // The shop row that sells a store product id (its id on either store or
  // its own product id); none when no row does.
  static const TableTool::Shop_Diamond* RowOf(const std::string& productId);
  // What a row sells: its goods, then its gift.
  static std::vector<Goods> GoodsOf(const TableTool::Shop_Diamond& row);
  // The outcome a purchase failure text of the listener stands for.
  static Outcome OutcomeOfFailure(const std::string& failureText);
  // The language key of the line the player is told for an outcome.
  static const char* MessageKey(Outcome outcome);

  // How the player is told; the default shows a tip over the open window.
  std::function<void(Outcome, const std::vector<Goods>&)> tell;

 private:
  Outcome Grant(const StoreProduct& product);
  void Tell(Outcome outcome, const std::vector<Goods>& goods = {});
};
