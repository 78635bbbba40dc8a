// The crash test's child: takes the data folder given as the first argument
// as the game does at its start (its lock held, the temporary files of
// interrupted writes swept), loads the save, then plays runs one after
// another: each run is started in the run snapshot, adds 1 to the gold
// again and again (handing the records to the writer after each change) and
// ends by clearing the snapshot. It prints "s <run>" when a run starts,
// "g <gold>" before each change with the value it is about to set, and
// "e <run>" once a run's clearing is on disk, so the parent knows every value
// a file may hold. Runs until it is killed.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveData.h"

namespace {

bool Say(const std::string& line) {
  const std::string text = line + "\n";
  return ::write(STDOUT_FILENO, text.data(), text.size()) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  engine::Log::SetConsole(false);
  const std::string folder = argv[1];
  const int lock = ::open((folder + "/.roomfall-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) return 4;
  engine::FileIO::SweepTemporaries(folder);
  SaveFiles::SetDataFolder(folder);
  LocalSave::SetWriterIdle(std::chrono::milliseconds(1));
  LocalSave::Install();
  LocalSave& save = LocalSave::Instance();
  LocalSave::UserInfo& user = save.Data().userInfo;
  save.userInfo = &user;
  // The snapshot's clock moves 11 s a step, so that each change is written
  // 0.1 s later instead of waiting out the 10 s window.
  double clock = 1000.0;
  save.services.wallClock = [&clock] { return clock; };
  save.BattleIn_CheckInit();
  for (int32_t run = 1;; ++run) {
    if (!Say("s " + std::to_string(run))) return 3;
    save.BattleIn_InGame(true);
    save.BattleIn_UpdateRoomID(run, false);
    save.BattleIn_UpdateTmxID("room", true);
    for (int step = 0; step < 20; ++step) {
      if (!Say("g " + std::to_string(user.Gold + 1))) return 3;
      save.Modify_Gold(1, false);
      clock += 11.0;
      save.PumpSnapshot();
      save.CaptureDirty();
    }
    save.BattleIn_DeInit();
    clock += 11.0;
    save.PumpSnapshot();
    if (!save.FlushNow()) return 5;
    if (!Say("e " + std::to_string(run))) return 3;
  }
}
