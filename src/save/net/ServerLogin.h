// ServerLogin: the game's login to its game server, sent once the scripts
// start it: the login request goes out, and its reply gives the server's
// time (the base of every time stamp from then on, which the idle harvest
// waits for) and the player's server user id (which names the request
// queue's file). A login that gets no good reply is tried again every 30 s
// of real time until one comes. It lives on the network node.
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace GameProtocol {
class CRespUserLoginPacket;
}

namespace Zek::Net {

class ServerLogin : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 30;

  // Starts the login (once; a second call only replaces the callback).
  // `done` runs on the main thread after the first good reply.
  static void Start(std::function<void()> done);
  // Whether a login has been answered since the game started.
  static bool LoggedIn();
  // Takes the reply's time and server user id; false for a reply without a
  // time.
  static bool Apply(const GameProtocol::CRespUserLoginPacket& reply);

 protected:
  void Start() override;

 private:
  engine::Routine Run();
};

}  // namespace Zek::Net
