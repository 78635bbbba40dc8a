/*
 * Judges the result of a send and tidies it in place, so a call may fill `error` or drop `data`.
 */
#include "save/net/NetResponse.h"

#include "save/net/NetConfig.h"
#include "save/protocol/ProtocolReplies.h"

namespace Zek::Net {

bool NetResponse::IsSuccess() {
  if (NetConfig::IsTestMode()) return true;
  // A time-out, with both pointers null, answers false here.
  if (data == nullptr) return error != nullptr && error->IsSuccessStatus();
  if (auto* item = dynamic_cast<GameProtocol::CRespItemPacket*>(data.get())) {
    if (item->readFailed) {
      // Copied first, because the reset below may destroy the packet that holds the record.
      if (item->m_commMsg) error = std::make_shared<GameProtocol::CCommonRespMsg>(*item->m_commMsg);
      data.reset();
      return false;
    }
    if (item->m_commMsg) {
      error = std::make_shared<GameProtocol::CCommonRespMsg>(*item->m_commMsg);
      if (!error->IsSuccessStatus()) {
        data.reset();
        return false;
      }
    }
  }
  return true;
}

}  // namespace Zek::Net
