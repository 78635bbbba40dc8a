#include "save/net/NetCaches.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/links/GameLogic.h"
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
  if (entry == nullptr || entry->trycount > kTryLimit) return;
  if (countIt) ++entry->trycount;
  if (NetSaveLink::Get().GetServerUserID() != serveruserid) {
    Clear();
    return;
  }
  // An entry that is still stored (its send just failed) moves to the end.
  mList.erase(std::remove(mList.begin(), mList.end(), entry), mList.end());
  mList.push_back(entry);
  Refresh();
}

void NetCaches::Remove(const std::shared_ptr<NetCacheOne>& entry) {
  auto it = std::find(mList.begin(), mList.end(), entry);
  if (it != mList.end()) {
    mList.erase(it);
    if (mList.empty()) NetSaveLink::Get().CheckInvalidEquips();
  }
  Refresh();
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

std::vector<std::shared_ptr<NetCacheOne>> NetCaches::ParseEntries(const std::string& text,
                                                                  const std::string& currentUser, bool requireOwner) {
  std::vector<std::shared_ptr<NetCacheOne>> out;
  try {
    const Json file = Json::parse(text);
    for (const Json& element : file.at("mList")) {
      const Json& data = element.at("data");
      const auto type = element.at("sendcode").get<uint16_t>();
      const std::string owner = element.value("owner", std::string());
      auto request = GameProtocol::CreateRequest(type);
      if (request == nullptr) {
        engine::Log::Warning("NetCaches: a queued entry of type " + std::to_string(type) +
                             " has no request class and is dropped");
        continue;
      }
      if ((requireOwner && owner.empty()) || (!owner.empty() && owner != currentUser)) {
        engine::Log::Warning("NetCaches: a queued entry of type " + std::to_string(type) +
                             " was made by another player and is dropped");
        continue;
      }
      if (!request->FromJson(data)) throw std::invalid_argument("bad request fields");
      if (!owner.empty()) request->m_strUserID(owner);
      auto entry = std::make_shared<NetCacheOne>();
      entry->sendcode = type;
      entry->trycount = 0;
      entry->owner = owner.empty() ? currentUser : owner;
      entry->data = std::move(request);
      out.push_back(std::move(entry));
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("NetCaches: the queue file stops being readable: ") + e.what());
  }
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
    while (!mList.empty() && mList.front()->owner != user) {
      engine::Log::Warning("NetCaches: a queued entry of another player is dropped");
      Remove(mList.front());
    }
    if (!mList.empty()) {
      bCurrentSendOver = false;
      mCurrent = mList.front();
      Refresh();
      auto entry = mCurrent;
      NetManager::SendInternal(entry, [entry](NetResponse&) { NetManager::mNetCache().OnSendOver(entry); });
    }
  }
  mTime = now;
}

void NetCaches::OnSendOver(const std::shared_ptr<NetCacheOne>& entry) {
  // The send has ended; a failure puts the entry back through Add right
  // after this, at the end of the list.
  auto it = std::find(mList.begin(), mList.end(), entry);
  if (it != mList.end()) mList.erase(it);
  Refresh();
  if (mList.empty()) NetSaveLink::Get().CheckInvalidEquips();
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
