// One send of one protocol request: up to a few staggered attempts, each an
// HTTPS PUT of the packet signed with a time stamp and a digest, all expiring
// together; the reply is checked and read, delivered once to the caller, and
// a failed send of a caching kind goes to the unsent-request queue. The
// component sits on the network node and destroys itself when the send ends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/CertificateHandler.h"
#include "platform/net/WebRequest.h"
#include "save/net/NetCacheOne.h"
#include "save/net/NetResponse.h"
#include "save/net/ReplyReader.h"
#include "save/net/SendType.h"

namespace Zek::Net {

class HTTPSendClient : public engine::Component {
 public:
  using Callback = std::function<void(NetResponse&)>;

  // Refuses a server whose public key matches none of NetConfig::PinnedKeys.
  // Runs after the normal chain and host-name validation, which stays.
  class CPelmoraSSLCertVerify : public engine::CertificateHandler {
   public:
    bool ValidateCertificate(const engine::PeerCertificate& certificate) override;
  };

  // ---- Starting ----------------------------------------------------------------------
  // A queued entry: send type eCache with the current attempts and spacing.
  void StartSend(std::shared_ptr<NetCacheOne> entry, Callback callback);
  void StartSend(std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type, Callback callback);
  // `attempts` attempts, `spacing` seconds of real time apart; all expire
  // attempts × spacing seconds after the send began.
  void StartSend(std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type, int attempts, int spacing,
                 Callback callback);

  bool IsForce() const { return IsForceType(mSendType); }
  bool IsCache() const { return IsCacheType(mSendType); }

  // 64 upper-case hexadecimal characters of SHA-256(salt, time stamp in
  // decimal, packet).
  std::string GetSHA256(int64_t timestamp, std::span<const uint8_t> packet);
  static std::shared_ptr<GameProtocol::IProtocol> CreateProtocol(uint16_t type) {
    return ReplyReader::CreateProtocol(type);
  }
  // Queues the entry when the send type caches, counting one more try when
  // `count` is set.
  void CacheError(const std::shared_ptr<NetCacheOne>& entry, bool count);
  // The send is settled for good (its reply applied, or it can never be
  // sent): a caching send's entry leaves the queue.
  void Settle();
  // Ends the send: lowers the busy indicator it raised, stops every attempt,
  // aborts their requests and destroys the component.
  void DeInit();

  // ---- State (read by tests and tools) ----------------------------------------------------
  uint16_t sendcode = 0;
  SendType mSendType = SendType::eUDP;
  // How many re-sends after malformed replies a send allows.
  static constexpr int32_t kSendCount = 10;
  int32_t sendcount = kSendCount;
  std::map<int, std::unique_ptr<engine::WebRequest>> uwrlist;
  // Attempt index -> real time (Time::realtimeAsDouble) its request was sent.
  std::map<int, double> starttimes;
  bool bShowMask = false;
  std::vector<uint8_t> receive;
  int32_t timeout = 10;
  int32_t count = 2;
  bool ended() const { return ended_; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine Attempt(int index);
  // Runs steps 1 to 3 of an attempt; true when the send ended there.
  bool Preflight();
  void Deliver(NetResponse& response, const char* errorStep);
  void DeliverEmpty();
  void DeliverReply(const ReplyOutcome& outcome);
  void DeliverCommon(const ReplyOutcome& outcome);
  void SilentLog(const NetResponse& response);
  void AbortAttempt(int index);
  void Release();

  std::shared_ptr<NetCacheOne> entry_;
  Callback callback_;
  std::vector<uint8_t> sha_list;
  bool ended_ = false;
  bool delivered_ = false;
  // Real time at which the whole send expires (attempts × spacing after it began).
  double deadline_ = 0;
};

}  // namespace Zek::Net
