/*
 * Turns one signed request packet into one reply packet plus a log line. Answer runs a fixed
 * chain: digest, header tag, type, body, user, access token; the first test that fails returns an
 * error reply before any player record is touched. What passes reaches a switch on the packet
 * type, which reads and updates the Player record held in the shared ServerState. The helpers
 * above it build the common and item replies, find a request's transaction id and test purchase
 * receipts. The state lock is held from the user lookup until the state is saved, so requests
 * change the records one at a time.
 */
#include "GameServer.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/crypto/PassWordHelper.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace roomfall::server {
namespace {

using namespace GameProtocol;

// The type is read from bytes 1 and 2, after the tag in byte 0; the request's own fields start at
// offset 5.
constexpr std::size_t kHeaderSize = 5;
constexpr uint16_t kMailPacket = static_cast<uint16_t>(eItemType::EMailType);

// Built from the iterator range, so zero bytes inside a packet are kept.
std::string Bytes(const std::vector<uint8_t>& packet) { return std::string(packet.begin(), packet.end()); }

std::string Common(int16_t status, const std::string& info = "") {
  CCommonRespMsg reply;
  reply.m_nStatusCode = static_cast<uint16_t>(status);
  reply.m_strInfo = info;
  return Bytes(reply.buildPacket());
}

// The status travels in a common message nested in the item packet, so refusals and grants have
// the same reply type; a refusal leaves the item list empty.
std::string ItemReply(int16_t status, std::vector<CEquipmentItem> items = {}) {
  CRespItemPacket reply;
  CCommonRespMsg common;
  common.m_nStatusCode = static_cast<uint16_t>(status);
  reply.m_commMsg = common;
  reply.m_arrayEquipItems = std::move(items);
  return Bytes(reply.buildPacket());
}

// The transaction id of the requests that carry one.
template <typename Packet>
bool TakeTransaction(CProtocolBase& request, uint32_t& trans) {
  // The cast gives null for any other packet class, which lets TransactionOf try one class after
  // another.
  auto* packet = dynamic_cast<Packet*>(&request);
  if (packet == nullptr) return false;
  trans = packet->m_nTransID;
  return true;
}

// Stops at the first class that matches. When none does, it returns false and leaves trans as the
// caller set it. A new request class with a transaction id must be added here, or its repeats will
// not be recognised.
bool TransactionOf(CProtocolBase& request, uint32_t& trans) {
  return TakeTransaction<CReqItemPacket>(request, trans) || TakeTransaction<CItemUpgarde>(request, trans) ||
         TakeTransaction<CDiamondToCoin>(request, trans) || TakeTransaction<CEquipTrans>(request, trans) ||
         TakeTransaction<CLifeTransPacket>(request, trans) || TakeTransaction<CReqObtainTreasure>(request, trans) ||
         TakeTransaction<CInAppPurchase>(request, trans) || TakeTransaction<CEquipCompositeTrans>(request, trans);
}

// The server's records of what the player owns: the items the request
// brings, each with a row id of the server's.
std::vector<CEquipmentItem> Rows(const Player& player, uint32_t trans, std::vector<CEquipmentItem> items) {
  // Only items with row id 0 get a new one; others keep theirs. For server id 7 and transaction 42
  // the first item gets 7000000000 + 4200 + 1 = 7000004201 and the second 7000004202. The ull
  // suffixes keep the arithmetic in 64 bits.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].m_nRowID == 0) items[i].m_nRowID = player.serverId * 1'000'000'000ull + trans * 100ull + i + 1;
  return items;
}

// A receipt of the game's stores: a JSON object of texts naming its store,
// transaction and product, with a signature.
bool ReceiptReadable(const CInAppPurchase& purchase) {
  // With exceptions turned off, text that is not JSON gives a discarded value, which the is_object
  // test below turns away.
  const nlohmann::json receipt = nlohmann::json::parse(purchase.m_strReceiptData, nullptr, false);
  if (!receipt.is_object() || purchase.m_nProductID.empty()) return false;
  for (const char* key : {"Store", "TransactionID", "ProductID", "Signature"}) {
    const auto it = receipt.find(key);
    if (it == receipt.end() || !it->is_string() || it->get<std::string>().empty()) return false;
  }
  // The product named inside the receipt must be the one the request asks for, so a receipt for
  // one product does not pass for another.
  return receipt["ProductID"].get<std::string>() == purchase.m_nProductID;
}

}  // namespace

// The state is kept by reference and must outlive this object.
GameServer::GameServer(ServerState& state, std::string salt, std::function<int64_t()> now)
    : state_(state), salt_(std::move(salt)), now_(std::move(now)) {}

// Hashes salt, time and body joined in that order with nothing between them. A hash that cannot be
// computed gives an empty string, which Answer never accepts because it refuses an empty check
// first.
std::string GameServer::Digest(std::string_view time, std::string_view body) const {
  std::string signedBytes;
  signedBytes.reserve(salt_.size() + time.size() + body.size());
  signedBytes.append(salt_).append(time).append(body);
  return PassWordHelper::HashAlgorithmBase("SHA256", signedBytes).value_or(std::string());
}

GameServer::Reply GameServer::Answer(std::string_view body, std::string_view time, std::string_view check) {
  Reply reply;
  if (time.empty() || check.empty() || Digest(time, body) != check) {
    reply.packet = Common(CCommonRespMsg::MSG_ARG_INVALID, "bad signature");
    reply.line = "a request whose signature does not match: refused";
    return reply;
  }
  const std::vector<uint8_t> bytes(body.begin(), body.end());
  // The size test has to come first, since the tag and both type bytes are read by index.
  if (bytes.size() < kHeaderSize || bytes[0] != MessageType::MSG_HEADER_TAG) {
    reply.packet = Common(CCommonRespMsg::MSG_FORMAT_ERROR, "no packet");
    reply.line = "a request that is no packet: refused";
    return reply;
  }
  // Low byte first: bytes 0x34 0x12 give type 0x1234.
  const uint16_t type = static_cast<uint16_t>(bytes[1] | (bytes[2] << 8));
  std::unique_ptr<CProtocolBase> request = CreateRequest(type);
  if (!request) {
    reply.packet = Common(CCommonRespMsg::MSG_FORMAT_ERROR, "unknown type");
    reply.line = fmt::format("a request of unknown type {0}: refused", type);
    return reply;
  }
  // The body is read before the lock is taken and before a player is looked up, so a truncated
  // packet leaves no trace in the state.
  try {
    CustomBinaryReader reader(std::span<const uint8_t>(bytes).subspan(kHeaderSize));
    request->ReadFromStream(reader);
  } catch (const StreamReadError&) {
    reply.packet = Common(CCommonRespMsg::MSG_FORMAT_ERROR, "unreadable");
    reply.line = fmt::format("a request of type {0} that cannot be read: refused", type);
    return reply;
  }
  // A player without a user id of its own yet is known by its device.
  const std::string named = request->m_strUserID();
  const std::string device = request->m_strDeviceID();
  // The prefix keeps a device id apart from a user id with the same text: device "abc" is stored
  // as "device:abc".
  const std::string user = !named.empty() ? named : device.empty() ? std::string() : "device:" + device;
  const std::string token = request->m_strAccessToken();

  // Held until the function returns, because player refers into the shared state and Save must
  // write it without another request changing it.
  std::lock_guard<std::mutex> guard(state_.lock());
  if (user.empty()) {
    reply.packet = Common(CCommonRespMsg::MSG_USER_LOGIN_FAILED, "no user");
    reply.line = fmt::format("type {0} without a user id or a device id: refused", type);
    return reply;
  }
  // A known player's requests carry the server user id it was given (or 0
  // from before it logged in).
  if (Player* known = state_.Find(user); known != nullptr && token != "0" && token != std::to_string(known->serverId)) {
    reply.packet = Common(CCommonRespMsg::MSG_EXPIRED_LOGIN_INFO, "wrong access token");
    reply.line = fmt::format("{0}: type {1} with another player's access token: refused", user, type);
    return reply;
  }
  Player& player = state_.PlayerOf(user);
  // Counted ahead of the switch, so requests refused further down, such as a bad receipt, count
  // too.
  ++player.answered[type];
  uint32_t trans = 0;
  const bool carriesTransaction = TransactionOf(*request, trans);
  // Ids are kept per packet type: transaction 5 of a trade does not mark transaction 5 of a merge
  // as seen. Requests without a transaction are never seen.
  const bool seen = carriesTransaction && player.transactions[type].count(trans) > 0;
  std::string outcome = "answered";

  switch (type) {
    case MessageType::MSG_REQ_USER_LOGIN: {
      CRespUserLoginPacket login;
      CTimestampItem now;
      now.m_i64Timestamp = static_cast<uint64_t>(now_());
      login.m_arrayTimestampData = {now, CTimestampItem{}};
      login.m_nUserRawId = player.serverId;
      login.m_strUserAccessToken = std::to_string(player.serverId);
      reply.packet = Bytes(login.buildPacket());
      outcome = fmt::format("logged in as {0}", player.serverId);
      break;
    }
    case MessageType::MSG_REQ_MAIL_LIST: {
      const auto& ask = static_cast<CReqAnnonceMailList&>(*request);
      CRespMailList list;
      for (const Mail& m : state_.Mails()) {
        // The game sends the last mail id it has, and only higher ids are listed: with 3 sent,
        // mails 4 and 5 go out and 1 to 3 do not.
        if (m.id <= ask.m_nLastMailID) continue;
        CMailInfo mail;
        mail.m_nMailID = m.id;
        mail.m_strTitle = m.title;
        mail.m_strContent = m.content;
        mail.m_nMailType = m.type;
        mail.m_i64PubTime = static_cast<uint64_t>(now_());
        // A mail taken before is listed without what was taken.
        const bool taken = player.takenMails.count(m.id) > 0;
        mail.m_nCoins = taken ? 0 : m.coins;
        mail.m_nDiamond = taken ? 0 : m.diamonds;
        list.mailList.push_back(mail);
      }
      // Framed with the request's own type: that is the reply the game
      // takes for a mail list.
      reply.packet =
          Bytes(FramePacket(MessageType::MSG_REQ_MAIL_LIST, [&list](CustomBinaryWriter& w) { list.WriteToStream(w); }));
      outcome = fmt::format("{0} mails", list.mailList.size());
      break;
    }
    case MessageType::MSG_REQ_ITEM_PACKET: {
      auto& grant = static_cast<CReqItemPacket&>(*request);
      // Tested before the mail rules, so a resent grant gets the "exists" status and not "mail
      // taken before".
      if (seen) {
        reply.packet = ItemReply(CCommonRespMsg::MSG_RESP_DATA_EXIST);
        outcome = "answered before";
        break;
      }
      if (grant.m_nPacketType == kMailPacket) {
        const Mail* mail = nullptr;
        for (const Mail& m : state_.Mails())
          if (m.id == grant.m_nExtraInfo) mail = &m;
        // The request states the amounts itself, so they must equal the stored mail's: asking 600
        // coins of a 500 coin mail is refused. The refusals here leave before the transaction is
        // recorded, so its id stays unused.
        if (mail == nullptr || mail->type != 2 || grant.m_nCoinAmount != mail->coins ||
            grant.m_nDiamondAmount != mail->diamonds) {
          reply.packet = ItemReply(CCommonRespMsg::MSG_ARG_INVALID);
          outcome = "no such mail to take";
          break;
        }
        // The transaction test misses a mail asked for again under a new transaction id; the set
        // of taken mails catches it.
        if (player.takenMails.count(mail->id) > 0) {
          reply.packet = ItemReply(CCommonRespMsg::MSG_SELECT_DATA_FAILED);
          outcome = "mail taken before";
          break;
        }
        player.takenMails.insert(mail->id);
      }
      player.transactions[type].insert(trans);
      // Rows takes its list by value, so the request's own list is still whole when the log line
      // counts it.
      reply.packet = ItemReply(CCommonRespMsg::MSG_RESPONSE_OK, Rows(player, trans, grant.arrayEquipItems));
      outcome = fmt::format("granted (packet type {0}, coins {1}, diamonds {2}, items {3})", grant.m_nPacketType,
                            grant.m_nCoinAmount, grant.m_nDiamondAmount, grant.arrayEquipItems.size());
      break;
    }
    case MessageType::MSG_REQ_EQUIP_TRANS: {
      auto& tradeRequest = static_cast<CEquipTrans&>(*request);
      if (!seen) player.transactions[type].insert(trans);
      reply.packet =
          seen ? ItemReply(CCommonRespMsg::MSG_RESP_DATA_EXIST)
               : ItemReply(CCommonRespMsg::MSG_RESPONSE_OK, Rows(player, trans, {tradeRequest.m_stEquipItem}));
      outcome = seen ? "answered before" : "traded";
      break;
    }
    case MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS:
      // A merge is acknowledged by status alone; no item rows are sent back.
      if (!seen) player.transactions[type].insert(trans);
      reply.packet = ItemReply(seen ? CCommonRespMsg::MSG_RESP_DATA_EXIST : CCommonRespMsg::MSG_RESPONSE_OK);
      outcome = seen ? "answered before" : "merged";
      break;
    case MessageType::MSG_REQ_DIAMOND_TO_COIN: {
      auto& exchange = static_cast<CDiamondToCoin&>(*request);
      CRespDimaonToCoin answer;
      // A first exchange echoes the amounts of the request. A repeat sends the same reply type
      // with the amounts left at their defaults.
      if (!seen) {
        player.transactions[type].insert(trans);
        answer.m_nCoins = exchange.m_nCoins;
        answer.m_nDiamonds = exchange.m_nDiamonds;
      }
      reply.packet = Bytes(answer.buildPacket());
      outcome = seen ? "answered before" : "exchanged";
      break;
    }
    case MessageType::MSG_REQ_APP_IN_PURCHASE: {
      auto& purchase = static_cast<CInAppPurchase&>(*request);
      // Comes before the transaction is recorded, so a refused receipt does not use up its id and
      // the purchase can be sent again with a good one.
      if (!ReceiptReadable(purchase)) {
        reply.packet = Common(CCommonRespMsg::MSG_IAP_VERIFY_FAILED, "the receipt does not verify");
        outcome = "receipt refused";
        break;
      }
      if (!seen) player.transactions[type].insert(trans);
      CRespInAppPurchase answer;
      // This parse would throw on bad text, but ReceiptReadable has already shown that the receipt
      // parses and that TransactionID is a non-empty text.
      answer.m_strIAPTransID = nlohmann::json::parse(purchase.m_strReceiptData)["TransactionID"].get<std::string>();
      reply.packet = seen ? Common(CCommonRespMsg::MSG_RESP_DATA_EXIST) : Bytes(answer.buildPacket());
      outcome = seen ? "answered before" : "purchase recorded";
      break;
    }
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO: {
      // No first-purchase offer is running.
      CRespFirstRewardInfo none;
      reply.packet = Bytes(none.buildPacket());
      outcome = "no offer";
      break;
    }
    default:
      // The requests answered by the common reply alone.
      if (carriesTransaction && !seen) player.transactions[type].insert(trans);
      reply.packet = Common(seen ? CCommonRespMsg::MSG_RESP_DATA_EXIST : CCommonRespMsg::MSG_RESPONSE_OK);
      outcome = seen ? "answered before" : "done";
      break;
  }
  // Reached from every case, refusals included, and done before the reply is handed back, so a
  // grant is passed to Save before the game hears of it.
  state_.Save();
  reply.line = carriesTransaction ? fmt::format("{0}: type {1} transaction {2}: {3}", user, type, trans, outcome)
                                  : fmt::format("{0}: type {1}: {2}", user, type, outcome);
  return reply;
}

}  // namespace roomfall::server
