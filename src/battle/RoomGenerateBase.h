// The room sequencer's shared records: the room record handed to every
// room-change subscriber and the room types. The sequencer itself grows here.
#pragma once

#include <cstdint>
#include <string>

class RoomGenerateBase {
 public:
  enum class RoomType : int32_t { eInvalid = 0, eNormal = 1, eEvent = 2, eBoss = 3 };

  struct Room {
    int32_t RoomID = 0;
    int32_t ResourcesID = 0;
    int32_t RoomHeight = 0;
    int32_t RoomWidth = 0;
    std::string TMXID;
    RoomType roomType = RoomType::eInvalid;
    float playery = 0;
    float playerx = 0;
    bool IsBossRoom() const { return roomType == RoomType::eBoss; }
  };
};
