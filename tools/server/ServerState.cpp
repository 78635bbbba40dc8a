/*
 * Holds players and mails in memory, fills them from a JSON file on construction and writes the
 * whole state back in Save. The constructor and Save mirror each other: a field name changed in
 * one has to change in the other, or the value falls back to its default at the next start.
 * PlayerOf changes the state without writing it, so its caller has to call Save afterwards. None
 * of these methods takes the lock; callers hold it.
 */
#include "ServerState.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/FileIO.h"

namespace roomfall::server {
namespace {

std::vector<Mail> FirstMails() {
  return {{1, "Welcome", "This server keeps your mail and answers your requests.", 1, 0, 0},
          {2, "A gift for the road", "Some gold and diamonds to start with.", 2, 300, 20}};
}

}  // namespace

ServerState::ServerState(std::filesystem::path file) : file_(std::move(file)) {
  // Set before the file is looked at, so these mails stand on every early return and when the file
  // has no "mails" array. An empty array in the file does replace them, leaving no mails.
  mails_ = FirstMails();
  const std::optional<std::string> text = engine::FileIO::ReadText(file_);
  if (!text) return;
  // With exceptions turned off, malformed text gives a discarded value, which is no object and so
  // takes the branch below.
  const nlohmann::json state = nlohmann::json::parse(*text, nullptr, false);
  if (!state.is_object()) {
    std::fprintf(stderr, "roomfall-server: %s cannot be read; it is kept aside and the server starts afresh\n",
                 file_.string().c_str());
    engine::FileIO::KeepAside(file_);
    return;
  }
  // Saved along with the players so that a restart does not hand out an id twice: after 1001 is
  // given, the file holds 1002.
  nextServerId_ = state.value("nextServerId", nextServerId_);
  if (state.contains("mails") && state["mails"].is_array()) {
    mails_.clear();
    for (const nlohmann::json& m : state["mails"]) {
      if (!m.is_object()) continue;
      Mail mail{m.value("id", 0u), m.value("title", std::string()), m.value("content", std::string()),
                m.value("type", uint16_t{1}), m.value("coins", uint16_t{0}), m.value("diamonds", uint16_t{0})};
      if (mail.id != 0) mails_.push_back(mail);
    }
  }
  if (!state.contains("players") || !state["players"].is_object()) return;
  for (const auto& [id, p] : state["players"].items()) {
    if (!p.is_object()) continue;
    Player player;
    player.serverId = p.value("serverId", uint64_t{0});
    if (p.contains("transactions") && p["transactions"].is_object())
      for (const auto& [type, ids] : p["transactions"].items())
        for (const nlohmann::json& t : ids)
          if (t.is_number_unsigned()) player.transactions[static_cast<uint16_t>(std::stoi(type))].insert(t.get<uint32_t>());
    for (const nlohmann::json& m : p.value("takenMails", nlohmann::json::array()))
      if (m.is_number_unsigned()) player.takenMails.insert(m.get<uint32_t>());
    if (p.contains("answered") && p["answered"].is_object())
      for (const auto& [type, n] : p["answered"].items())
        if (n.is_number_integer()) player.answered[static_cast<uint16_t>(std::stoi(type))] = n.get<int64_t>();
    // A player stored without a server id is dropped, and PlayerOf makes it anew with the next id.
    if (player.serverId != 0) players_[id] = player;
  }
}

Player& ServerState::PlayerOf(const std::string& userId) {
  auto it = players_.find(userId);
  if (it != players_.end()) return it->second;
  // A std::map leaves its entries in place, so the returned reference stays good while other
  // players are added.
  Player& player = players_[userId];
  player.serverId = nextServerId_++;
  return player;
}

Player* ServerState::Find(const std::string& userId) {
  auto it = players_.find(userId);
  return it != players_.end() ? &it->second : nullptr;
}

bool ServerState::Save() {
  nlohmann::json players = nlohmann::json::object();
  for (const auto& [id, p] : players_) {
    nlohmann::json transactions = nlohmann::json::object();
    // JSON object keys are text, so message type 7 is stored as "7", which the constructor turns
    // back with stoi.
    for (const auto& [type, ids] : p.transactions) transactions[std::to_string(type)] = ids;
    nlohmann::json answered = nlohmann::json::object();
    for (const auto& [type, n] : p.answered) answered[std::to_string(type)] = n;
    players[id] = {{"serverId", p.serverId},
                   {"transactions", transactions},
                   {"takenMails", p.takenMails},
                   {"answered", answered}};
  }
  nlohmann::json mails = nlohmann::json::array();
  for (const Mail& m : mails_)
    mails.push_back({{"id", m.id},
                     {"title", m.title},
                     {"content", m.content},
                     {"type", m.type},
                     {"coins", m.coins},
                     {"diamonds", m.diamonds}});
  const nlohmann::json state{{"nextServerId", nextServerId_}, {"players", players}, {"mails", mails}};
  std::string error;
  if (engine::FileIO::WriteAtomic(file_, state.dump(1), &error)) return true;
  std::fprintf(stderr, "roomfall-server: %s was not written: %s\n", file_.string().c_str(), error.c_str());
  return false;
}

}  // namespace roomfall::server
