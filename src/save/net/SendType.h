// How a request is sent: whether it raises the busy indicator and shows the
// failure tip (force), and whether a failure goes to the unsent-request
// queue (cache).
#pragma once

#include <cstdint>

namespace Zek::Net {

enum class SendType : int32_t { eUDP = 0, eCache = 1, eCacheForce = 2, eLoop = 3, eForceLoop = 4, eForceOnce = 5 };

inline bool IsForceType(SendType t) {
  return t == SendType::eCacheForce || t == SendType::eForceLoop || t == SendType::eForceOnce;
}
inline bool IsCacheType(SendType t) { return t == SendType::eCache || t == SendType::eCacheForce; }

}  // namespace Zek::Net
