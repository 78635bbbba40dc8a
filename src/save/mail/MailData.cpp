/*
 * Keeps the mails in a single object made on first use and sends two kinds of request about them.
 * A list reply passes through Receive, which adds unknown ids; a take must pass CanTake, waits in
 * taking_ for its reply, and only then changes the save and the marks. Both reply handlers fetch
 * the object again through Instance() instead of holding a pointer, because Reset can destroy it
 * while a request is under way.
 */
#include "save/mail/MailData.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "save/net/NetManager.h"
#include "save/net/NetResponse.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace {
const engine::ResetRegistry::Entry kMailDataReset("save.MailData", &MailData::Reset);
// A function-local static, so the slot exists whenever it is first asked for, whatever order
// static objects are built in. Emptying it ends the life of references from Instance(); the next
// call there starts with an empty list.
std::unique_ptr<MailData>& MailSlot() {
  static std::unique_ptr<MailData> slot;
  return slot;
}
}  // namespace

MailData& MailData::Instance() {
  if (!MailSlot()) MailSlot() = std::make_unique<MailData>();
  return *MailSlot();
}

void MailData::Reset() { MailSlot().reset(); }

GameProtocol::CMailInfo* MailData::Find(uint32_t id) {
  for (GameProtocol::CMailInfo& mail : mails_)
    if (mail.m_nMailID == id) return &mail;
  return nullptr;
}

uint32_t MailData::LastMailID() const {
  uint32_t last = 0;
  // The largest id, not the back of the list, since mails stand in order of arrival: ids 7, 9, 8
  // give 9.
  for (const GameProtocol::CMailInfo& mail : mails_) last = std::max(last, mail.m_nMailID);
  return last;
}

int32_t MailData::RedCount() const {
  return static_cast<int32_t>(std::count_if(mails_.begin(), mails_.end(), [](const GameProtocol::CMailInfo& mail) {
    return mail.checkValid() && mail.IsShowRed();
  }));
}

void MailData::Request(std::function<void(bool)> done) {
  auto request = std::make_shared<GameProtocol::CReqAnnonceMailList>();
  request->m_nLastMailID = LastMailID();
  Zek::Net::NetManager::SendInternal(
      request, Zek::Net::SendType::eUDP, [done = std::move(done)](Zek::Net::NetResponse& response) {
        int32_t added = 0;
        if (response.IsSuccess())
          if (auto list = std::dynamic_pointer_cast<GameProtocol::CRespMailList>(response.data))
            added = MailData::Instance().Receive(list->mailList);
        // A reply holding only known mails reports false, just as a failed one does.
        if (done) done(added > 0);
      });
}

int32_t MailData::Receive(const std::vector<GameProtocol::CMailInfo>& mails) {
  int32_t added = 0;
  for (GameProtocol::CMailInfo mail : mails) {
    // Also catches an id repeated within one reply, as earlier entries are in the list by then:
    // holding 5 and receiving 5, 6, 6 adds one.
    if (Find(mail.m_nMailID) != nullptr) continue;
    // The marks are this device's own.
    mail.IsReaded = false;
    mail.IsGot = false;
    mails_.push_back(std::move(mail));
    ++added;
  }
  return added;
}

bool MailData::SetRead(uint32_t id) {
  GameProtocol::CMailInfo* mail = Find(id);
  if (mail == nullptr || mail->IsReaded) return false;
  mail->IsReaded = true;
  return true;
}

bool MailData::CanTake(uint32_t id) {
  const GameProtocol::CMailInfo* mail = Find(id);
  return mail != nullptr && mail->checkValid() && mail->IsHaveReward() && !mail->IsGot &&
         std::find(taking_.begin(), taking_.end(), id) == taking_.end();
}

void MailData::Take(uint32_t id, std::function<void(bool, Zek::Net::NetResponse&)> done) {
  if (!CanTake(id)) return;
  const GameProtocol::CMailInfo& mail = *Find(id);
  auto packet = Zek::Net::NetManager::GetItemPacket(nullptr, false);
  packet->m_nPacketType = static_cast<uint16_t>(GameProtocol::eItemType::EMailType);
  packet->m_nExtraInfo = id;
  packet->m_nCoinAmount = mail.m_nCoins;
  packet->m_nDiamondAmount = mail.m_nDiamond;
  // Noted before sending, so that a second Take of this id is refused until the reply handler
  // clears it.
  taking_.push_back(id);
  Zek::Net::NetManager::SendConfirmed(packet, [id, packet, done = std::move(done)](Zek::Net::NetResponse& response) {
    MailData& data = MailData::Instance();
    data.taking_.erase(std::remove(data.taking_.begin(), data.taking_.end(), id), data.taking_.end());
    // Looked up afresh: the list may have grown or been reset since the request, and growth can
    // move its elements.
    GameProtocol::CMailInfo* taken = data.Find(id);
    const bool ok = response.IsSuccess() && taken != nullptr && !taken->IsGot;
    if (ok) {
      // What the request asked for is what the save gets.
      LocalSave& save = LocalSave::Instance();
      if (packet->m_nCoinAmount != 0) save.Modify_Gold(packet->m_nCoinAmount, false);
      if (packet->m_nDiamondAmount != 0) save.Modify_Diamond(packet->m_nDiamondAmount, false);
      taken->IsGot = true;
      taken->IsReaded = true;
    }
    if (done) done(ok, response);
  });
}
