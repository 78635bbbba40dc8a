#include "save/net/NetCaches.h"

#include <algorithm>
#include <map>
#include <stdexcept>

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
  mList = ReadQueue(serveruserid, NetSaveLink::Get().GetUserID(), false);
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

// One entry object that still reads in a damaged text, and where it stands.
struct Salvaged {
  Json json;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The entry objects that still read in a damaged text: each balanced object
// that starts with a "sendcode" key.
std::vector<Salvaged> SalvageEntries(const std::string& text) {
  std::vector<Salvaged> found;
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
        if (!one.is_discarded()) {
          found.push_back({std::move(one), at, i + 1});
          at = i;  // the next entry starts after this one
        }
        break;
      }
    }
  }
  return found;
}

// What names one request across two versions of the file: its type and its
// fields (its try count changes from one write to the next).
std::string Identity(const Json& entry) {
  if (!entry.is_object()) return entry.dump(-1, ' ', false, Json::error_handler_t::replace);
  const auto code = entry.find("sendcode");
  const auto data = entry.find("data");
  return (code != entry.end() ? code->dump() : std::string()) + "|" +
         (data != entry.end() ? data->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string());
}

// Whether the text between two salvaged entries (or a list's end) is what
// the writer puts there, so that no entry can have stood in it.
bool CleanBetween(const std::string& between, bool first, bool last) {
  if (first && last) return false;  // nothing at all was salvaged
  if (!first && !last) return between == ",";
  if (last) return between == "]}";
  static const std::string kHead = "{\"serveruserid\":";
  static const std::string kList = ",\"mList\":[";
  if (between.rfind(kHead, 0) != 0 || between.size() <= kHead.size() + kList.size()) return false;
  if (between.compare(between.size() - kList.size(), kList.size(), kList) != 0) return false;
  const std::string id = between.substr(kHead.size(), between.size() - kHead.size() - kList.size());
  return id.find_first_not_of("0123456789") == std::string::npos;
}

// The salvaged entries with those of the previous copy that stood where the
// text is damaged, in the queue's order.
std::vector<Json> FillFromBackup(const std::string& text, const std::vector<Salvaged>& salvaged,
                                 const std::string& backupText) {
  std::vector<Json> out;
  for (const Salvaged& one : salvaged) out.push_back(one.json);
  if (backupText.empty()) return out;
  const Json backup = Json::parse(backupText, nullptr, false);
  if (!backup.is_object() || !backup.contains("mList") || !backup["mList"].is_array()) return out;
  const Json& previous = backup["mList"];
  const int n = static_cast<int>(salvaged.size());
  // damagedAfter[g + 1]: the text after salvaged entry g (-1: before the
  // first) is not what the writer puts there.
  std::vector<bool> damagedAfter(static_cast<std::size_t>(n) + 1);
  for (int g = -1; g < n; ++g) {
    const std::size_t from = g < 0 ? 0 : salvaged[static_cast<std::size_t>(g)].end;
    const std::size_t to = g + 1 < n ? salvaged[static_cast<std::size_t>(g + 1)].begin : text.size();
    damagedAfter[static_cast<std::size_t>(g + 1)] =
        !CleanBetween(text.substr(from, to > from ? to - from : 0), g < 0, g + 1 >= n);
  }
  std::map<std::string, int> where;  // identity -> index among the salvaged
  for (int i = 0; i < n; ++i) where.emplace(Identity(salvaged[static_cast<std::size_t>(i)].json), i);
  // Each entry of the copy that the text lacks is restored when a damaged
  // stretch lies between its salvaged neighbours (else the last write
  // removed it), after its salvaged predecessor.
  std::vector<std::pair<std::pair<int, int>, Json>> ordered;
  for (int i = 0; i < n; ++i) ordered.push_back({{i, 0}, salvaged[static_cast<std::size_t>(i)].json});
  const int m = static_cast<int>(previous.size());
  auto salvagedIndex = [&](int k) {
    auto it = where.find(Identity(previous[static_cast<std::size_t>(k)]));
    return it == where.end() ? -2 : it->second;
  };
  for (int k = 0; k < m; ++k) {
    if (salvagedIndex(k) != -2) continue;
    int before = -1;
    for (int p = k - 1; p >= 0 && before < 0; --p) before = std::max(before, salvagedIndex(p));
    int after = n;
    for (int q = k + 1; q < m && after == n; ++q)
      if (const int at = salvagedIndex(q); at != -2) after = at;
    const int low = std::max(std::min(before, after - 1), -1);
    const int high = std::min(std::max(before, after - 1), n - 1);
    bool damagedThere = false;
    for (int g = low; g <= high; ++g) damagedThere = damagedThere || damagedAfter[static_cast<std::size_t>(g + 1)];
    if (damagedThere) ordered.push_back({{before, 1 + k}, previous[static_cast<std::size_t>(k)]});
  }
  if (ordered.size() == out.size()) return out;
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  engine::Log::Warning("NetCaches: " + std::to_string(ordered.size() - out.size()) +
                       " entries of the damaged queue file are read from its previous copy");
  out.clear();
  for (auto& [key, json] : ordered) out.push_back(std::move(json));
  return out;
}

}  // namespace

std::vector<std::shared_ptr<NetCacheOne>> NetCaches::ParseEntries(const std::string& text,
                                                                  const std::string& currentUser, bool requireOwner,
                                                                  bool* damaged, const std::string& backupText) {
  std::vector<std::shared_ptr<NetCacheOne>> out;
  bool bad = false;
  std::vector<Json> elements;
  const Json file = Json::parse(text, nullptr, false);
  if (file.is_object() && file.contains("mList") && file["mList"].is_array()) {
    elements.assign(file["mList"].begin(), file["mList"].end());
  } else {
    bad = true;
    const std::vector<Salvaged> salvaged = SalvageEntries(text);
    engine::Log::Warning("NetCaches: the queue file is damaged; " + std::to_string(salvaged.size()) +
                         " entries still read");
    elements = FillFromBackup(text, salvaged, backupText);
  }
  for (const Json& element : elements) {
    try {
      const Json& data = element.at("data");
      // A request type is a 16-bit number; anything else names none (and
      // converting it would be undefined).
      const Json& code = element.at("sendcode");
      if (!code.is_number_integer() || code.get<int64_t>() < 0 || code.get<int64_t>() > 0xFFFF)
        throw std::invalid_argument("the request type is not a 16-bit number");
      const auto type = static_cast<uint16_t>(code.get<int64_t>());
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

std::vector<std::shared_ptr<NetCacheOne>> NetCaches::ReadQueue(uint64_t serverUserId, const std::string& currentUser,
                                                               bool requireOwner) {
  NetSaveLink::Hooks& link = NetSaveLink::Get();
  const std::string name = GetFileName(serverUserId);
  const std::string text = link.ReadFile(name);
  if (text.empty()) {
    // A file kept aside as unreadable (and not written since) leaves its
    // previous copy as the newest whole queue; a deleted queue has none.
    const std::string backup = link.ReadFile(name + ".bak");
    if (backup.empty()) return {};
    engine::Log::Warning("NetCaches: the queue file " + name + " cannot be read; its previous copy is read");
    return ParseEntries(backup, currentUser, requireOwner);
  }
  const bool whole = Json::accept(text);
  bool damaged = false;
  auto entries =
      ParseEntries(text, currentUser, requireOwner, &damaged, whole ? std::string() : link.ReadFile(name + ".bak"));
  // What could not be read stays on disk, and the next write leaves the
  // previous copy as it was.
  if (damaged && link.KeepAside) link.KeepAside(name);
  return entries;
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
