/*
 * Maps a message type number to a new request object with default field values, handed over as a
 * CProtocolBase that the caller owns.
 */
#include "save/protocol/ProtocolRequests.h"

namespace GameProtocol {

// Each case has to build the class whose GetMsgType returns the same constant. The pairing is kept
// by hand, so a new request class needs its own case here as well, or its type falls through to
// the default.
std::unique_ptr<CProtocolBase> CreateRequest(uint16_t type) {
  switch (type) {
    case MessageType::MSG_REQ_MAIL_LIST:
      return std::make_unique<CReqAnnonceMailList>();
    case MessageType::MSG_REQ_ITEM_PACKET:
      return std::make_unique<CReqItemPacket>();
    case MessageType::MSG_REQ_USER_LOGIN:
      return std::make_unique<CUserLoginPacket>();
    case MessageType::MSG_REQ_ITEM_UPGRADE:
      return std::make_unique<CItemUpgarde>();
    case MessageType::MSG_REQ_DIAMOND_TO_COIN:
      return std::make_unique<CDiamondToCoin>();
    case MessageType::MSG_REQ_EQUIP_TRANS:
      return std::make_unique<CEquipTrans>();
    case MessageType::MSG_REQ_TRUNCATE_USER:
      return std::make_unique<CTruncateUser>();
    case MessageType::MSG_REQ_LIFE_TRANS:
      return std::make_unique<CLifeTransPacket>();
    case MessageType::MSG_REQ_OBTAIN_TREASURE:
      return std::make_unique<CReqObtainTreasure>();
    case MessageType::MSG_REQ_APP_IN_PURCHASE:
      return std::make_unique<CInAppPurchase>();
    case MessageType::MSG_QUERY_IN_APP_PURCHASE:
      return std::make_unique<CQueryIAPInfo>();
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO:
      return std::make_unique<CQueryFirstRewardInfoPacket>();
    case MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS:
      return std::make_unique<CEquipCompositeTrans>();
    case MessageType::MSG_SYNC_GAME_SYSTEM_MASK:
      return std::make_unique<CReqSyncGameSystemMask>();
    default:
      // A null pointer is the sole sign of an unknown type, so test the result before using it.
      return nullptr;
  }
}

}  // namespace GameProtocol
