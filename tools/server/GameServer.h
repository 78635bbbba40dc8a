// GameServer: the local game server's answers to the game's protocol, apart
// from the HTTPS that carries them. One request packet, signed by its time
// stamp and digest headers, comes in; one reply packet goes out: the login
// (the server's time and the player's server user id), the mail list, item
// grants (taking a mail's gold and diamonds among them), exchanges, trades,
// merges, purchases with their receipts, the first-reward query and the
// system-open sync. A transaction answered before is answered again without
// granting anything twice; a request whose digest does not match, or that
// cannot be read, gets an error reply and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ServerState.h"

namespace roomfall::server {

class GameServer {
 public:
  // `salt` prefixes the signed bytes, as the game's setting does; `now`
  // gives the server's time in seconds since 1970.
  GameServer(ServerState& state, std::string salt, std::function<int64_t()> now);

  struct Reply {
    std::string packet;
    // One line for the server's log: who asked what, and the answer.
    std::string line;
  };
  // The reply to one PUT body and its "TervoTime" and "TervoCheck" headers.
  Reply Answer(std::string_view body, std::string_view time, std::string_view check);

  // The digest the game signs a packet with.
  std::string Digest(std::string_view time, std::string_view body) const;

 private:
  ServerState& state_;
  std::string salt_;
  std::function<int64_t()> now_;
};

}  // namespace roomfall::server
