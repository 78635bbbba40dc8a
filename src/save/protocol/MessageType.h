// Type numbers of the game-server messages and the header tag of a packet.
#pragma once

#include <cstdint>

namespace GameProtocol {

struct MessageType {
  static constexpr uint8_t MSG_HEADER_TAG = 13;
  static constexpr uint16_t MSG_REQ_BATTLE_RESULT_REQUEST = 1;
  static constexpr uint16_t MSG_GAME_SETTLEMENT_RESPONSE = 2;
  static constexpr uint16_t MSG_REQ_MAIL_LIST = 4;
  static constexpr uint16_t MSG_RESP_MAIL_LIST = 5;
  static constexpr uint16_t MSG_RESP_RETURN_MESSAGE = 6;
  static constexpr uint16_t MSG_REQ_ITEM_PACKET = 7;
  static constexpr uint16_t MSG_REQ_USER_LOGIN = 8;
  static constexpr uint16_t MSG_REQ_ITEM_UPGRADE = 9;
  static constexpr uint16_t MSG_REQ_DIAMOND_TO_COIN = 10;
  static constexpr uint16_t MSG_REQ_EQUIP_TRANS = 11;
  static constexpr uint16_t MSG_REQ_TRUNCATE_USER = 12;
  static constexpr uint16_t MSG_REQ_LIFE_TRANS = 13;
  static constexpr uint16_t MSG_REQ_OBTAIN_TREASURE = 14;
  static constexpr uint16_t MSG_REQ_APP_IN_PURCHASE = 15;
  static constexpr uint16_t MSG_QUERY_IN_APP_PURCHASE = 16;
  static constexpr uint16_t MSG_QUERY_FIRST_REWARD_INFO = 17;
  static constexpr uint16_t MSG_REQ_EQUIP_COMPOSITE_TRANS = 18;
  static constexpr uint16_t MSG_SYNC_GAME_SYSTEM_MASK = 19;

  // The type answered by records that have no message of their own.
  static constexpr uint16_t NO_MESSAGE = 65535;
};

}  // namespace GameProtocol
