#include "save/net/NetConfig.h"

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
  if (purchase && !HttpIAPPath.empty()) return HttpIAPPath;
  return HttpPath;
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
  testMode = false;
}

}  // namespace Zek::Net
