/*
 * Logs in to the game server from a routine on the network node and repeats the attempt until a
 * reply is accepted. The static Start keeps the callback and adds the component, whose own Start
 * runs the routine; each pass sends one request and polls a shared Attempt once a frame. Apply
 * decides whether a reply counts. Progress sits in one static state, so LoggedIn needs no
 * instance.
 */
#include "save/net/ServerLogin.h"

#include <memory>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net {
namespace {

struct LoginState {
  bool started = false;
  bool loggedIn = false;
  std::function<void()> done;
};
LoginState& State() {
  static LoginState state;
  return state;
}
const engine::ResetRegistry::Entry kServerLoginReset("save.ServerLogin", [] { State() = LoginState{}; });

// One login's outcome, shared with its callback (which may come after the
// routine that waits for it has gone).
struct Attempt {
  bool answered = false;
  bool ok = false;
};

}  // namespace

void ServerLogin::Start(std::function<void()> done) {
  // Stored ahead of the started check, so a later call can swap the callback while attempts go on.
  State().done = std::move(done);
  if (State().started) return;
  State().started = true;
  NetManager::NetNode()->AddComponent<ServerLogin>();
}

bool ServerLogin::LoggedIn() { return State().loggedIn; }

bool ServerLogin::Apply(const GameProtocol::CRespUserLoginPacket& reply) {
  const uint64_t time = reply.GetServerTime();
  if (time == 0) return false;
  NetManager::SetNetTime(static_cast<int64_t>(time));
  // An id of 0 is ignored, and one already held is not set again.
  if (reply.m_nUserRawId != 0 && reply.m_nUserRawId != NetSaveLink::Get().GetServerUserID())
    NetSaveLink::Get().SetServerUserID(reply.m_nUserRawId);
  engine::Log::Info("ServerLogin: logged in as server user " + std::to_string(reply.m_nUserRawId) + ", server time " +
                    std::to_string(time));
  return true;
}

void ServerLogin::Start() { StartRoutine(Run()); }

engine::Routine ServerLogin::Run() {
  while (!State().loggedIn) {
    auto attempt = std::make_shared<Attempt>();
    // eUDP is neither a force nor a cache type: a failure is left to this loop and not to the
    // request queue.
    NetManager::SendInternal(
        std::make_shared<GameProtocol::CUserLoginPacket>(), SendType::eUDP, [attempt](NetResponse& response) {
          // Set ahead of the checks, so a failed reply also ends the wait below.
          attempt->answered = true;
          if (!response.IsSuccess()) return;
          if (auto reply = std::dynamic_pointer_cast<GameProtocol::CRespUserLoginPacket>(response.data))
            attempt->ok = Apply(*reply);
        });
    while (!attempt->answered) co_await engine::WaitOneFrame();
    if (attempt->ok) {
      // Set first, so the callback already sees LoggedIn() as true.
      State().loggedIn = true;
      if (State().done) State().done();
      co_return;
    }
    engine::Log::Warning("ServerLogin: the game server did not answer the login; trying again in 30 s");
    co_await engine::WaitForSecondsRealtime(kRetrySeconds);
  }
}

}  // namespace Zek::Net
