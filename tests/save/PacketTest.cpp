// Packet framing and the binary streams byte for byte: the request head, the
// worked packets, string encoding, integer widths, and the reader's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/LogCapture.h"
#include "platform/core/Engine.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/ProtocolRequests.h"

namespace GameProtocol {
namespace {

using Bytes = std::vector<uint8_t>;
using Zek::Net::NetSaveLink;

// The link's identity fields are statics that outlive a test, so SetUp writes them again each
// time. They supply the head of each request: user "u1", device text "d" and server id 7, sent as
// the text "7".
class PacketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    NetSaveLink::defaultUserID = "u1";
    NetSaveLink::defaultServerUserID = 7;
    NetSaveLink::Get().GetUUID = [] { return std::string("d"); };
  }
  void TearDown() override { engine::Engine::Instance().Reset(); }
};

// The bytes of the first packet read: tag 0D, type 12, body length 12, then count 2 and "u1",
// version 2, count 1 and "d", count 1 and "7". The length leaves out the five header bytes: 4 + 2
// + 3 + 3 = 12.
TEST_F(PacketTest, RequestHeadAndWorkedPackets) {
  CTruncateUser truncate;
  EXPECT_EQ(truncate.buildPacket(), (Bytes{0x0D, 0x0C, 0x00, 0x0C, 0x00, 0x02, 0x00, 0x75, 0x31, 0x02, 0x00, 0x01, 0x00,
                                           0x64, 0x01, 0x00, 0x37}));

  CCommonRespMsg ok;
  EXPECT_EQ(ok.buildPacket(), (Bytes{0x0D, 0x06, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}));

  // A body of length 0 is the bare header.
  EXPECT_EQ(FramePacket(17, [](CustomBinaryWriter&) {}), (Bytes{0x0D, 0x11, 0x00, 0x00, 0x00}));
}

TEST_F(PacketTest, AccessTokenIsZeroBeforeTheServerAssignsOne) {
  NetSaveLink::defaultServerUserID = 0;
  CUserLoginPacket login;
  const Bytes packet = login.buildPacket();
  // tag, type 8, length, "u1", version 2, "d", then "0".
  EXPECT_EQ(packet, (Bytes{0x0D, 0x08, 0x00, 0x0C, 0x00, 0x02, 0x00, 0x75, 0x31, 0x02, 0x00, 0x01, 0x00, 0x64, 0x01,
                           0x00, 0x30}));
}

// The first build fixes the head inside the message, so building the same object again gives the
// same bytes even after the login identity has changed.
TEST_F(PacketTest, AMessageKeepsTheHeadItWasFirstBuiltWith) {
  CTruncateUser truncate;
  const Bytes first = truncate.buildPacket();
  NetSaveLink::defaultUserID = "someone-else";
  NetSaveLink::defaultServerUserID = 99;
  EXPECT_EQ(truncate.buildPacket(), first);
  // A fresh message takes the new values.
  CTruncateUser fresh;
  EXPECT_NE(fresh.buildPacket(), first);
  EXPECT_EQ(fresh.m_strAccessToken(), "99");
}

// The 16-bit count in front of a text holds encoded bytes, not characters: é is one character but
// is written with count 2, the euro sign with count 3.
TEST_F(PacketTest, StringsAreCountedInUtf8Bytes) {
  struct Case {
    std::string text;
    Bytes bytes;
  };
  const Case cases[] = {
      {"", {0x00, 0x00}},
      {"\xC3\xA9", {0x02, 0x00, 0xC3, 0xA9}},  // é
      {"ab", {0x02, 0x00, 0x61, 0x62}},
      {"\xE2\x82\xAC", {0x03, 0x00, 0xE2, 0x82, 0xAC}},  // €
  };
  for (const Case& c : cases) {
    CustomBinaryWriter w;
    w.Write(c.text);
    EXPECT_EQ(w.data(), c.bytes) << c.text;
    CustomBinaryReader r(w.data());
    EXPECT_EQ(r.ReadString(), c.text);
    EXPECT_EQ(r.remaining(), 0u);
  }
}

// The widths add up to 1 + 2 + 2 + 4 + 8 + 8 = 25 bytes with nothing between them. Negative values
// go out in two's complement, so -2 as 16 bits becomes FE FF.
TEST_F(PacketTest, IntegersAreLittleEndianWithoutPadding) {
  CustomBinaryWriter w;
  w.WriteByte(0x01);
  w.WriteUInt16(0x0203);
  w.WriteInt16(-2);
  w.WriteUInt32(0x04050607);
  w.WriteUInt64(0x08090A0B0C0D0E0FULL);
  w.WriteInt64(-1);
  EXPECT_EQ(w.data(), (Bytes{0x01, 0x03, 0x02, 0xFE, 0xFF, 0x07, 0x06, 0x05, 0x04, 0x0F, 0x0E, 0x0D, 0x0C,
                             0x0B, 0x0A, 0x09, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  CustomBinaryReader r(w.data());
  EXPECT_EQ(r.ReadByte(), 0x01);
  EXPECT_EQ(r.ReadUInt16(), 0x0203);
  EXPECT_EQ(r.ReadInt16(), -2);
  EXPECT_EQ(r.ReadUInt32(), 0x04050607u);
  EXPECT_EQ(r.ReadUInt64(), 0x08090A0B0C0D0E0FULL);
  EXPECT_EQ(r.ReadInt64(), -1);
}

// In the last case the count promises 5 bytes and only 2 follow, so the reader must throw rather
// than hand back "ab".
TEST_F(PacketTest, ShortReadsFailInsteadOfReturningLess) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"no count", {}},
      {"half a count", {0x05}},
      {"count above what is left", {0x05, 0x00, 0x61, 0x62}},
  };
  for (const auto& c : cases) {
    CustomBinaryReader r(c.bytes);
    EXPECT_THROW(r.ReadString(), StreamReadError) << c.what;
  }
  const Bytes three{1, 2, 3};
  CustomBinaryReader r(three);
  EXPECT_THROW(r.ReadUInt32(), StreamReadError);
  EXPECT_EQ(r.remaining(), 3u);  // a failed read consumes nothing
}

TEST_F(PacketTest, InvalidUtf8IsDecodedAsTheReplacementCharacter) {
  EXPECT_EQ(DecodeUtf8("a\xFF"
                       "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(DecodeUtf8("\xC3"), "\xEF\xBF\xBD");                                  // cut sequence
  // UTF-8 does not allow encoded surrogates, so each of the three bytes is replaced on its own.
  // The cut sequence above yields a single replacement.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

TEST_F(PacketTest, TextsAndBodiesBeyondTheirCountsAreRefused) {
  LogCapture log;
  CInAppPurchase big;
  // One byte more than 65535, the highest value a 16-bit count can hold. Refusal shows as an empty
  // packet plus a log line, not as an exception.
  big.m_strReceiptData.assign(65536, 'x');
  EXPECT_TRUE(big.buildPacket().empty());
  EXPECT_TRUE(log.Contains("does not fit"));

  // Each text fits, the body does not.
  CInAppPurchase wide;
  // 40000 + 40000 is already 80000, above the 65535 that the header's 16-bit body length can
  // express.
  wide.m_nProductID.assign(40000, 'p');
  wide.m_strReceiptData.assign(40000, 'r');
  EXPECT_TRUE(wide.buildPacket().empty());

  // The largest text that fits still builds, and the shared buffer recovers.
  CInAppPurchase edge;
  // The body is 12 + 4 + 2 + 2 + 2 + 65000 = 65022 bytes, still within the 16-bit length. Running
  // it after two refusals shows that they leave nothing behind in the next packet.
  edge.m_strReceiptData.assign(65000, 'x');
  // header 5, head 12, trans id 4, platform 2, empty product id 2, receipt 2 + 65000.
  EXPECT_EQ(edge.buildPacket().size(), 5u + 12 + 4 + 2 + 2 + 2 + 65000);
}

}  // namespace
}  // namespace GameProtocol
