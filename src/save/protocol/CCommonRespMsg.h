// The common reply: a status code and an info text. It answers any request,
// and the same two fields are embedded as a record in the item reply and the
// system-open sync. Only the statuses 0 and 1 count as success.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/protocol/IProtocol.h"
#include "save/protocol/PacketFields.h"

namespace GameProtocol {

class CCommonRespMsg : public IProtocol {
 public:
  // Status codes, 16 bits; on the wire the negative ones arrive as 65535
  // down to 65518.
  static constexpr int16_t MSG_RESPONSE_OK = 0;
  static constexpr int16_t MSG_RESP_DATA_EXIST = 1;
  static constexpr int16_t MSG_SELECT_DATA_FAILED = 2;
  static constexpr int16_t MSG_EXPIRED_LOGIN_INFO = 5;
  static constexpr int16_t MSG_USER_LOGIN_FAILED = 6;
  static constexpr int16_t MSG_ARG_INVALID = 7;
  static constexpr int16_t MSG_NOT_ENOUGH_CURRENCY = 8;
  static constexpr int16_t MSG_NOT_ENOUGH_EXP_UPGRADE = 9;
  static constexpr int16_t MSG_NOT_ENOUGH_MATERIAL = 10;
  static constexpr int16_t MSG_NOT_ENOUGH_LIFE = 11;
  static constexpr int16_t MSG_CLIENT_JSON_FORMAT_FAILED = 12;
  static constexpr int16_t MSG_IAP_VERIFY_SERVER_UNAVAILABLE = 13;
  static constexpr int16_t MSG_IAP_VERIFY_PRODUCT_ID_INVALID = 14;
  static constexpr int16_t MSG_IAP_VERIFY_FAILED = 15;
  static constexpr int16_t MSG_APP_VERSION_TOO_LOW = 16;
  static constexpr int16_t MSG_IOS_IAP_JSON_PARSE_FAILED = 21000;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_DATA_MALFORMED = 21002;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_AUTHENTICATED_FAILED1 = 21003;
  static constexpr int16_t MSG_IOS_IAP_SECRET_NOT_MATCH = 21004;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_SERVER_UNAVAILABLE = 21005;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_AUTHENTICATED_FAILED2 = 21010;
  static constexpr int16_t MSG_FORMAT_ERROR = -1;
  static constexpr int16_t MSG_REGEX_ERROR = -2;
  static constexpr int16_t MSG_THREADING_DATABASE_FAILED = -3;
  static constexpr int16_t MSG_STORE_RESULT_FAILED = -4;
  static constexpr int16_t MSG_BAD_LEXICAL_EXCEPTION = -5;
  static constexpr int16_t MSG_COLUMN_UNEXPECTED = -6;
  static constexpr int16_t MSG_SQL_FETCH_FAILED = -7;
  static constexpr int16_t MSG_SQL_QUERY_FAILED = -8;
  static constexpr int16_t MSG_COMMIT_DATA_FAILED = -9;
  static constexpr int16_t MSG_INTERNAL_ARG_FAILED = -10;
  static constexpr int16_t MSG_WRONG_NUM_COL_FIELDS = -11;
  static constexpr int16_t MSG_INSERT_DATA_FAILED = -12;
  static constexpr int16_t MSG_UPDATE_DATA_FAILED = -13;
  static constexpr int16_t MSG_DELETE_DATA_FAILED = -14;
  static constexpr int16_t MSG_IAP_REQUEST_FAILED = -15;
  static constexpr int16_t MSG_BASE64_ENCODE_FAILED = -16;
  static constexpr int16_t MSG_INTERNAL_JSON_LOADS_FAILED = -17;
  static constexpr int16_t MSG_PARSE_STRING_VALUE_FAILED = -18;

  // The status as it is on the wire (u16); compare with the constants through
  // `status()`.
  uint16_t m_nStatusCode = 0;
  std::string m_strInfo;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nStatusCode", self.m_nStatusCode);
    visit("m_strInfo", self.m_strInfo);
  }

  int16_t status() const { return static_cast<int16_t>(m_nStatusCode); }
  // 0 and 1 are success; everything else, the negative codes included, fails.
  bool IsSuccessStatus() const { return m_nStatusCode <= 1; }

  uint16_t GetMsgType() const override;
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  std::vector<uint8_t> buildPacket() override;
  std::string ClassName() const override { return "GameProtocol::CCommonRespMsg"; }

  // "MsgType: 6\r\nm_nStatusCode: <status>".
  std::string dump() const;
};

}  // namespace GameProtocol
