#include "save/net/NetManager.h"

#include <algorithm>

#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/net/Reachability.h"
#include "save/net/HTTPSendClient.h"
#include "save/net/NetCaches.h"
#include "save/net/NetConfig.h"
#include "save/net/NetSaveLink.h"

namespace Zek::Net {

using namespace GameProtocol;

namespace {

engine::Ref<engine::GameObject>& Node() {
  static engine::Ref<engine::GameObject> node;
  return node;
}

// The queue, the server's time and the open sends belong to one game: a
// game started again in the same process reads its queue from the save.
const engine::ResetRegistry::Entry kNetManagerReset("save.NetManager", [] { NetManager::Reset(); });

}  // namespace

engine::GameObject* NetManager::NetNode() {
  if (Node() == nullptr) {
    Node() = engine::GameObject::Create("Net");
    engine::DontDestroyOnLoad(Node().Get());
  }
  return Node().Get();
}

// ---- Sending ------------------------------------------------------------------------------

void NetManager::SendInternal(std::shared_ptr<CProtocolBase> request, SendType type, Callback callback) {
  engine::Log::Info("NetManager SendInternal1");
  // Pointed at a game server, the request goes to it with the sender's
  // usual two attempts 10 s apart; without one it is answered here.
  if (NetConfig::HasServer() && !NetConfig::IsTestMode()) {
    SendInternal(std::move(request), type, 2, 10, std::move(callback));
    return;
  }
  engine::Log::Info("NetManager SendInternal1 not network");
  NetResponse empty;
  if (callback) callback(empty);
}

void NetManager::SendInternal(std::shared_ptr<CProtocolBase> request, SendType type, int attempts, int spacing,
                              Callback callback) {
  engine::Log::Info("NetManager SendInternal2");
  if (NetConfig::IsTestMode()) {
    NetResponse empty;
    if (callback) callback(empty);
    return;
  }
  auto* client = NetNode()->AddComponent<HTTPSendClient>();
  client->StartSend(std::move(request), type, attempts, spacing, std::move(callback));
}

void NetManager::SendInternal(std::shared_ptr<NetCacheOne> entry, Callback callback) {
  engine::Log::Info("NetManager SendInternal3");
  auto* client = NetNode()->AddComponent<HTTPSendClient>();
  client->StartSend(std::move(entry), std::move(callback));
}

// ---- Connectivity and time --------------------------------------------------------------------

bool NetManager::IsNetConnect() {
  return NetConfig::IsTestMode() || engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

int NetManager::GetNetStatus() { return static_cast<int>(engine::Reachability::Current()); }

void NetManager::SetNetTime(int64_t seconds) {
  _nettime = seconds;
  Zek::Util::Utils::SetServerTimeBase(seconds);
}

int64_t NetManager::LocalTime() {
  if (_localtime == 0) _localtime = Zek::Util::Utils::GetLocalTime();
  return _localtime;
}

void NetManager::UpdateNetConnect() {
  _netcurrent = IsNetConnect();
  if (_netcurrent == _netconnect) return;
  _netconnect = _netcurrent;
  // The file of id 0 is adopted (and deleted) by the queue's first use; a
  // queue still at id 0 keeps its entries in it, so it stays until then.
  if (_netconnect && Cache() != nullptr && Cache()->serveruserid != 0) NetCaches::DeleteFile(0);
}

// ---- Queue ---------------------------------------------------------------------------------------

std::unique_ptr<NetCaches>& NetManager::Cache() {
  static std::unique_ptr<NetCaches> cache;
  return cache;
}

NetCaches& NetManager::mNetCache() {
  if (Cache() == nullptr) {
    mTemps.clear();
    check(0);
    const uint64_t current = NetSaveLink::Get().GetServerUserID();
    if (current != 0) check(current);
    Cache() = std::make_unique<NetCaches>();
    Cache()->serveruserid = current;
    Cache()->mList = mTemps;
    // The adopted entries are stored under the current id before the file of
    // id 0 goes, so a stop in between loses none.
    Cache()->Refresh();
    if (current != 0) NetCaches::DeleteFile(0);
  }
  return *Cache();
}

void NetManager::check(uint64_t serverUserId) {
  // Entries written before the server assigned an id carry no server user,
  // so only those made by the current player are adopted.
  auto entries = NetCaches::ReadQueue(serverUserId, NetSaveLink::Get().GetUserID(), serverUserId == 0);
  mTemps.insert(mTemps.end(), entries.begin(), entries.end());
}

// ---- Item grant ----------------------------------------------------------------------------------

ItemGrant ItemGrant::Of(const std::vector<TableTool::Drop_DropModel::DropData>& lines) {
  ItemGrant g;
  for (const auto& line : lines) {
    if (line.type == TableTool::PropType::eEquip) {
      g.equips.push_back({line.id, line.count});
      continue;
    }
    if (line.type != TableTool::PropType::eCurrency) continue;
    switch (line.id) {
      case 1:
        g.gold += line.count;
        break;
      case 2:
        g.diamond += line.count;
        break;
      case 3:
        g.key += line.count;
        break;
      case 21:
        g.diamondBoxNormal += line.count;
        break;
      case 22:
        g.diamondBoxLarge += line.count;
        break;
      case 1001:
        g.exp += line.count;
        break;
      default:
        break;
    }
  }
  return g;
}

void NetManager::SendConfirmed(std::shared_ptr<CProtocolBase> request, Callback callback, int attempts, int spacing) {
  if (confirmSender) {
    confirmSender(std::move(request), std::move(callback));
    return;
  }
  if (attempts > 1) {
    SendInternal(std::move(request), SendType::eForceOnce, attempts, spacing, std::move(callback));
    return;
  }
  SendInternal(std::move(request), SendType::eForceOnce, std::move(callback));
}

std::shared_ptr<CReqItemPacket> NetManager::GetItemPacket(const ItemGrant* grant, bool addToBag) {
  auto packet = std::make_shared<CReqItemPacket>();
  packet->m_nTransID = NetSaveLink::Get().GetTransID();
  if (grant == nullptr) return packet;
  const auto u32 = [](int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)); };
  const auto u16 = [](int64_t v, const char* what) {
    if (v > 0xFFFF) {
      engine::Log::Warning(std::string("GetItemPacket: ") + what + " " + std::to_string(v) +
                           " does not fit its field and is held at 65535");
    }
    return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 0xFFFF));
  };
  packet->m_nCoinAmount = u32(grant->gold);
  packet->m_nDiamondAmount = u32(grant->diamond);
  packet->m_nLife = u16(grant->key, "keys");
  packet->m_nExperince = u16(grant->exp, "experience");
  packet->m_nNormalDiamondItem = u16(grant->diamondBoxNormal, "normal boxes");
  packet->m_nLargeDiamondItem = u16(grant->diamondBoxLarge, "large boxes");
  for (const auto& equip : grant->equips) {
    CEquipmentItem item;
    item.m_nUniqueID = Zek::Util::Utils::GenerateUUID();
    item.m_nEquipID = static_cast<uint32_t>(equip.id);
    item.m_nLevel = 1;
    item.m_nFragment = static_cast<uint32_t>(equip.count);
    item.m_nRowID = 0;
    packet->arrayEquipItems.push_back(item);
    if (addToBag) NetSaveLink::Get().AddProp(item);
  }
  return packet;
}

void NetManager::Reset() {
  Cache().reset();
  mTemps.clear();
  fileWebDict.clear();
  enumeratorDict.clear();
  _netconnect = true;
  _netcurrent = true;
  _nettime = 0;
  _localtime = 0;
  PingCount = 0;
}

}  // namespace Zek::Net
