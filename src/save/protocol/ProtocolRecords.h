// The records carried inside messages: equipment and material items, mails,
// restore counters and time stamps, and the list encoding (a u16 count, then
// the records one after another with no per-record length).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/protocol/IProtocol.h"
#include "save/protocol/PacketFields.h"

namespace GameProtocol {

// One owned item as the server knows it.
class CEquipmentItem : public IProtocol {
 public:
  // Unique ids longer than this are cut on reading.
  static constexpr std::size_t kMaxUniqueIdLength = 37;

  std::string m_nUniqueID;
  uint64_t m_nRowID = 0;
  uint32_t m_nEquipID = 0;
  uint32_t m_nLevel = 0;
  uint32_t m_nFragment = 0;

  uint16_t GetMsgType() const override;
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  std::vector<uint8_t> buildPacket() override { return {}; }
  std::string ClassName() const override { return "GameProtocol::CEquipmentItem"; }

  // The record's fields, in wire order (the queue file keeps them in the same
  // order); the unique id is cut on reading from the stream.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nUniqueID", fields::Cap(self.m_nUniqueID, kMaxUniqueIdLength));
    visit("m_nRowID", self.m_nRowID);
    visit("m_nEquipID", self.m_nEquipID);
    visit("m_nLevel", self.m_nLevel);
    visit("m_nFragment", self.m_nFragment);
  }

  void ToJson(nlohmann::ordered_json& out) const;
  // False (and the record unchanged) when `in` is no object; missing keys
  // take their defaults.
  bool FromJson(const nlohmann::ordered_json& in);
  bool operator==(const CEquipmentItem& o) const {
    return m_nUniqueID == o.m_nUniqueID && m_nRowID == o.m_nRowID && m_nEquipID == o.m_nEquipID &&
           m_nLevel == o.m_nLevel && m_nFragment == o.m_nFragment;
  }
};

// A material spent by an item upgrade.
class CMaterialItem : public IProtocol {
 public:
  uint32_t m_nEquipID = 0;
  uint32_t m_nMaterial = 0;

  uint16_t GetMsgType() const override;
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  std::vector<uint8_t> buildPacket() override { return {}; }
  std::string ClassName() const override { return "GameProtocol::CMaterialItem"; }

  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nEquipID", self.m_nEquipID);
    visit("m_nMaterial", self.m_nMaterial);
  }

  void ToJson(nlohmann::ordered_json& out) const;
  bool FromJson(const nlohmann::ordered_json& in);
};

enum class eMailType : uint16_t {
  ENormalMailType = 1,
  EReimburseMailType = 2,
  eForcePopType = 3,
  EInvalidMailType = 4
};

// One mail of the mail list, with the local read and taken marks.
class CMailInfo {
 public:
  uint32_t m_nMailID = 0;
  std::string m_strTitle;
  std::string m_strContent;
  uint16_t m_nMailType = 0;
  uint64_t m_i64PubTime = 0;
  uint16_t m_nCoins = 0;
  uint16_t m_nDiamond = 0;
  // Not on the wire.
  bool IsReaded = false;
  bool IsGot = false;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nMailID", self.m_nMailID);
    visit("m_strTitle", self.m_strTitle);
    visit("m_strContent", self.m_strContent);
    visit("m_nMailType", self.m_nMailType);
    visit("m_i64PubTime", self.m_i64PubTime);
    visit("m_nCoins", self.m_nCoins);
    visit("m_nDiamond", self.m_nDiamond);
  }

  void ReadFromStream(CustomBinaryReader& reader);
  void WriteToStream(CustomBinaryWriter& writer) const;
  std::vector<uint8_t> buildPacket() const { return {}; }

  // A reimbursement mail that carries coins or diamonds.
  bool IsHaveReward() const;
  // Not read yet, or a reward not taken yet.
  bool IsShowRed() const;
  bool checkValid() const { return m_nMailType < 4; }
};

enum class ERestoreItemIndex : int32_t {
  ELifeItemIndex = 0,
  ENormalDiamondItemIndex = 1,
  ELargeDiamondItemIndex = 2,
  EAdGetLifeItemIndex = 3,
  EAdGetLuckyItemIndex = 4,
  EInvalidItemIndex = 5,
};

// A regenerating counter of the login reply.
class CRestoreItem {
 public:
  int16_t m_nMin = 0;
  uint16_t m_nMax = 0;
  uint64_t m_i64Timestamp = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_nMin", self.m_nMin);
    visit("m_nMax", self.m_nMax);
    visit("m_i64Timestamp", self.m_i64Timestamp);
  }

  void ReadFromStream(CustomBinaryReader& reader);
  void WriteToStream(CustomBinaryWriter& writer) const;
};

enum class ETimestampItemIndex : int32_t { ECurSrvItemIndex = 0, EHarvestItemIndex = 1, EInvalidItemIndex = 2 };

// A time stamp of the login reply.
class CTimestampItem {
 public:
  uint64_t m_i64Timestamp = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("m_i64Timestamp", self.m_i64Timestamp);
  }

  void ReadFromStream(CustomBinaryReader& reader);
  void WriteToStream(CustomBinaryWriter& writer) const;
};

// ---- Lists -------------------------------------------------------------------------
template <class T>
std::vector<T> ReadList(CustomBinaryReader& reader) {
  std::vector<T> out;
  fields::StreamReader{reader}.Take(out);
  return out;
}

template <class T>
void WriteList(CustomBinaryWriter& writer, const std::vector<T>& list) {
  fields::StreamWriter{writer}.Put(list);
}

// A drop entry {type, id, count} as the drop tables describe rewards.
struct DropEntry {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  bool operator==(const DropEntry&) const = default;
};

}  // namespace GameProtocol
