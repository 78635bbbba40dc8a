// TipsUIManager: the one-line text tips that rise and fade over the screen.
// Each text keeps its own note for the rest of the application: showing the
// same text again restarts that note instead of adding a second one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
class TipsUICtrl;

// Language-table keys of the text tips; a value's name is its key.
enum class ETips : int16_t {
  Tips_ScoreNotEnough = 9,
  Tips_EquipMaterialNotEnough = 10,
  Tips_GoldNotEnough = 1000,
  Tips_DiamondNotEnough = 1001,
  Tips_KeyNotEnough = 1002,
  Tips_PurchaseSuccess = 1003,
  Tips_StageDiscountChange = 1004,
  Tips_DiamondNotEnoughBuy = 1005,
  Tips_GameCenter_Login = 1006,
  Tips_ShopNotReady = 1007,
  Tips_MailAlreadyGot = 1010,
  Tips_BlackShopBuy = 1020,
  Tips_AlreadyBuy = 2001,
  Tips_NetError = 3001,
  Tips_NetReconnect = 3002,
  Tips_AdNotReady = 3003,
  Tips_SameEquipWeared = 3004,
  Tips_NeedNet = 3005,
  Tips_CombineError = 3006,
};
// The enumerator's name, or nothing for a number the enumeration does not name.
std::optional<std::string> ETipsName(int32_t value);

class TipsUIManager {
 public:
  static constexpr const char* kTemplate = "Game/UI/TipsUIOne";
  static constexpr float kStillSeconds = 1.0f;

  static TipsUIManager& Instance();

  // A white note, or one in `color`.
  void Show(const std::string& text, engine::Color color = engine::Color::White());
  // The language text of the tip's key with the arguments.
  void Show(ETips tip, engine::Color color, const std::vector<std::string>& args = {});
  void Show(ETips tip, const std::vector<std::string>& args = {}) { Show(tip, engine::Color::White(), args); }
  // A note without animation for 1 s at (half the UI width, height).
  void Show(const std::string& text, float height);
  // The potion's description in the quality's colour.
  void ShowPotion(int32_t potionId, int32_t quality);
  // The tip of a server status code.
  void ShowCode(int32_t code, int32_t type);
  // The tip ShowCode shows for (code, type); nothing when it shows none.
  static std::optional<ETips> TipOfCode(int32_t code, int32_t type);
  // Hides the note.
  void Cache(engine::GameObject* note);
  void Clear() {}

  std::map<std::string, engine::Ref<TipsUICtrl>> mList;

 private:
  TipsUICtrl* Take();
};
