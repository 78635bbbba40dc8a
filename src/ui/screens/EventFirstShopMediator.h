// EventFirstShopMediator: the start-of-run shop window (16). It has no
// controller of its own: the scripts open it and fill its offers through
// EventFirstShop below.
#pragma once

#include <string>

#include "ui/window/MediatorBase.h"

class FirstItemOnectrl;
namespace TableTool {
class Shop_ReadyShop;
}

class EventFirstShopMediator : public MediatorBase {
 public:
  EventFirstShopMediator() : MediatorBase("EventFirstShopUIPanel") {}
};

// EventFirstShop: what the scripts use to run the start-of-run shop: whether
// this run offers it, filling its offers from the ready-shop rows, and the
// purchase that charges an offer's price before the offer gives its potion.
struct EventFirstShop {
  // A fresh chapter run whose stage has reached the first stage with a shop.
  static bool Offered();
  // Fills the offers below `path` of the open window `mediatorName`, in
  // order, from the ready-shop rows in id order, with the run's bought marks;
  // an offer without a row hides. Answers how many offers were filled.
  static int32_t Fill(const std::string& mediatorName, const std::string& path);
  // Charges the row's price from the wallet: false (with the currency's
  // "not enough" tip) when it falls short or the price type is no wallet
  // currency.
  static bool Pay(const TableTool::Shop_ReadyShop& row);
  // An offer's click: pays and, when paid, buys.
  static void Purchase(FirstItemOnectrl* offer);
};
