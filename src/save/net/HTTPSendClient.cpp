/*
 * Sends one protocol message through timed attempts that may overlap, and answers its caller at
 * most once. StartSend works on a queue entry, fixes one deadline and starts an Attempt routine
 * for each try; the first attempt to reach a result updates the queue, delivers and calls DeInit,
 * which stops the rest. The attempts share entry_, sendcount, uwrlist, delivered_ and ended_, so
 * each must look at ended_ after a wait. Queue changes come before the callback, so that the
 * callback runs with the entry already dealt with.
 */
#include "save/net/HTTPSendClient.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "framework/crypto/PassWordHelper.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "save/net/NetCaches.h"
#include "save/net/NetConfig.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net {

using namespace GameProtocol;

namespace {

constexpr int kNetworkTip = 3001;
// The re-sends after malformed replies: the first after 0.5 s, doubling, at
// most 5 s apart (before jitter).
constexpr double kResendBase = 0.5;
constexpr double kResendCap = 5.0;

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

}  // namespace

// ---- Certificate pin ----------------------------------------------------------------------

bool HTTPSendClient::CPelmoraSSLCertVerify::ValidateCertificate(const engine::PeerCertificate& certificate) {
  if (NetConfig::PinnedKeys.empty()) return true;
  // One match is enough, so the list may hold several keys at once. On a mismatch both the key pin
  // and the certificate hash go to the log.
  for (const std::string& pin : NetConfig::PinnedKeys) {
    if (pin == certificate.publicKeyPin) return true;
  }
  engine::Log::Info(fmt::format("!!!!!!!!!SSL[{0}][{1}] Certificate Info Verify Failed!!!!!!!!!",
                                certificate.publicKeyPin, certificate.sha256Hex));
  return false;
}

// ---- Starting -------------------------------------------------------------------------------

void HTTPSendClient::StartSend(std::shared_ptr<NetCacheOne> entry, Callback callback) {
  // Sends an entry that already exists, so nothing is put in the queue here. `count` and `timeout`
  // keep the values the members hold.
  mSendType = SendType::eCache;
  sendcode = entry->sendcode;
  entry_ = std::move(entry);
  callback_ = std::move(callback);
  deadline_ = engine::Time::realtimeAsDouble() + static_cast<double>(count) * timeout;
  for (int i = 0; i < count; ++i) StartRoutine(Attempt(i));
}

void HTTPSendClient::StartSend(std::shared_ptr<CProtocolBase> request, SendType type, Callback callback) {
  // Two attempts 10 s apart: the first starts without a wait, the second at 10 s if nothing has
  // ended the send by then, and the shared deadline is 2 * 10 = 20 s.
  StartSend(std::move(request), type, 2, 10, std::move(callback));
}

void HTTPSendClient::StartSend(std::shared_ptr<CProtocolBase> request, SendType type, int attempts, int spacing,
                               Callback callback) {
  mSendType = type;
  timeout = spacing;
  count = attempts;
  // A new message is wrapped in the same entry type a queued one has, so that Attempt handles both
  // alike.
  entry_ = std::make_shared<NetCacheOne>();
  entry_->sendcode = request->GetMsgType();
  entry_->trycount = 0;
  entry_->owner = request->m_strUserID();
  // A request made before the player has an id belongs to this device's
  // player until one is set.
  if (entry_->owner.empty()) entry_->owner = NetCaches::DeviceOwner();
  entry_->data = std::move(request);
  sendcode = entry_->sendcode;
  callback_ = std::move(callback);
  // Stored before it is sent: a stop at any moment from here on keeps it.
  if (IsCache()) NetManager::mNetCache().Hold(entry_);
  // The spacing only staggers the starts; the limit for every attempt is this common moment.
  deadline_ = engine::Time::realtimeAsDouble() + static_cast<double>(count) * timeout;
  for (int i = 0; i < count; ++i) StartRoutine(Attempt(i));
}

// ---- Attempts ---------------------------------------------------------------------------------

bool HTTPSendClient::Preflight() {
  // True means the send has been answered and ended here, and the calling attempt must return at
  // once. This runs before every request, re-sends included, so a network lost during a pause is
  // noticed.
  auto& ui = NetSaveLink::Get();
  if (!NetManager::IsNetConnect()) {
    ui.DebugLog("无网络 " + std::to_string(sendcode) + " cache " + TrueFalse(IsCache()));
    if (IsForce()) ui.ShowTip(kNetworkTip);
    // Not counted as a try, since this pass sent nothing.
    CacheError(entry_, false);
    DeliverEmpty();
    DeInit();
    return true;
  }
  // The mask belongs to the whole send: bShowMask makes a second attempt skip this, so one raise
  // is matched by the one lowering in Release.
  if (IsForce() && !bShowMask) {
    ui.ShowMask(true);
    ui.ShowNetDoing(true, NetDoingType::netdoing_http);
    bShowMask = true;
  }
  // Each malformed reply lowers sendcount. Below zero the allowance shared by all attempts is used
  // up, and this end does count as a failed try.
  if (sendcount < 0) {
    if (IsForce()) ui.ShowTip(kNetworkTip);
    CacheError(entry_, true);
    DeliverEmpty();
    DeInit();
    return true;
  }
  return false;
}

engine::Routine HTTPSendClient::Attempt(int index) {
  // With a spacing of 10 s, index 1 waits 10 s and index 2 waits 20 s. A later attempt therefore
  // helps when an earlier one is slow, not when it has failed, because a failure ends the whole
  // send.
  if (index > 0) co_await engine::WaitForSecondsRealtime(static_cast<float>(index * timeout));
  auto& ui = NetSaveLink::Get();
  while (!ended_) {
    if (Preflight()) co_return;

    const std::vector<uint8_t> packet = entry_->data->buildPacket();
    if (packet.empty()) {
      // The message does not fit the packet format: it can never be sent, so
      // it is answered empty and not queued.
      Zek::link::SdkManager::Bugly_Report("HTTPSendClient", fmt::format("packet {0} refused", sendcode));
      Settle();
      DeliverEmpty();
      DeInit();
      co_return;
    }
    // Clears what an earlier pass left in this attempt's slot; the requests of the other attempts
    // go on.
    AbortAttempt(index);
    auto request = engine::WebRequest::Put(NetConfig::GetPath(sendcode), std::string(packet.begin(), packet.end()));
    // Every attempt, and a re-send after a malformed reply, ends when the
    // whole send's time is up.
    const double start = engine::Time::realtimeAsDouble();
    const double left = deadline_ - start;
    // Rounded up to whole seconds and never below 1: 3.2 s left gives 4. After a pause that ran
    // past the deadline `left` is negative, and the lower bound keeps the value positive.
    request->SetTimeout(std::max(1, static_cast<int>(std::ceil(left))));
    request->SetMaxBodyBytes(NetConfig::MaxReplyBytes);
    request->SetCertificateHandler(std::make_shared<CPelmoraSSLCertVerify>());
    starttimes[index] = start;
    // One stamp goes into both the header and the hash; reading the clock twice could give a hash
    // that does not fit the time sent.
    const int64_t stamp = Zek::Util::Utils::GetTimeStamp();
    request->SetRequestHeader("TervoTime", std::to_string(stamp));
    request->SetRequestHeader("TervoCheck", GetSHA256(stamp, packet));
    // uwrlist owns the request from the next line on, and the raw pointer serves the rest of this
    // pass. It is valid only until AbortAttempt or Release drops the slot.
    engine::WebRequest* live = request.get();
    uwrlist[index] = std::move(request);
    live->SendWebRequest();

    while (!live->isDone() && engine::Time::realtimeAsDouble() < deadline_) {
      co_await engine::WaitOneFrame();
      // Must come before any further use of `live`: once ended_ is set, Release has destroyed the
      // request.
      if (ended_) co_return;
    }

    // A 200 whose transfer was cut off (or passed the cap) is a failure too.
    const bool timedOut = !live->isDone();
    // A failure here ends the whole send without waiting for the remaining attempts. A request
    // still running at the deadline is aborted by Release, through DeInit.
    if (timedOut || live->responseCode() != 200 || live->result() != engine::WebRequestResult::Success) {
      if (!timedOut && live->result() != engine::WebRequestResult::Success) {
        engine::Log::Warning(fmt::format("HTTPSendClient.SendCode:{0} reply failed: {1}", sendcode, live->error()));
      }
      ui.DebugLog(std::string(timedOut ? "超时 重新请求 sendcode = " : "返回数据错误 重新请求 sendcode = ") +
                  std::to_string(sendcode) + " response " + std::to_string(live->responseCode()) + " isdone " +
                  TrueFalse(live->isDone()));
      if (IsForce()) {
        ui.SendEventHttp(
            timedOut ? fmt::format("send timeout sendcode : {0}", sendcode)
                     : fmt::format("send isDone sendcode : {0} responseCode : {1}", sendcode, live->responseCode()));
        ui.ShowTip(kNetworkTip);
      }
      // Every failed send counts toward the queue's try limit (and its
      // back-off), a refused or timed-out one as much as an error reply.
      CacheError(entry_, true);
      DeliverEmpty();
      DeInit();
      co_return;
    }

    const std::string& body = live->downloadHandler().data();
    receive.assign(body.begin(), body.end());
    const bool gzipped = live->GetResponseHeader("Tervo") == "pelmora_zip";
    const ReplyOutcome outcome = ReplyReader::Read(sendcode, receive, gzipped);
    switch (outcome.kind) {
      case ReplyOutcome::Kind::Malformed:
        engine::Log::Warning(fmt::format("HTTPSendClient.SendCode:{0} malformed reply ({1} bytes): {2}", sendcode,
                                         receive.size(), outcome.why));
        // Destroys the request, so `live` and `body` must not be used from here on.
        AbortAttempt(index);
        // Lowered before the pause is worked out, so that kSendCount - sendcount grows by one with
        // each malformed reply, and the pause with it.
        --sendcount;
        // Sent again after a growing, jittered pause, never at once.
        co_await engine::WaitForSecondsRealtime(
            static_cast<float>(NetManager::mNetCache().RetryDelay(kSendCount - sendcount, kResendBase, kResendCap)));
        if (ended_) co_return;
        // Goes back to Preflight, which decides whether a further request is allowed.
        continue;
      case ReplyOutcome::Kind::Reply:
      case ReplyOutcome::Kind::ReadFailed:
        // A reply that could not be read to its end also leaves the queue: DeliverReply settles
        // both kinds.
        DeliverReply(outcome);
        DeInit();
        co_return;
      case ReplyOutcome::Kind::NoReplyClass:
        Zek::link::SdkManager::Bugly_Report(fmt::format("HTTPSendClient.SendCode:{0} ", sendcode),
                                            fmt::format("DoReader code;{0} dont deal.", outcome.type));
        ui.SendEventHttp(fmt::format("DoReader code : {0} dont deal.", outcome.type));
        // The server answered, but with a type that has no class here, so a queued message is kept
        // and the try counted.
        CacheError(entry_, true);
        DeliverEmpty();
        DeInit();
        co_return;
      case ReplyOutcome::Kind::Common:
        DeliverCommon(outcome);
        DeInit();
        co_return;
    }
  }
}

// ---- Delivering -----------------------------------------------------------------------------------

void HTTPSendClient::Deliver(NetResponse& response, const char* errorStep) {
  if (delivered_ || !callback_) return;
  // Set before the call, so that a callback which leads back here, or one that throws, is not
  // called again. A send without a callback never sets it.
  delivered_ = true;
  bool threw = false;
  // Exceptions stop here instead of passing into the routine, so the DeInit that follows a
  // delivery still runs.
  try {
    callback_(response);
  } catch (const std::exception& e) {
    threw = true;
    engine::Log::Exception(e.what());
  } catch (...) {
    threw = true;
  }
  // DeliverEmpty passes no step, so a throw there raises neither event nor tip. fmt::runtime is
  // needed because the format text arrives as an argument, not as a compile-time constant.
  if (threw && errorStep != nullptr) {
    NetSaveLink::Get().SendEventHttp(fmt::format(fmt::runtime(errorStep), sendcode));
    NetSaveLink::Get().ShowTip(kNetworkTip);
  }
}

void HTTPSendClient::DeliverEmpty() {
  // A response with neither data nor error filled in is how the caller learns that no usable reply
  // came.
  NetResponse empty;
  Deliver(empty, nullptr);
}

void HTTPSendClient::DeliverReply(const ReplyOutcome& outcome) {
  NetResponse response;
  // Null for another reply class and for no reply at all, so `item` also serves as the test for an
  // item reply.
  auto* item = dynamic_cast<CRespItemPacket*>(outcome.reply.get());
  if (outcome.kind == ReplyOutcome::Kind::ReadFailed) {
    if (item == nullptr) {
      Zek::link::SdkManager::Bugly_Report("HttpSendClient", fmt::format("read {0} stream error", outcome.type));
    }
    NetSaveLink::Get().SendEventHttp(fmt::format("readfromstream error code : {0}", outcome.type));
    // An item reply keeps what it read (and answers IsSuccess false); any
    // other reply goes on without data.
    if (item != nullptr) response.data = outcome.reply;
  } else {
    response.data = outcome.reply;
    // An accepted item reply adds its records to the bag; an error status
    // or a short body adds nothing.
    if (item != nullptr && item->m_commMsg && item->m_commMsg->IsSuccessStatus()) NetSaveLink::Get().SetEquips(*item);
  }
  // The reply has been applied: only now does the entry leave the queue.
  Settle();
  if (callback_) {
    Deliver(response, "readfromstream success but callback error code : {0}");
  } else {
    SilentLog(response);
  }
}

void HTTPSendClient::DeliverCommon(const ReplyOutcome& outcome) {
  auto& ui = NetSaveLink::Get();
  // Refers into the outcome held by Attempt, which stays alive until this method returns. `common`
  // must be set for this kind of outcome.
  const CCommonRespMsg& common = *outcome.common;
  // Settled before the caller hears of it: an error status goes back to the
  // queue counted, a success leaves it, each in one write of the file.
  if (common.IsSuccessStatus()) {
    Settle();
  } else {
    CacheError(entry_, true);
  }
  // A read failure is only reported: whatever was read has already decided the status above and
  // still goes to the callback.
  if (outcome.commonReadFailed) {
    Zek::link::SdkManager::Bugly_Report("HttpSendClient", fmt::format("MSG_RESP_RETURN_MESSAGE read {0} stream error",
                                                                      MessageType::MSG_RESP_RETURN_MESSAGE));
    ui.SendEventHttp(fmt::format("MSG_RESP_RETURN_MESSAGE read {0} steam error", MessageType::MSG_RESP_RETURN_MESSAGE));
  }
  // The same once-only rule as in Deliver; the event sent after a throw here also carries the
  // status and info of the message.
  if (callback_ && !delivered_) {
    delivered_ = true;
    NetResponse response;
    // Filled for a success status too, so a callback finds the common message in `error` either
    // way.
    response.error = outcome.common;
    bool threw = false;
    try {
      callback_(response);
    } catch (const std::exception& e) {
      threw = true;
      engine::Log::Exception(e.what());
    } catch (...) {
      threw = true;
    }
    if (threw) {
      ui.SendEventHttp(fmt::format("MSG_RESP_RETURN_MESSAGE callback error code : {0}", sendcode) +
                       fmt::format(" resp code : {0} info : {1}", common.m_nStatusCode, common.m_strInfo));
      ui.ShowTip(kNetworkTip);
    }
  }
  if (!common.IsSuccessStatus()) {
    Zek::link::SdkManager::Bugly_Report(
        fmt::format("HTTPSendClient.SendCode:{0} ", sendcode),
        fmt::format("通用信息返回 : receivecode:{0} statecode:{1}, info:{2}", MessageType::MSG_RESP_RETURN_MESSAGE,
                    common.m_nStatusCode, common.m_strInfo));
    ui.SendEventHttp(fmt::format("sendcode : {0} normal response error code : {1} info : {2}", sendcode,
                                 common.m_nStatusCode, common.m_strInfo));
  }
}

void HTTPSendClient::SilentLog(const NetResponse& response) {
  auto& ui = NetSaveLink::Get();
  ui.DebugLog(
      fmt::format("静默处理 code:{0} class:{1}", sendcode, response.data ? response.data->ClassName() : std::string()));
  if (sendcode != MessageType::MSG_REQ_ITEM_PACKET) return;
  ui.DebugLog("宝箱开启缓存请求 静默处理");
  // The logged figures come from the packed bytes read back, not from the entry's object, so they
  // show what the packet itself holds.
  const std::vector<uint8_t> packet = entry_->data->buildPacket();
  // A packet shorter than its header would make the subspan below run out of range.
  if (packet.size() < PacketHeader::kSize) return;
  CustomBinaryReader header(packet);
  // Skips the first header byte to reach the two-byte message type.
  header.ReadByte();
  if (header.ReadUInt16() != MessageType::MSG_REQ_ITEM_PACKET) return;
  CReqItemPacket sent;
  CustomBinaryReader reader(std::span<const uint8_t>(packet).subspan(PacketHeader::kSize));
  try {
    sent.ReadFromStream(reader);
  } catch (const StreamReadError&) {
    // Only the log lines are lost; the reply was applied and the entry settled before this method
    // was called.
    return;
  }
  ui.DebugLog(fmt::format("金币:{0} 经验:{1} 装备数量:{2}", sent.m_nCoinAmount, sent.m_nExperince,
                          sent.arrayEquipItems.size()));
  for (std::size_t i = 0; i < sent.arrayEquipItems.size(); ++i) {
    ui.DebugLog(fmt::format("装备[{0}] id:{1} count:{2}", i, sent.arrayEquipItems[i].m_nEquipID,
                            sent.arrayEquipItems[i].m_nFragment));
  }
}

// ---- Queue, signature, end -------------------------------------------------------------------------

void HTTPSendClient::CacheError(const std::shared_ptr<NetCacheOne>& entry, bool countIt) {
  // `countIt` tells whether this failure uses up one of the entry's tries. For a send that is not
  // of the cached kind the call has no effect.
  if (IsCache()) NetManager::mNetCache().Add(entry, countIt);
}

void HTTPSendClient::Settle() {
  // Takes the entry out of the queue after an applied reply, a success status or a packet that
  // cannot be built. Other failures go through CacheError instead.
  if (!IsCache() || !entry_) return;
  entry_->sending = false;
  NetManager::mNetCache().Remove(entry_);
}

std::string HTTPSendClient::GetSHA256(int64_t timestamp, std::span<const uint8_t> packet) {
  // The buffer is a member used again by each attempt; left uncleared, an earlier packet would be
  // hashed along with this one.
  sha_list.clear();
  const std::string& key = NetConfig::ShaKey();
  const std::string stamp = std::to_string(timestamp);
  // The order is part of the signature: key, time, packet. The time goes in as decimal text, so 12
  // adds the two characters 1 and 2, the same text the time header carries.
  sha_list.insert(sha_list.end(), key.begin(), key.end());
  sha_list.insert(sha_list.end(), stamp.begin(), stamp.end());
  sha_list.insert(sha_list.end(), packet.begin(), packet.end());
  const std::string_view bytes(reinterpret_cast<const char*>(sha_list.data()), sha_list.size());
  // When no hash comes back, the result is an empty string and the check header is sent empty.
  return PassWordHelper::HashAlgorithmBase("SHA256", bytes).value_or(std::string());
}

void HTTPSendClient::AbortAttempt(int index) {
  auto it = uwrlist.find(index);
  if (it == uwrlist.end()) return;
  if (it->second && !it->second->isDone()) it->second->Abort();
  uwrlist.erase(it);
}

void HTTPSendClient::Release() {
  // Makes the clean-up run once, although DeInit leads here twice: directly, and again through
  // OnDestroy when the component goes.
  if (ended_) return;
  ended_ = true;
  if (IsForce() && bShowMask) {
    bShowMask = false;
    NetSaveLink::Get().ShowMask(false);
    NetSaveLink::Get().ShowNetDoing(false, NetDoingType::netdoing_http);
  }
  for (auto& [index, request] : uwrlist) {
    if (request && !request->isDone()) request->Abort();
  }
  uwrlist.clear();
  // Dropped mid-send: the entry stays stored and may be sent again.
  if (entry_ && !delivered_) entry_->sending = false;
}

void HTTPSendClient::DeInit() {
  if (ended_) return;
  Release();
  // The other attempts see `ended_` when they resume; the sweep at the end
  // of the frame stops them for good.
  engine::Destroy(this);
}

// Destroyed from outside mid-send (a scene reset): the send is dropped
// without an answer.
void HTTPSendClient::OnDestroy() { Release(); }

}  // namespace Zek::Net
