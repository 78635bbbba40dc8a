// The crash test's child: loads the save from the data folder given as the
// first argument, then adds 1 to the gold again and again, handing the record
// to the writer after each change. Before each change it prints the value it
// is about to set, so the parent knows every value a file may hold. Runs
// until it is killed.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveData.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  engine::Log::SetConsole(false);
  SaveFiles::SetDataFolder(argv[1]);
  LocalSave::SetWriterIdle(std::chrono::milliseconds(1));
  LocalSave& save = LocalSave::Instance();
  LocalSave::UserInfo& user = save.Data().userInfo;
  save.userInfo = &user;
  for (;;) {
    const std::string line = std::to_string(user.Gold + 1) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 3;
    save.Modify_Gold(1, false);
    save.CaptureDirty();
  }
}
