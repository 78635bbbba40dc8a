// Base of every request: the common head (user id, version, device id,
// access token) written before the message's own fields, the packet builder,
// and the queue-file form of the message's own fields; `Request` makes both
// forms from a message's one field list. A head value that is
// missing is fetched from the local save or the device at its first use and
// then stays with this message object, so a re-sent message carries the head
// it was first built with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/protocol/IProtocol.h"
#include "save/protocol/PacketFields.h"

namespace GameProtocol {

class CProtocolBase : public IProtocol {
 public:
  // ---- Head -------------------------------------------------------------------
  const std::string& m_strUserID();
  void m_strUserID(std::string v) { _strUserID = std::move(v); }
  uint16_t m_nSoftVersion();
  void m_nSoftVersion(uint16_t v) { _nSoftVersion = v; }
  const std::string& m_strDeviceID();
  void m_strDeviceID(std::string v) { _strDeviceID = std::move(v); }
  const std::string& m_strAccessToken();
  void m_strAccessToken(std::string v) { _strAccessToken = std::move(v); }

  // ---- IProtocol -----------------------------------------------------------------
  // The head through its properties (fetching what is missing), then the
  // message's own fields.
  void WriteToStream(CustomBinaryWriter& writer) final;
  void ReadFromStream(CustomBinaryReader& reader) final;
  std::vector<uint8_t> buildPacket() override;

  // ---- Queue file ----------------------------------------------------------------
  // The message's own public fields (no head) as the queue file stores them.
  virtual void ToJson(nlohmann::ordered_json& out) const = 0;
  // Reads them back; false (and the message unchanged in part) on a bad value.
  virtual bool FromJson(const nlohmann::ordered_json& in) = 0;

 protected:
  virtual void OnReadFromStream(CustomBinaryReader& reader) = 0;
  virtual void OnWriteToStream(CustomBinaryWriter& writer) = 0;

 private:
  std::string _strUserID;
  uint16_t _nSoftVersion = 0;
  std::string _strDeviceID;
  std::string _strAccessToken;
};

// A request whose own fields are listed once, in wire order, in a static
// `Derived::Fields(self, visit)`: the stream and the queue-file forms both
// come from that list. `Derived::kTypeInQueue` adds the message type to the
// queue form ("GetMsgType", after the fields).
template <class Derived>
class Request : public CProtocolBase {
 public:
  void ToJson(nlohmann::ordered_json& out) const override {
    fields::JsonWriter visit{out};
    Derived::Fields(static_cast<const Derived&>(*this), visit);
    if constexpr (Derived::kTypeInQueue) out["GetMsgType"] = this->GetMsgType();
  }
  bool FromJson(const nlohmann::ordered_json& in) override {
    fields::JsonReader visit{in};
    Derived::Fields(static_cast<Derived&>(*this), visit);
    return true;
  }

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override {
    fields::StreamReader visit{reader};
    Derived::Fields(static_cast<Derived&>(*this), visit);
  }
  void OnWriteToStream(CustomBinaryWriter& writer) override {
    fields::StreamWriter visit{writer};
    Derived::Fields(static_cast<const Derived&>(*this), visit);
  }
};

}  // namespace GameProtocol
