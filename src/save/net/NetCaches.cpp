#include "save/net/NetCaches.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/WebTransfers.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net {

using Json = nlohmann::ordered_json;

void NetCaches::Init() {
  engine::Log::Info("NetCaches Init");
  engine::WebTransfers::Instance().SetConnectionLimit(50);
  engine::GameObject* node = NetManager::NetNode();
  if (node->GetComponent<NetCacheTicker>() == nullptr) node->AddComponent<NetCacheTicker>();
}

void NetCaches::Add(const std::shared_ptr<NetCacheOne>& entry, bool countIt) {
  if (entry == nullptr) return;
  entry->sending = false;
  if (entry->trycount > kTryLimit) {
    Zek::link::SdkManager::Bugly_Report("NetCaches", "a queued request of type " + std::to_string(entry->sendcode) +
                                                         " failed " + std::to_string(entry->trycount + 1) +
                                                         " times and is dropped");
    Remove(entry);
    return;
  }
  if (countIt) {
    ++entry->trycount;
    entry->retryAt = engine::Time::unscaledTimeAsDouble() + RetryDelay(entry->trycount, kRetryBase, kRetryCap);
  }
  if (NetSaveLink::Get().GetServerUserID() != serveruserid) {
    Clear();
    return;
  }
  // An entry that is still stored (its send just failed) moves to the end.
  mList.erase(std::remove(mList.begin(), mList.end(), entry), mList.end());
  mList.push_back(entry);
  Refresh();
}

double NetCaches::RetryDelay(int32_t failures, double base, double cap) {
  const int doublings = std::clamp(failures - 1, 0, 30);
  const double delay = std::min(cap, base * static_cast<double>(1u << doublings));
  return delay * (0.5 + 0.5 * retryJitter_.nextDouble());
}

void NetCaches::Remove(const std::shared_ptr<NetCacheOne>& entry) {
  auto it = std::find(mList.begin(), mList.end(), entry);
  if (it != mList.end()) {
    mList.erase(it);
    if (mList.empty()) NetSaveLink::Get().CheckInvalidEquips();
  }
  Refresh();
}

void NetCaches::Hold(const std::shared_ptr<NetCacheOne>& entry) {
  if (entry == nullptr) return;
  entry->sending = true;
  if (std::find(mList.begin(), mList.end(), entry) == mList.end()) mList.push_back(entry);
  Refresh();
}

std::string NetCaches::DeviceOwner() { return "device:" + NetSaveLink::Get().GetUUID(); }

bool NetCaches::BelongsTo(const std::string& owner, const std::string& user) {
  return owner == user || owner == DeviceOwner();
}

void NetCaches::Clear() {
  mList.clear();
  serveruserid = NetSaveLink::Get().GetServerUserID();
  const std::string text = NetSaveLink::Get().ReadFile(GetFileName(serveruserid));
  if (!text.empty()) mList = ParseEntries(text, NetSaveLink::Get().GetUserID(), false);
  Refresh();
}

void NetCaches::Copy(NetCaches& other) const { other.mList = mList; }

std::string NetCaches::GetFileName(uint64_t serverUserId) { return std::to_string(serverUserId) + "-netcache.txt"; }

void NetCaches::DeleteFile(uint64_t serverUserId) { NetSaveLink::Get().DeleteFile(GetFileName(serverUserId)); }

void NetCaches::Refresh() { NetSaveLink::Get().WriteFile(GetFileName(serveruserid), ToJsonText()); }

std::string NetCaches::ToJsonText() const {
  Json list = Json::array();
  for (const auto& entry : mList) {
    Json one;
    one["sendcode"] = entry->sendcode;
    one["trycount"] = entry->trycount;
    one["owner"] = entry->owner;
    Json data = Json::object();
    if (entry->data) entry->data->ToJson(data);
    one["data"] = std::move(data);
    list.push_back(std::move(one));
  }
  Json file;
  file["serveruserid"] = serveruserid;
  file["mList"] = std::move(list);
  return file.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// The entry objects that still read in a damaged text: each balanced object
// that starts with a "sendcode" key.
std::vector<Json> SalvageEntries(const std::string& text) {
  std::vector<Json> found;
  for (std::size_t at = text.find("{\"sendcode\""); at != std::string::npos; at = text.find("{\"sendcode\"", at + 1)) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < text.size(); ++i) {
      const char c = text[i];
      if (inString) {
        if (c == '\\')
          ++i;
        else if (c == '"')
          inString = false;
        continue;
      }
      if (c == '"')
        inString = true;
      else if (c == '{')
        ++depth;
      else if (c == '}' && --depth == 0) {
        Json one = Json::parse(text.begin() + static_cast<std::ptrdiff_t>(at),
                               text.begin() + static_cast<std::ptrdiff_t>(i + 1), nullptr, false);
        if (!one.is_discarded()) found.push_back(std::move(one));
        break;
      }
    }
  }
  return found;
}

}  // namespace

std::vector<std::shared_ptr<NetCacheOne>> NetCaches::ParseEntries(const std::string& text,
                                                                  const std::string& currentUser, bool requireOwner,
                                                                  bool* damaged) {
  std::vector<std::shared_ptr<NetCacheOne>> out;
  bool bad = false;
  std::vector<Json> elements;
  const Json file = Json::parse(text, nullptr, false);
  if (file.is_object() && file.contains("mList") && file["mList"].is_array()) {
    elements.assign(file["mList"].begin(), file["mList"].end());
  } else {
    bad = true;
    elements = SalvageEntries(text);
    engine::Log::Warning("NetCaches: the queue file is damaged; " + std::to_string(elements.size()) +
                         " entries still read");
  }
  for (const Json& element : elements) {
    try {
      const Json& data = element.at("data");
      const auto type = element.at("sendcode").get<uint16_t>();
      std::string owner = element.value("owner", std::string());
      auto request = GameProtocol::CreateRequest(type);
      if (request == nullptr) {
        engine::Log::Warning("NetCaches: a queued entry of type " + std::to_string(type) +
                             " has no request class and is dropped");
        continue;
      }
      const bool fromDevice = owner == DeviceOwner();
      if ((requireOwner && owner.empty()) || (!owner.empty() && !BelongsTo(owner, currentUser))) {
        engine::Log::Warning("NetCaches: a queued entry of type " + std::to_string(type) +
                             " was made by another player and is dropped");
        continue;
      }
      if (!request->FromJson(data)) throw std::invalid_argument("bad request fields");
      // An entry made before the player had an id is the player's once one is set.
      if (fromDevice && !currentUser.empty()) owner = currentUser;
      if (!owner.empty() && !fromDevice) request->m_strUserID(owner);
      auto entry = std::make_shared<NetCacheOne>();
      entry->sendcode = type;
      entry->trycount = 0;
      entry->owner = owner.empty() ? currentUser : owner;
      entry->data = std::move(request);
      out.push_back(std::move(entry));
    } catch (const std::exception& e) {
      bad = true;
      engine::Log::Warning(std::string("NetCaches: a queued entry cannot be read and is skipped: ") + e.what());
    }
  }
  if (damaged != nullptr) *damaged = bad;
  return out;
}

void NetCaches::OnUpdate() {
  const uint64_t current = NetSaveLink::Get().GetServerUserID();
  const double now = engine::Time::unscaledTimeAsDouble();
  if (serveruserid == 0) {
    serveruserid = current;
    NetManager::UpdateNetConnect();
    return;
  }
  if (serveruserid != current) {
    Clear();
    return;
  }
  if (bSendLogin && now - mSendLoginStartTime > mCheckDelay) bSendLogin = false;
  if (Zek::link::GameLogic::InGame()) return;
  if (now - mTime <= mCheckDelay) return;
  NetManager::UpdateNetConnect();
  if (NetManager::IsNetConnect() && bCurrentSendOver) {
    mCount = mList.size();
    // Entries made by another player are never sent for this one.
    const std::string user = NetSaveLink::Get().GetUserID();
    while (!mList.empty() && !BelongsTo(mList.front()->owner, user)) {
      engine::Log::Warning("NetCaches: a queued entry of another player is dropped");
      Remove(mList.front());
    }
    // The first entry not in flight already (a first send holds its entry).
    // While it waits out its back-off the queue waits with it, so failed
    // entries still take their turns in order.
    auto next = std::find_if(mList.begin(), mList.end(),
                             [&](const auto& e) { return !e->sending && BelongsTo(e->owner, user); });
    if (next != mList.end() && (*next)->retryAt <= now) {
      bCurrentSendOver = false;
      mCurrent = *next;
      mCurrent->sending = true;
      auto entry = mCurrent;
      NetManager::SendInternal(entry, [entry](NetResponse&) { NetManager::mNetCache().OnSendOver(entry); });
    }
  }
  mTime = now;
}

void NetCaches::OnSendOver(const std::shared_ptr<NetCacheOne>& entry) {
  // The sender has already settled the entry: removed once its reply was
  // applied, or moved to the end by Add, in one write of the file.
  (void)entry;
  bCurrentSendOver = true;
  mCurrent.reset();
  if (mList.empty()) {
    bSendLogin = true;
    mSendLoginStartTime = engine::Time::unscaledTimeAsDouble();
  }
}

void NetCacheTicker::Start() { StartRoutine(Tick()); }

engine::Routine NetCacheTicker::Tick() {
  while (true) {
    co_await engine::WaitForSecondsRealtime(0.2f);
    NetManager::mNetCache().OnUpdate();
  }
}

}  // namespace Zek::Net
