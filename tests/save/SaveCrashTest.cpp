// Kills a child that changes the gold while the writer writes, at random
// moments, many times over. After every kill the main file must read back
// whole, and its gold must be one of the values the child set.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "SaveTestSupport.h"
#include "save/SaveFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class SaveCrashTest : public savetest::SaveTest {};

// Runs the child until it is killed; answers the highest value it reported.
int64_t RunAndKill(const fs::path& dataDir, std::chrono::microseconds lifetime) {
  int out[2];
  if (::pipe(out) != 0) return -1;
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
    return -1;
  }
  // Wait until the child has started changing the gold, then for the
  // random lifetime, draining its reports meanwhile.
  std::string reported;
  char buffer[4096];
  bool started = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    const ssize_t n = ::read(out[0], buffer, sizeof(buffer));
    if (n <= 0) break;
    reported.append(buffer, static_cast<size_t>(n));
    if (!started) {
      started = true;
      deadline = std::chrono::steady_clock::now() + lifetime;
    }
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Whatever was still in the pipe was reported before the kill.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0;) reported.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int64_t highest = -1;
  size_t end = reported.rfind('\n');
  if (end != std::string::npos) {
    size_t begin = reported.rfind('\n', end - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    highest = std::stoll(reported.substr(begin, end - begin));
  }
  // A line cut by the kill is also a value the child may have set.
  if (end + 1 < reported.size()) highest = std::max<int64_t>(highest, std::stoll(reported.substr(end + 1)));
  return highest;
}

TEST_F(SaveCrashTest, KilledWriterAlwaysLeavesAWholeSave) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> lifetimeMicros(0, 20000);
  const fs::path mainFile = dataDir_ / "Save" / "localsave.txt";
  int64_t lastGold = 0;
  int withFile = 0;
  for (int kill = 0; kill < 200; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int64_t highest = RunAndKill(dataDir_, std::chrono::microseconds(lifetimeMicros(random)));
    ASSERT_GE(highest, 0) << "the child did not run";
    const SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(mainFile);
    ASSERT_NE(result.outcome, SaveFiles::ReadOutcome::KeptAside) << "the save was damaged";
    if (result.outcome == SaveFiles::ReadOutcome::Missing) {
      ASSERT_EQ(lastGold, 0) << "a written save disappeared";
      continue;
    }
    ++withFile;
    const int64_t gold = result.record["userInfo"]["Gold"].get<int64_t>();
    // Values only grow, and the file holds one the child set.
    ASSERT_GE(gold, lastGold);
    ASSERT_LE(gold, highest);
    lastGold = gold;
  }
  EXPECT_GT(withFile, 0);
  EXPECT_GT(lastGold, 0);
}

}  // namespace
