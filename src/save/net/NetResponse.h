// What the caller of a send receives: the reply message, the common reply,
// both or neither (an empty response: offline, time-out, transport failure).
#pragma once

#include <memory>

#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/IProtocol.h"

namespace Zek::Net {

class NetResponse {
 public:
  std::shared_ptr<GameProtocol::IProtocol> data;
  std::shared_ptr<GameProtocol::CCommonRespMsg> error;

  // True in test mode. Without data: true only for a common reply of status
  // 0 or 1. An item reply's common record becomes `error`; a status above 1,
  // or an item reply that could not be read whole, drops the data and
  // answers false. Any other data: true.
  bool IsSuccess();
  bool IsTimeOut() const { return data == nullptr && error == nullptr; }
};

}  // namespace Zek::Net
