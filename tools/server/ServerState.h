// ServerState: what the local game server keeps between its starts, in one
// JSON file of its folder: the players it knows (by the user id their
// requests carry) with the server user id it gave each, the transactions it
// has answered (so a request sent again grants nothing twice), the mails each
// has taken, and the mails it hands out. Every change is written at once.
// All access goes through one lock; the server answers on several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace roomfall::server {

struct Mail {
  uint32_t id = 0;
  std::string title;
  std::string content;
  uint16_t type = 1;  // 1 normal, 2 with gold and diamonds to take
  uint16_t coins = 0;
  uint16_t diamonds = 0;
};

struct Player {
  uint64_t serverId = 0;
  // Transaction ids answered, by message type.
  std::map<uint16_t, std::set<uint32_t>> transactions;
  std::set<uint32_t> takenMails;
  // Requests answered, by message type (whatever their outcome).
  std::map<uint16_t, int64_t> answered;
};

class ServerState {
 public:
  // Reads `file` when it exists; a file that cannot be read is kept aside
  // and the state starts afresh. Without mails of its own the state holds
  // the two of a new server.
  explicit ServerState(std::filesystem::path file);

  std::mutex& lock() { return lock_; }

  // The player of a user id, made (and given the next server user id) when
  // new. Under the lock.
  Player& PlayerOf(const std::string& userId);
  // The player, or none when the user id is unknown. Under the lock.
  Player* Find(const std::string& userId);
  const std::vector<Mail>& Mails() const { return mails_; }
  const std::map<std::string, Player>& Players() const { return players_; }
  // Writes the file; false (and a line on stderr) when it could not.
  // Under the lock.
  bool Save();

 private:
  std::filesystem::path file_;
  std::mutex lock_;
  uint64_t nextServerId_ = 1001;
  std::map<std::string, Player> players_;
  std::vector<Mail> mails_;
};

}  // namespace roomfall::server
