/*
 * Builds the default hooks and holds the single table through which the network layer calls them.
 * The file defaults share one folder setting, which they read at every call, and the id default
 * shares a counter with the reset. The table is created on first use and handed out by reference,
 * so assigning a member replaces that hook for every later caller. A reset clears the in-memory
 * values and then writes fresh defaults over the table, which discards any hooks installed before.
 */
#include "save/net/NetSaveLink.h"

#include <system_error>

#include "framework/startup/GameDebugger.h"
#include "framework/util/Utils.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "save/netwindows/NetWindows.h"

namespace Zek::Net {
namespace {

// A function-local static is built on first use, so it is ready even if another file's static
// initialisation asks for it.
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// Holds the last id given out, with 0 for none; the default hook increments before it returns, so
// the first id is 1.
uint32_t& TransCounter() {
  static uint32_t counter = 0;
  return counter;
}

// A missing folder, a missing file and a failed read all give "", so the caller cannot tell them
// apart.
std::string PlainRead(const std::string& name) {
  if (Folder().empty()) return {};
  return engine::FileIO::ReadText(Folder() / name).value_or(std::string());
}

// Written atomically, so a stop mid-write never leaves a damaged queue file.
bool PlainWrite(const std::string& name, const std::string& text) {
  // With no folder set the caller just gets false; only a write that was tried and failed is
  // logged.
  if (Folder().empty()) return false;
  std::string error;
  if (engine::FileIO::WriteAtomic(Folder() / name, text, &error)) return true;
  engine::Log::Error("NetSaveLink: cannot write " + name + ": " + error);
  return false;
}

// Best effort: the error-code overload keeps a failed delete from throwing, and the result is not
// reported.
void PlainDelete(const std::string& name) {
  if (Folder().empty()) return;
  std::error_code ec;
  std::filesystem::remove(Folder() / name, ec);
}

void PlainKeepAside(const std::string& name) {
  if (Folder().empty()) return;
  std::string why;
  // An empty result means that no copy was kept, and `why` then holds the reason for the log.
  if (engine::FileIO::KeepAside(Folder() / name, &why).empty())
    engine::Log::Error("NetSaveLink: cannot keep " + name + " aside: " + why);
}

// Made on the first request and constant until the process ends; a reset does not change it.
const std::string& ProcessDeviceId() {
  static const std::string id = Zek::Util::Utils::GenerateUUID();
  return id;
}

// Assigns every member of Hooks, so callers need not test a hook before calling it. A hook added
// to the struct needs a default here too, or calling it throws.
NetSaveLink::Hooks MakeNetSaveLinkDefaults() {
  NetSaveLink::Hooks h;
  // The value is read when the hook runs, so a later change to defaultUserID is seen without
  // rebuilding the table.
  h.GetUserID = engine::StandIn("save/net/NetSaveLink.h:GetUserID", [] { return NetSaveLink::defaultUserID; });
  h.GetServerUserID =
      engine::StandIn("save/net/NetSaveLink.h:GetServerUserID", [] { return NetSaveLink::defaultServerUserID; });
  h.SetServerUserID = engine::StandIn("save/net/NetSaveLink.h:SetServerUserID",
                                      [](uint64_t id) { NetSaveLink::defaultServerUserID = id; });
  h.GetUUID = engine::StandIn("save/net/NetSaveLink.h:GetUUID", [] { return ProcessDeviceId(); });
  h.GetAppVersionCode =
      engine::StandIn("save/net/NetSaveLink.h:GetAppVersionCode", [] { return static_cast<uint16_t>(2); });
  h.GetTransID = engine::StandIn("save/net/NetSaveLink.h:GetTransID", [] { return ++TransCounter(); });
  h.SetEquips = engine::StandIn("save/net/NetSaveLink.h:SetEquips", [](const GameProtocol::CRespItemPacket&) {});
  h.AddProp = engine::StandIn("save/net/NetSaveLink.h:AddProp", [](const GameProtocol::CEquipmentItem&) {});
  h.CheckInvalidEquips = engine::StandIn("save/net/NetSaveLink.h:CheckInvalidEquips", [] {});
  h.ReadFile = engine::StandIn("save/net/NetSaveLink.h:ReadFile", PlainRead);
  h.WriteFile = engine::StandIn("save/net/NetSaveLink.h:WriteFile", PlainWrite);
  h.DeleteFile = engine::StandIn("save/net/NetSaveLink.h:DeleteFile", PlainDelete);
  h.KeepAside = engine::StandIn("save/net/NetSaveLink.h:KeepAside", PlainKeepAside);
  h.ShowTip =
      engine::StandIn("save/net/NetSaveLink.h:ShowTip", [](int id) { engine::Log::Info("Tip " + std::to_string(id)); });
  h.ShowMask = engine::StandIn("save/net/NetSaveLink.h:ShowMask", [](bool) {});
  // The save's own answers, no stand-ins: its network windows show the busy
  // indicator, and the game's debug log takes the sender's lines.
  h.ShowNetDoing = NetWindows::ShowNetDoing;
  h.SendEventHttp = engine::StandIn("save/net/NetSaveLink.h:SendEventHttp",
                                    [](const std::string& step) { engine::Log::Info("event_http " + step); });
  h.DebugLog = [](const std::string& line) { GameDebugger::Log(line); };
  return h;
}

// Hands Reset to the registry during static initialisation; the object is not used by name
// afterwards.
const engine::ResetRegistry::Entry kNetSaveLinkReset("NetSaveLink", &NetSaveLink::Reset);

}  // namespace

// Separate from Folder(): setting the download folder does not move the queue files, nor the other
// way round.
static std::filesystem::path& DataFolderPath() {
  static std::filesystem::path folder;
  return folder;
}

void NetSaveLink::SetDataFolder(std::filesystem::path folder) { DataFolderPath() = std::move(folder); }
const std::filesystem::path& NetSaveLink::DataFolder() { return DataFolderPath(); }

// Takes effect at the next file call; files already stored in the old folder are not moved.
void NetSaveLink::SetSaveFolder(std::filesystem::path folder) { Folder() = std::move(folder); }
const std::filesystem::path& NetSaveLink::SaveFolder() { return Folder(); }

NetSaveLink::Hooks& NetSaveLink::Get() {
  static Hooks hooks = MakeNetSaveLinkDefaults();
  return hooks;
}

// The table is assigned in place, so references from Get() stay valid and see the defaults. Both
// folders stay as they were set.
void NetSaveLink::Reset() {
  defaultUserID.clear();
  defaultServerUserID = 0;
  TransCounter() = 0;
  NetWindows::Reset();
  Get() = MakeNetSaveLinkDefaults();
}

}  // namespace Zek::Net
