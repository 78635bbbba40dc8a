#include "save/net/NetConfig.h"

#include <strings.h>

#include "platform/core/Log.h"
#include "save/protocol/MessageType.h"

namespace Zek::Net {
namespace {

constexpr const char* kDefaultShaKey = "5E0B1A7C93D24F68A0C1B2D3E4F5061728394";
bool testMode = false;

}  // namespace

std::string NetConfig::GetPath(uint16_t type) {
  using GameProtocol::MessageType;
  const bool purchase = type == MessageType::MSG_REQ_APP_IN_PURCHASE || type == MessageType::MSG_QUERY_IN_APP_PURCHASE;
  const std::string& path = purchase && !HttpIAPPath.empty() ? HttpIAPPath : HttpPath;
  // A pinned server is reached over https only: a plain address would send
  // the signed packet in the clear past the pin. The request fails (and
  // stays queued) instead.
  if (!PinnedKeys.empty() && path.size() >= 7 && strncasecmp(path.c_str(), "http://", 7) == 0) {
    engine::Log::Error("NetConfig: a plain http address is refused while server keys are pinned");
    return {};
  }
  return path;
}

std::string& NetConfig::ShaKey() {
  static std::string key = kDefaultShaKey;
  return key;
}

bool NetConfig::SetTestMode(bool on) {
#if defined(NDEBUG) && !defined(ROOMFALL_NET_TEST_SWITCH)
  if (on) {
    engine::Log::Error("NetConfig: the network test switch is not available in a release build");
    return false;
  }
#endif
  testMode = on;
  return true;
}

bool NetConfig::IsTestMode() { return testMode; }

void NetConfig::Reset() {
  HttpPath.clear();
  HttpIAPPath.clear();
  ShaKey() = kDefaultShaKey;
  PinnedKeys.clear();
  MaxReplyBytes = kDefaultMaxReplyBytes;
  testMode = false;
}

}  // namespace Zek::Net
