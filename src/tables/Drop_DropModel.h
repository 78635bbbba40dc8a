// The drop tables by DropID. Holds the reward entry type that drops, chests
// and achievements hand to the reward screens; the rolls come with the drop
// queries.
#pragma once

#include <functional>
#include <string>

#include "tables/PropType.h"
#include "tables/generated/Drop_DropModelBase.h"

namespace TableTool {

class Drop_DropModel final : public Drop_DropModelBase {
 public:
  // One reward entry. `onClose` is attached by the screen that shows it.
  struct DropData {
    PropType type = PropType::eCurrency;
    int id = 0;
    int count = 0;
    std::string uniqueId;
    std::function<void()> onClose;

    // Gold, diamonds, keys, revives and the two diamond boxes.
    bool is_base_currency() const {
      return type == PropType::eCurrency && (id == 1 || id == 2 || id == 3 || id == 4 || id == 21 || id == 22);
    }
    // The lines that fly to the currency counter: gold, diamonds and keys.
    bool can_fly() const { return type == PropType::eCurrency && id >= 1 && id <= 3; }
    // The equipment-experience items.
    bool is_equipexp() const { return type == PropType::eEquip && id >= 30101 && id <= 30104; }
  };

  Drop_DropModel();
};

}  // namespace TableTool
