// The room lists of one level: a default list and five alternatives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/generated/Room_levelColumns.h"

namespace TableTool {

class Room_level final : public Room_levelColumns {
 public:
  std::unique_ptr<Room_level> Copy() const;

  // The alternative list at `count` (0 is RoomIDs1) when it has entries, else
  // RoomIDs; RoomIDs too for a count outside 0 to 4. `layer` is not used.
  const std::vector<std::string>& GetList(int layer, int count) const;
};

}  // namespace TableTool
