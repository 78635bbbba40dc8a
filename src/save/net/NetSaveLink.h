// The network layer's narrow link to the local save, the device, the screens
// and the platform services: the ids that go into every request head, the
// next transaction id, the steps that apply an accepted reply to the save,
// the queue file store, and the sender's failure tip, input mask, busy
// indicator, analytics steps and debug log. Each is a replaceable function
// so that the local save, the window framework and the platform plug
// themselves in; until then the defaults keep plain values in memory, store
// queue files as they stand in the save folder, show the busy indicator
// through the network windows and write the rest as engine log lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace GameProtocol {
class CRespItemPacket;
class CEquipmentItem;
}  // namespace GameProtocol

namespace Zek::Net {

enum class NetDoingType : int32_t { netdoing_http = 1, netdoing_purchase = 10 };

class NetSaveLink {
 public:
  struct Hooks {
    // The player's user id: the temporary one while set, else the user id.
    std::function<std::string()> GetUserID;
    // The server user id of the local save; 0 before the server assigned one.
    std::function<uint64_t()> GetServerUserID;
    // Keeps the server user id the game server gave the player.
    std::function<void(uint64_t)> SetServerUserID;
    // The device's unique identifier.
    std::function<std::string()> GetUUID;
    // The app version code.
    std::function<uint16_t()> GetAppVersionCode;
    // The next transaction id of the save's extras.
    std::function<uint32_t()> GetTransID;
    // Appends the items of an accepted item reply to the equipment bag.
    std::function<void(const GameProtocol::CRespItemPacket&)> SetEquips;
    // Adds one granted record to the equipment bag at once.
    std::function<void(const GameProtocol::CEquipmentItem&)> AddProp;
    // Asks the equipment bag to check its items (the queue just emptied).
    std::function<void()> CheckInvalidEquips;

    // Queue file store by file name inside the save folder: the text ("" when
    // missing or unreadable), a replacing write, a delete.
    std::function<std::string(const std::string&)> ReadFile;
    std::function<bool(const std::string&, const std::string&)> WriteFile;
    std::function<void(const std::string&)> DeleteFile;
    // Renames a damaged queue file aside (never over an older copy).
    std::function<void(const std::string&)> KeepAside;

    // ---- The screens and the services ----
    // A tip by text id (3001: the network failure tip).
    std::function<void(int)> ShowTip;
    std::function<void(bool)> ShowMask;
    // Counted: every show is matched by one hide.
    std::function<void(bool, NetDoingType)> ShowNetDoing;
    // An analytics step of the network flow.
    std::function<void(const std::string&)> SendEventHttp;
    // A debug line of the game's own log.
    std::function<void(const std::string&)> DebugLog;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();

  // The folder the default file store uses; empty: files are not stored.
  static void SetSaveFolder(std::filesystem::path folder);
  static const std::filesystem::path& SaveFolder();
  // The folder downloads are confined to; empty: downloads are refused.
  static void SetDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& DataFolder();

  // Back to the defaults: user id "", server user id 0, a per-process random
  // device id, version 2, transaction ids counting from 1, no-op applies,
  // the plain file store and closed network windows.
  static void Reset();

  // The in-memory values behind the defaults, for the stand-ins and tests.
  static inline std::string defaultUserID;
  static inline uint64_t defaultServerUserID = 0;
};

}  // namespace Zek::Net
