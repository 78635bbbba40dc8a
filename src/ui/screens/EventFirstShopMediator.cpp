/*
 * Runs the shop offered at the start of a level run: it tells scripts whether to show it, fills
 * the offer tiles of an open window from the ready-shop table, and takes payment. Scripts call
 * Offered and Fill; Fill hooks Purchase to each tile it fills, and a tap then goes through Pay to
 * the tile's Buy. The functions keep no state of their own: bought flags come from the run's
 * battle data and balances from the save.
 */
#include "ui/screens/EventFirstShopMediator.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/RunSave.h"
#include "framework/data/GameConfig.h"
#include "framework/sprites/CurrencyType.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaBinding.h"
#include "save/LocalSave.h"
#include "tables/generated/LocalModels.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/FirstItemOnectrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowReports.h"

// All three conditions must hold, and the start stage itself counts: with a start stage of 3,
// stage 3 is offered and stage 2 is not.
bool EventFirstShop::Offered() {
  BattleModuleData& run = GameLogic::BattleData();
  return run.GetMode() == BattleModuleData::GameMode::eLevel && !RunSave::BattleIn_GetIn() &&
         run.Level_CurrentStage() >= GameConfig::GetFirstShopStartStage();
}

// Returns how many tiles got an offer, 0 when the window or node is not there. With four tiles and
// three rows it returns 3 and hides the last tile; with five rows the one with the highest id is
// left out.
int32_t EventFirstShop::Fill(const std::string& mediatorName, const std::string& path) {
  auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
  engine::GameObject* panel = window ? window->Panel() : nullptr;
  engine::Transform* at = panel != nullptr ? panel->transform()->Find(path) : nullptr;
  if (at == nullptr) {
    WindowReports::Once("firstshop:" + mediatorName + ":" + path,
                        mediatorName + " has no open panel with '" + path + "'; the shop shows no offers");
    return 0;
  }
  // The rows in id order, so the offers keep their slots whatever the file order.
  std::vector<const TableTool::Shop_ReadyShop*> rows;
  for (const auto& bean : TableTool::LocalModelManager::Instance().Shop_ReadyShop()->GetAllBeans())
    rows.push_back(bean.get());
  std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });

  std::vector<FirstItemOnectrl*> offers;
  // Children without an offer component are skipped and use up no slot, so the index counts tiles,
  // not children.
  for (std::size_t i = 0; i < at->childCount(); ++i)
    if (auto* offer = at->GetChild(i)->gameObject()->GetComponent<FirstItemOnectrl>()) offers.push_back(offer);
  int32_t filled = 0;
  for (size_t i = 0; i < offers.size(); ++i) {
    FirstItemOnectrl* offer = offers[i];
    const bool hasRow = i < rows.size();
    offer->gameObject()->SetActive(hasRow);
    if (!hasRow) continue;
    const auto index = static_cast<int32_t>(i);
    // The bought flag is looked up by slot, not by row ID, so a new row with a lower ID would
    // shift which goods the flags apply to.
    offer->Init(index, *rows[i], GameLogic::BattleData().GetFirstShopBuy(index));
    offer->OnClickButton = &EventFirstShop::Purchase;
    ++filled;
  }
  return filled;
}

// True means the price has been taken; on false the wallet is untouched.
bool EventFirstShop::Pay(const TableTool::Shop_ReadyShop& row) {
  LocalSave& save = LocalSave::Instance();
  // A negative price becomes 0, so a purchase cannot add money.
  const int64_t price = std::max<int64_t>(0, row.Price);
  switch (static_cast<CurrencyType>(row.PriceType)) {
    case CurrencyType::Gold:
      // A balance equal to the price is enough: 100 gold buys an offer at 100 and leaves 0.
      if (save.GetGold() < price) {
        TipsUIManager::Instance().Show(ETips::Tips_GoldNotEnough);
        return false;
      }
      save.Modify_Gold(-price, true);
      return true;
    case CurrencyType::Diamond:
      if (save.GetDiamond() < price) {
        TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnough);
        return false;
      }
      save.Modify_Diamond(-price, true);
      return true;
    default:
      WindowReports::Once("firstshop:price:" + std::to_string(row.ID),
                          "ready-shop row " + std::to_string(row.ID) + " has price type " +
                              std::to_string(row.PriceType) + ", no wallet currency; it cannot be bought");
      return false;
  }
}

// A tile already bought is ignored, so a further tap does not pay again. Buy runs only after Pay
// has succeeded.
void EventFirstShop::Purchase(FirstItemOnectrl* offer) {
  if (offer == nullptr || offer->bBuy || !offer->mData) return;
  if (Pay(*offer->mData)) offer->Buy();
}

UI_REGISTER_MEDIATOR(EventFirstShopMediator)

namespace {
// These strings are the names scripts call by. Pay and Purchase are not bound, so scripts reach
// them only through a tile's click.
const bool kFirstShopBindings = ScriptBindings::Add("FirstShop", [] {
  engine::LuaBinding::Class<EventFirstShop>("FirstShop")
      .Static("Offered", &EventFirstShop::Offered)
      .Static("Fill", &EventFirstShop::Fill);
});
}  // namespace
