// The unit that is sent and queued: the message type, the counted failures
// met so far, the request, and the user id of the player who made it (a
// queued request is only ever sent for that player; one made before the
// player had an id is bound to the device until an id is set).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "save/protocol/CProtocolBase.h"

namespace Zek::Net {

struct NetCacheOne {
  uint16_t sendcode = 0;
  int32_t trycount = 0;
  std::shared_ptr<GameProtocol::CProtocolBase> data;
  std::string owner;
  // Not stored: a send of this entry is running now.
  bool sending = false;
  // Not stored: the unscaled time before which the queue does not send it
  // again (its back-off after a failure).
  double retryAt = 0;
};

}  // namespace Zek::Net
