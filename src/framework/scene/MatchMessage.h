// One message of a shared match: who sent it, what happened and when.
#pragma once

#include <cstdint>
#include <string>

enum class MatchMessageType : int16_t {
  eInvalid,
  eGameStart,
  eGameEnd,
  eUserComeIn,
  eUserLeave,
  eLearnSkill,
  eDead,
  eReborn,
  eScoreUpdate,
};

struct MatchMessage {
  std::string nickname;
  std::string userid;
  MatchMessageType msgtype = MatchMessageType::eInvalid;
  int32_t argint = 0;
  uint32_t time = 0;
};
