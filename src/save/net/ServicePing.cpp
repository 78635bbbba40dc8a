/*
 * Measures the delay to the configured address and hands it to a callback once. CreatePing stores
 * the request in statics and makes the host, Start checks the network, PingRoutine polls the ping,
 * and Answer reports and destroys the host. The statics hold one request at a time until OnDestroy
 * or Reset frees them.
 */
#include "save/net/ServicePing.h"

#include "platform/core/GameObject.h"
#include "platform/net/Reachability.h"

namespace Zek::Net {

void ServicePing::CreatePing(const std::string& address, Callback callback) {
  if (!callback || address.empty() || s_servicePing != nullptr) return;
  s_ip = PingAddress;
  s_callback = std::move(callback);
  engine::Ref<engine::GameObject> host = engine::GameObject::Create("ServicePing");
  engine::DontDestroyOnLoad(host.Get());
  s_servicePing = host->AddComponent<ServicePing>();
}

void ServicePing::Reset() {
  s_ip.clear();
  s_callback = nullptr;
  s_servicePing = nullptr;
  s_timeout = 2;
}

void ServicePing::Start() {
  const engine::NetworkReachability reach = engine::Reachability::Current();
  if (reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
      reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
    StartRoutine(PingRoutine());
  } else {
    Answer(-1);
  }
}

engine::Routine ServicePing::PingRoutine() {
  ping_ = std::make_unique<engine::Ping>(s_ip, PingPort);
  // One wait is 0.1 s, so a timeout of 2 gives 22 waits, about 2.2 s; the ping is checked once
  // more after the last.
  const int32_t waits = s_timeout * 10 + 2;
  for (int32_t waited = 0;; ++waited) {
    if (ping_->isDone()) break;
    if (waited == waits) break;
    co_await engine::WaitForSeconds(0.1f);
  }
  Answer(ping_->time());
}

// The callback runs once; the host goes at the end of the frame.
void ServicePing::Answer(int32_t ms) {
  if (answered_) return;
  answered_ = true;
  // A copy, since the callback may call Reset, which would empty s_callback while it is still
  // running.
  Callback callback = s_callback;
  if (callback) callback(ms);
  engine::Destroy(gameObject());
}

void ServicePing::OnDestroy() {
  // After a Reset a newer ping may own the statics; an older instance must leave them alone.
  if (s_servicePing != this) return;
  s_ip.clear();
  s_timeout = 20;
  s_callback = nullptr;
  s_servicePing = nullptr;
}

}  // namespace Zek::Net
