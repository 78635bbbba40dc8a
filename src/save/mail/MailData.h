// MailData: the player's mail as the game server sent it: every mail
// received since the game started, with its local read and taken marks.
// The list asks the server for the mail newer than the last one it holds;
// without an answer it keeps what it has (nothing on a fresh start).
// Taking a mail's gold and diamonds is an item grant the server confirms.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "save/protocol/ProtocolRecords.h"

namespace Zek::Net {
class NetResponse;
}

class MailData {
 public:
  static MailData& Instance();
  static void Reset();

  // The mails held, in the order they came.
  const std::vector<GameProtocol::CMailInfo>& List() const { return mails_; }
  GameProtocol::CMailInfo* Find(uint32_t id);
  // The id of the newest mail held (0 with none).
  uint32_t LastMailID() const;
  // The mails that want the player's eye (`IsShowRed`).
  int32_t RedCount() const;

  // Asks the server for new mail; `done` runs with whether the list grew.
  void Request(std::function<void(bool)> done);
  // The mail of a list reply: those not held yet are added, unread and not
  // taken. Answers how many were added.
  int32_t Receive(const std::vector<GameProtocol::CMailInfo>& mails);
  // Marks a mail read; false when it is not held or was read already.
  bool SetRead(uint32_t id);
  // Whether the mail's gold and diamonds can be taken now.
  bool CanTake(uint32_t id);
  // Takes the mail's gold and diamonds: on the server's confirmation they
  // go into the save (their shown amounts left to the caller's animation)
  // and the mail is marked taken. `done` runs with the reply and whether
  // the mail was taken. A mail with nothing to take sends nothing.
  void Take(uint32_t id, std::function<void(bool, Zek::Net::NetResponse&)> done);

 private:
  std::vector<GameProtocol::CMailInfo> mails_;
  // Mails whose take waits for its reply.
  std::vector<uint32_t> taking_;
};
