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
  };

  Drop_DropModel();
};

}  // namespace TableTool
