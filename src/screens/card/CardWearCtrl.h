// The battle cards strip of the cards window: a toggle for each kind of
// card item the player owns. A worn card is written to the worn-cards
// preference that every run reads at its start (three slots, each learned
// at the start of a run); a second tap puts it back in the bag.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class CardWearCtrl : public engine::Component {
 public:
  static constexpr const char* kPreference = "SCardsTransform";
  static constexpr int32_t kSlots = 3;
  static constexpr int32_t kButtons = 7;

  // The card items of the bag, one per kind, in the order first owned.
  static std::vector<int32_t> Owned();
  // The worn cards by slot ("1" to "3"); an unreadable preference wears none.
  static std::map<std::string, int32_t> Worn();
  static bool IsWorn(int32_t equipId);
  // Wears an owned card in the first free slot, or takes a worn one off;
  // false when nothing changed (not owned, or every slot taken).
  static bool Toggle(int32_t equipId);

  void Awake() override;
  void UpdateUI();

  std::vector<ButtonCtrl*> buttons;
  std::vector<engine::Text*> captions;
  engine::Text* Text_Hint = nullptr;

 private:
  static void Write(const std::map<std::string, int32_t>& worn);
  std::vector<int32_t> shown_;
};
