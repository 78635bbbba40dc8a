#include "tables/Room_level.h"

namespace TableTool {

std::unique_ptr<Room_level> Room_level::Copy() const {
  auto copy = std::make_unique<Room_level>();
  CopyColumnsTo(*copy);
  return copy;
}

const std::vector<std::string>& Room_level::GetList(int /*layer*/, int count) const {
  // The alternatives are picked from the columns on every call rather than
  // kept as references, so a copied record can never point into another.
  const std::vector<std::string>* list = nullptr;
  switch (count) {
    case 0:
      list = &RoomIDs1;
      break;
    case 1:
      list = &RoomIDs2;
      break;
    case 2:
      list = &RoomIDs3;
      break;
    case 3:
      list = &RoomIDs4;
      break;
    case 4:
      list = &RoomIDs5;
      break;
    default:
      return RoomIDs;
  }
  return list->empty() ? RoomIDs : *list;
}

}  // namespace TableTool
