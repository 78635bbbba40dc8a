/*
 * Replaces the link's id, bag and queue-file hooks with functions that look up the live save at
 * each call rather than keep a pointer to it, so they can be installed before a save exists. The
 * lookups go through two small helpers that give null when there is nothing to use, and their
 * callers test for that. Hooks that the install step does not assign, such as the tip and the
 * mask, stay as they were.
 */
#include "save/net/NetSaveBinding.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/net/NetSaveLink.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/protocol/ProtocolReplies.h"

namespace Zek::Net {
namespace {

// The save model of the moment, or none.
LocalSaveParts* Parts() { return LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr; }

// Null both without a save and when the save holds no equipment part.
LocalSaveParts::EquipData* Bag() { return Parts() != nullptr ? Parts()->mEquip.get() : nullptr; }

// Makes the id on the first call and saves it at once, so later calls and launches read the same
// one. An empty stored value counts as none.
std::string SavedDeviceId() {
  std::string id = engine::PlayerPrefs::GetString(NetSaveBinding::kDeviceIdKey);
  if (id.empty()) {
    id = Zek::Util::Utils::GenerateUUID();
    engine::PlayerPrefs::SetString(NetSaveBinding::kDeviceIdKey, id);
    engine::PlayerPrefs::Save();
  }
  return id;
}

// A stand-in counter only serves while the parts model is missing; ids from
// it are not kept across launches, which the log says once.
uint32_t NextTransID() {
  // Tested on each call, so the ids come from the save as soon as its extras exist.
  if (LocalSaveParts* parts = Parts(); parts != nullptr && parts->SaveExtra) return parts->SaveExtra->GetTransID();
  static uint32_t fallback = 0;
  if (fallback == 0) engine::Log::Warning("NetSaveBinding: no save extras, transaction ids are not kept");
  return ++fallback;
}

// Turns a protocol record into a bag record; the fragment number becomes the count.
void AddProp(const GameProtocol::CEquipmentItem& item) {
  LocalSaveParts::EquipData* bag = Bag();
  if (bag == nullptr) {
    engine::Log::Error("NetSaveBinding: no bag, item " + std::to_string(item.m_nEquipID) + " not added");
    return;
  }
  LocalSaveParts::EquipOne one;
  one.UniqueID = item.m_nUniqueID;
  one.EquipID = static_cast<int32_t>(item.m_nEquipID);
  one.Level = static_cast<int32_t>(item.m_nLevel);
  one.Count = static_cast<int32_t>(item.m_nFragment);
  // Logged before the move below, after which `one` must not be read.
  engine::Log::Info("NetSaveBinding: AddProp " + std::to_string(one.EquipID) + " quality " +
                    std::to_string(one.Quality()));
  bag->AddEquipInternal(std::move(one));
}

void CheckInvalidEquips() {
  if (LocalSaveParts::EquipData* bag = Bag()) bag->check_invalid();
}

// A queue file that exists but does not decrypt is kept aside, never read
// as empty and then overwritten.
std::string ReadQueueFile(const std::string& name) {
  std::string text = SaveFiles::GetXmlFileString(name);
  std::error_code ec;
  // Empty text alone does not tell a missing file from an unreadable one, so the file's existence
  // decides. If the existence check itself fails, it answers false and the file is left alone.
  if (text.empty() && std::filesystem::exists(SaveFiles::FullPath(name), ec)) {
    engine::Log::Warning("NetSaveBinding: the request queue file " + name + " cannot be read");
    SaveFiles::KeepAside(SaveFiles::FullPath(name));
  }
  return text;
}

bool WriteQueueFile(const std::string& name, const std::string& text) {
  std::string error;
  if (SaveFiles::CreateWriteXML(SaveFiles::FullPath(name), text, &error)) return true;
  engine::Log::Error("NetSaveBinding: cannot write " + name + ": " + error);
  return false;
}

// A deleted queue leaves no previous copy to be read in its place.
void DeleteQueueFile(const std::string& name) {
  // Removing a file that is not there sets no error code, so an absent copy is not logged as a
  // failure.
  for (const std::string& file : {name, name + ".bak"}) {
    std::error_code ec;
    std::filesystem::remove(SaveFiles::SaveFolder() / file, ec);
    if (ec) engine::Log::Error("NetSaveBinding: cannot delete " + file + ": " + ec.message());
  }
}

}  // namespace

// Returns a reference to the stored function, so assigning to it swaps the step. The SetEquips
// hook looks it up at each call and needs no new Install.
std::function<void(const GameProtocol::CRespItemPacket&)>& NetSaveBinding::AppendReplyToBag() {
  static std::function<void(const GameProtocol::CRespItemPacket&)> hook =
      [](const GameProtocol::CRespItemPacket& reply) {
        // Comes before the bag test: a reply without items loses nothing and must not log an
        // error.
        if (reply.m_arrayEquipItems.empty()) return;
        if (Bag() == nullptr) {
          engine::Log::Error("NetSaveBinding: no bag, " + std::to_string(reply.m_arrayEquipItems.size()) +
                             " items not added");
          return;
        }
        // Parts() cannot be null here, because Bag() has just found a bag through it.
        Parts()->SetEquips(&reply);
      };
  return hook;
}

void NetSaveBinding::Install() {
  NetSaveLink::Hooks& h = NetSaveLink::Get();
  h.GetUserID = [] {
    return LocalSave::HasInstance() ? LocalSave::Instance().GetUserID() : NetSaveLink::defaultUserID;
  };
  h.GetServerUserID = [] {
    return LocalSave::HasInstance() ? LocalSave::Instance().GetServerUserID() : NetSaveLink::defaultServerUserID;
  };
  h.SetServerUserID = [](uint64_t id) {
    if (LocalSave::HasInstance()) LocalSave::Instance().SetServerUserID(id);
  };
  h.GetUUID = SavedDeviceId;
  h.GetTransID = NextTransID;
  h.SetEquips = [](const GameProtocol::CRespItemPacket& reply) {
    // Calling an empty std::function throws, so a cleared step is skipped.
    if (AppendReplyToBag()) AppendReplyToBag()(reply);
  };
  h.AddProp = AddProp;
  h.CheckInvalidEquips = CheckInvalidEquips;
  h.ReadFile = ReadQueueFile;
  h.WriteFile = WriteQueueFile;
  h.DeleteFile = DeleteQueueFile;
  h.KeepAside = [](const std::string& name) { SaveFiles::KeepAside(SaveFiles::FullPath(name)); };
}

}  // namespace Zek::Net
