// Plays the start of an eLevel run into a snapshot under --data-dir/Save
// (server user 42, room 7, HP 321, hero level 4), through the save files'
// encrypted codec as the game writes it, and exits 0 once the throttled
// write has landed; 1 on a bad command line or a failed write.
#include <cstring>
#include <string>

#include "framework/files/FileUtils.h"
#include "save/LocalSaveParts.h"
#include "save/SaveFiles.h"
#include "save/snapshot/BattleInBase.h"

int main(int argc, char** argv) {
  std::string dataDir;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--data-dir=", 11) == 0) dataDir = argv[i] + 11;
  if (dataDir.empty()) return 1;

  double clock = 1000.0;
  LocalSaveParts parts;
  parts.services.serverUserId = [] { return uint64_t{42}; };
  parts.services.wallClock = [&clock] { return clock; };
  FileUtils::SetDataFolder(dataDir);
  parts.readSnapshotFile = [](const std::string& name) {
    SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(SaveFiles::FullPath(name));
    return result.outcome == SaveFiles::ReadOutcome::Record ? result.record.dump() : std::string();
  };
  parts.writeSnapshotFile = [](const std::string& name, const std::string& text) {
    std::string error;
    return SaveFiles::CreateWriteXML(SaveFiles::FullPath(name), text, &error);
  };
  parts.BattleIn_CheckInit();
  parts.BattleIn_InGame(true);
  parts.BattleIn_UpdateRoomID(7, false);
  parts.BattleIn_UpdateTmxID("room7", false);
  parts.BattleIn_UpdateLevel(4, false);
  parts.BattleIn_UpdateHP(321);
  // Step the clock as frames would until the write at the window's end.
  const int before = parts.mBattleIn->WriteCount();
  for (int frame = 0; frame < 60 * 12 && parts.mBattleIn->WriteCount() == before; ++frame) {
    clock += 1.0 / 60.0;
    parts.PumpSnapshot();
  }
  return parts.mBattleIn->WriteCount() > before ? 0 : 1;
}
