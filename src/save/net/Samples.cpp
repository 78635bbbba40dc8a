/*
 * Sends one hand-built login packet on a click or a direct call, and logs the bytes in both
 * directions. The coroutine builds the packet, waits for the request to finish, then reads the
 * header and the body that its type calls for. The parsed objects are dropped at the end; reading
 * them only shows whether the reply can be read.
 */
#include "save/net/Samples.h"

#include <memory>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/widgets/Button.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/MessageType.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net {
namespace {

// Each byte gives exactly two digits, so 0x0A becomes "0A" and the reserved size fits.
std::string Hex(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) out += fmt::format("{:02X}", b);
  return out;
}

}  // namespace

void Samples::Start() {
  // Without a button on the object nothing is hooked, and Login can still be called directly.
  if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { Login(); });
}

void Samples::Login() {
  if (TestHost.empty()) {
    engine::Log::Warning("Samples: no test host set");
    return;
  }
  StartRoutine(LoginRoutine());
}

engine::Routine Samples::LoginRoutine() {
  GameProtocol::CUserLoginPacket login;
  login.m_strUserID(TestUserID);
  login.m_strDeviceID(NetSaveLink::Get().GetUUID());
  // The test identity only: the player's own access token stays out of the log.
  login.m_strAccessToken("0");
  const std::vector<uint8_t> packet = login.buildPacket();
  engine::Log::Info(Zek::Util::Utils::FormatString("postUserLoginData[{0}: {1}]", packet.size(), Hex(packet)));

  const std::string url = fmt::format("https://{}:{}", TestHost, TestPort);
  // Built from a range, so zero bytes inside the packet are kept; the string serves only as a byte
  // container.
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Put(url, std::string(packet.begin(), packet.end()));
  request->SendWebRequest();
  // The lambda takes a plain pointer while `request` keeps ownership in the coroutine frame, which
  // lives across the wait.
  engine::WebRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->isDone(); });

  const std::string& text = request->downloadHandler().text();
  const std::vector<uint8_t> reply(text.begin(), text.end());
  engine::Log::Info(Zek::Util::Utils::FormatString("loginResp[{0}]: {1}", reply.size(), Hex(reply)));
  try {
    GameProtocol::CustomBinaryReader reader(reply);
    const uint8_t tag = reader.ReadByte();
    const uint16_t code = reader.ReadUInt16();
    const uint16_t length = reader.ReadUInt16();
    engine::Log::Info(Zek::Util::Utils::FormatString("headerTag[{0}] code[{1}] len[{2}]", tag, code, length));
    // With a wrong tag the type and length mean nothing, so the body is not read.
    if (tag != GameProtocol::MessageType::MSG_HEADER_TAG) co_return;
    if (code == GameProtocol::MessageType::MSG_RESP_RETURN_MESSAGE) {
      GameProtocol::CCommonRespMsg common;
      common.ReadFromStream(reader);
    } else if (code == GameProtocol::MessageType::MSG_REQ_USER_LOGIN) {
      GameProtocol::CRespUserLoginPacket resp;
      resp.ReadFromStream(reader);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Samples: the reply does not read: ") + e.what());
  }
}

}  // namespace Zek::Net
