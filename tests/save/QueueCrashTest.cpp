// Kills a child that makes and sends caching requests, at random moments,
// 100 times over, while the local game server fails one request in three.
// Every request the child made must afterwards be either answered by the
// server or still in the queue file: none is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "ProtocolTestServer.h"
#include "framework/files/FileUtils.h"
#include "platform/core/Log.h"
#include "save/SaveFiles.h"
#include "save/net/NetCaches.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/CustomBinaryReader.h"
#include "save/protocol/IProtocol.h"
#include "save/protocol/ProtocolRequests.h"

extern char** environ;

namespace Zek::Net::test {
namespace {

namespace fs = std::filesystem;
using namespace GameProtocol;

uint32_t TransOf(const std::string& packet) {
  const std::vector<uint8_t> bytes(packet.begin(), packet.end());
  if (bytes.size() < 5) return 0;
  CustomBinaryReader reader(std::span<const uint8_t>(bytes).subspan(5));
  CReqItemPacket sent;
  sent.ReadFromStream(reader);
  return sent.m_nTransID;
}

std::string CommonOk() {
  const auto bytes = FramePacket(6, [](CustomBinaryWriter& w) {
    w.WriteUInt16(0);
    w.Write("");
  });
  return std::string(bytes.begin(), bytes.end());
}

// Runs the child until `lifetime` after its first report, then kills it;
// adds every transaction id it reported to `made`.
bool RunAndKill(const std::vector<std::string>& arguments, std::chrono::microseconds lifetime,
                std::set<uint32_t>& made) {
  int out[2];
  if (::pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> copy = arguments;
  std::vector<char*> args;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return false;
  }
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
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0;) reported.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  // Only whole lines: an id is printed once its send has started.
  std::size_t begin = 0;
  for (std::size_t end; (end = reported.find('\n', begin)) != std::string::npos; begin = end + 1) {
    made.insert(static_cast<uint32_t>(std::stoul(reported.substr(begin, end - begin))));
  }
  return started;
}

TEST(QueueCrashTest, NoRequestIsLostWhenTheGameIsKilled) {
  const fs::path dataDir = fs::temp_directory_path() / ("roomfall-queue-crash-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  ProtocolTestServer server;
  std::mutex mutex;
  std::set<uint32_t> answered;
  int hits = 0;
  server.SetHandler([&](const ProtocolTestServer::Seen& seen) {
    std::lock_guard<std::mutex> lock(mutex);
    // One in three fails as a server error, so entries go back to the queue.
    if (++hits % 3 == 0) return ProtocolTestServer::Reply{500, "", {}, false};
    answered.insert(TransOf(seen.body));
    return ProtocolTestServer::Reply{200, CommonOk(), {}, false};
  });

  std::mt19937 random(22);
  std::uniform_int_distribution<int> lifetime(0, 80000);
  std::set<uint32_t> made;
  int runs = 0;
  for (int kill = 0; kill < 100; ++kill) {
    const std::vector<std::string> args = {QUEUE_CRASH_CHILD, dataDir.string(), server.Url("/game"),
                                           server.certificateFile().string(), std::to_string(1 + kill * 1000)};
    runs += RunAndKill(args, std::chrono::microseconds(lifetime(random)), made) ? 1 : 0;
  }
  EXPECT_EQ(runs, 100);
  ASSERT_GT(made.size(), 100u);

  // What is still queued, read as the next start would.
  engine::Log::SetConsole(false);
  SaveFiles::SetDataFolder(dataDir);
  const std::string text = SaveFiles::GetXmlFileString(NetCaches::GetFileName(42));
  NetSaveLink::Get().GetUUID = [] { return std::string("device-1"); };
  bool damaged = false;
  std::set<uint32_t> queued;
  for (const auto& entry : NetCaches::ParseEntries(text, "u1", false, &damaged)) {
    queued.insert(std::static_pointer_cast<CReqItemPacket>(entry->data)->m_nTransID);
  }
  EXPECT_FALSE(damaged);
  engine::Log::SetConsole(true);
  NetSaveLink::Reset();

  std::lock_guard<std::mutex> lock(mutex);
  std::vector<uint32_t> lost;
  for (uint32_t trans : made) {
    if (answered.count(trans) == 0 && queued.count(trans) == 0) lost.push_back(trans);
  }
  EXPECT_TRUE(lost.empty()) << lost.size() << " of " << made.size() << " requests lost, first " << lost.front();
  for (const auto& file : fs::directory_iterator(dataDir / "Save")) {
    EXPECT_EQ(file.path().string().find(".bad"), std::string::npos) << file.path();
  }
  std::printf("%zu requests made over 100 kills, %zu answered, %zu still queued, %zu lost\n", made.size(),
              answered.size(), queued.size(), lost.size());
  std::error_code ec;
  fs::remove_all(dataDir, ec);
}

}  // namespace
}  // namespace Zek::Net::test
