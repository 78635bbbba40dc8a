// The network facade the screens, the local save and the scripts call:
// sending protocol requests, connectivity, the server time base, the
// unsent-request queue, the item-grant builder, and the web requests and
// downloads of the scripts. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "save/net/NetCacheOne.h"
#include "save/net/NetResponse.h"
#include "save/net/SendType.h"
#include "save/protocol/ProtocolRequests.h"
#include "tables/Drop_DropModel.h"

namespace Zek::Net {

class NetCaches;
class HTTPFileWeb;
class HTTPIEnumerator;

// What a drop list grants, summed by currency, with its equipment entries.
struct ItemGrant {
  int64_t gold = 0;
  int64_t diamond = 0;
  int64_t key = 0;
  int64_t exp = 0;
  int64_t diamondBoxNormal = 0;
  int64_t diamondBoxLarge = 0;
  struct Equip {
    int32_t id = 0;
    int32_t count = 0;
  };
  std::vector<Equip> equips;

  // What a list of reward lines grants: its equipment lines and its gold,
  // diamonds, keys, experience and diamond boxes; other lines grant nothing.
  static ItemGrant Of(const std::vector<TableTool::Drop_DropModel::DropData>& lines);
};

class NetManager {
 public:
  using Callback = std::function<void(NetResponse&)>;

  // ---- Sending -------------------------------------------------------------------
  // With a game server set (NetConfig), as the next with 2 attempts 10 s
  // apart; without one it answers at once with an empty response and never
  // reaches the network.
  static void SendInternal(std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type, Callback callback);
  // `attempts` attempts `spacing` seconds apart on a new HTTPSendClient.
  static void SendInternal(std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type, int attempts,
                           int spacing, Callback callback);
  // A queued entry: eCache, 2 attempts 10 s apart.
  static void SendInternal(std::shared_ptr<NetCacheOne> entry, Callback callback);

  // The scene object the send and download components live on; created (and
  // kept across scene loads) when missing.
  static engine::GameObject* NetNode();

  // ---- Connectivity and time --------------------------------------------------------
  static bool IsNetConnect();
  static int GetNetStatus();
  static int64_t NetTime() { return _nettime; }
  static void SetNetTime(int64_t seconds);
  static int64_t LocalTime();
  static void UpdateNetConnect();
  static inline int PingCount = 0;
  static inline int TimeOut = 10;

  // ---- Queue ----------------------------------------------------------------------------
  // Created on first use from the queue files (see NetCaches).
  static NetCaches& mNetCache();
  // Restores the entries of one queue file into mTemps.
  static void check(uint64_t serverUserId);
  static inline std::vector<std::shared_ptr<NetCacheOne>> mTemps;

  // ---- Item grant ------------------------------------------------------------------------
  // How the screens send a request that a game server confirms (item
  // grants, equipment merges) and get its reply. Unset: SendInternal with
  // eForceOnce, `attempts` attempts `spacing` seconds apart when attempts is
  // above 1. The game sets it to whatever confirms such requests where it
  // runs.
  using ConfirmSender = std::function<void(std::shared_ptr<GameProtocol::CProtocolBase>, Callback)>;
  static inline ConfirmSender confirmSender;
  static void SendConfirmed(std::shared_ptr<GameProtocol::CProtocolBase> request, Callback callback, int attempts = 1,
                            int spacing = 0);

  // A new item-grant request for `grant` with the next transaction id; values
  // that do not fit their u16 fields are held at 65535 (reported). With
  // `addToBag` each equipment record also goes into the bag at once.
  static std::shared_ptr<GameProtocol::CReqItemPacket> GetItemPacket(const ItemGrant* grant, bool addToBag);

  // ---- Web requests for the scripts -----------------------------------------------------------
  static void SendGet(const std::string& address, std::function<void(const std::string&)> callback);
  static void SendPost(const std::string& address, const std::string& deviceId, const std::string& customerId,
                       const std::string& token, const std::string& json,
                       std::function<void(const std::string&)> callback);
  // `path` is relative to the data folder; anything that leaves it is
  // refused (reported, the callback gets code 0).
  static void DownloadFile(const std::string& address, const std::string& path,
                           std::function<void(const std::string&)> callback);
  static HTTPIEnumerator* GetHTTPIEnumerator(const std::string& path);
  static float GetDownloadProgress(const std::string& path);
  static inline std::map<std::string, std::shared_ptr<HTTPFileWeb>> fileWebDict;
  static inline std::map<std::string, engine::Ref<HTTPIEnumerator>> enumeratorDict;

  // Drops the queue, the restored entries, the downloads and the connectivity
  // state (tests and restarts).
  static void Reset();

 private:
  static inline bool _netconnect = true;
  static inline bool _netcurrent = true;
  static inline int64_t _nettime = 0;
  static inline int64_t _localtime = 0;
  static std::unique_ptr<NetCaches>& Cache();
};

}  // namespace Zek::Net
