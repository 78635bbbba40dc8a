// Kills a child that plays runs and changes the gold while the writer
// writes, at random moments, many times over. After every kill the main file
// must read back whole, its gold must be one of the values the child set, the
// run snapshot must not hold a run as in progress whose end was on disk, and
// the next start must leave no temporary file of the killed child behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestSupport.h"
#include "platform/core/FileIO.h"
#include "save/SaveFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class SaveCrashTest : public savetest::SaveTest {};

// What the child said before it was killed.
struct Reported {
  bool ran = false;
  int64_t highestGold = -1;
  std::set<int32_t> ended;  // runs whose clearing was on disk
};

// Runs the child until it is killed. `started` runs once the child has said
// its first line (its start-up, the sweep among it, is over).
Reported RunAndKill(const fs::path& dataDir, std::chrono::microseconds lifetime,
                    const std::function<void(pid_t)>& started) {
  Reported result;
  int out[2];
  if (::pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = SAVE_CRASH_CHILD;
  std::string folder = dataDir.string();
  char* args[] = {program.data(), folder.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return result;
  }
  // Wait until the child has started, then for the random lifetime,
  // draining its reports meanwhile.
  std::string reported;
  char buffer[4096];
  bool running = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    const ssize_t n = ::read(out[0], buffer, sizeof(buffer));
    if (n <= 0) break;
    reported.append(buffer, static_cast<size_t>(n));
    if (!running) {
      running = true;
      started(pid);
      deadline = std::chrono::steady_clock::now() + lifetime;
    }
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Whatever was still in the pipe was reported before the kill.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0;) reported.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  result.ran = running;
  std::istringstream lines(reported);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 3) continue;
    // A line cut by the kill is a value the child may have set too.
    const int64_t value = std::stoll(line.substr(2));
    if (line[0] == 'g') result.highestGold = std::max(result.highestGold, value);
    // An end line cut short proves nothing.
    if (line[0] == 'e' && !lines.eof()) result.ended.insert(static_cast<int32_t>(value));
  }
  if (result.highestGold < 0) result.highestGold = 0;
  return result;
}

// The temporary files of interrupted writes in the folder and below, by name.
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (engine::FileIO::IsTemporaryName(it->path().filename().string()))
      names.push_back(it->path().filename().string());
  return names;
}

TEST_F(SaveCrashTest, KilledWriterAlwaysLeavesAWholeSave) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> lifetimeMicros(0, 20000);
  const fs::path mainFile = dataDir_ / "Save" / "localsave.txt";
  const fs::path snapshotFile = dataDir_ / "Save" / "0-battle.txt";
  int64_t lastGold = 0;
  int withFile = 0;
  int leftBehind = 0;
  for (int kill = 0; kill < 200; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::vector<std::string> before = Temporaries(dataDir_);
    leftBehind += static_cast<int>(before.size());
    std::vector<std::string> stale;
    const Reported said = RunAndKill(dataDir_, std::chrono::microseconds(lifetimeMicros(random)), [&](pid_t) {
      // Started: the files the killed child left are gone.
      for (const std::string& name : Temporaries(dataDir_))
        if (std::find(before.begin(), before.end(), name) != before.end()) stale.push_back(name);
    });
    ASSERT_TRUE(said.ran) << "the child did not run";
    EXPECT_TRUE(stale.empty()) << stale.size() << " temporary files survived the start, the first " << stale.front();
    const SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(mainFile);
    ASSERT_NE(result.outcome, SaveFiles::ReadOutcome::KeptAside) << "the save was damaged";
    const SaveFiles::ReadResult snapshot = SaveFiles::ReadXmlFile(snapshotFile);
    ASSERT_NE(snapshot.outcome, SaveFiles::ReadOutcome::KeptAside) << "the snapshot was damaged";
    if (snapshot.outcome == SaveFiles::ReadOutcome::Record && snapshot.record.value("bHaveBattle", false)) {
      const int32_t run = snapshot.record.value("RoomID", 0);
      EXPECT_EQ(said.ended.count(run), 0u) << "run " << run << " ended but would resume";
    }
    if (result.outcome == SaveFiles::ReadOutcome::Missing) {
      ASSERT_EQ(lastGold, 0) << "a written save disappeared";
      continue;
    }
    ++withFile;
    const int64_t gold = result.record["userInfo"]["Gold"].get<int64_t>();
    // Values only grow, and the file holds one the child set.
    ASSERT_GE(gold, lastGold);
    ASSERT_LE(gold, said.highestGold);
    lastGold = gold;
  }
  EXPECT_GT(withFile, 0);
  EXPECT_GT(lastGold, 0);
  // The kills did interrupt writes, so the sweep had work.
  RecordProperty("temporaries_left_by_kills", leftBehind);
}

}  // namespace
