// How a chapter run's end and the game's end reach the save, through the
// real executable: a run played to its end leaves no run to resume and its
// gold in the save; a game ended mid-run (its frame count spent, a stop
// signal, its window closed) leaves the run at the room it had reached, and
// the next start resumes it there; a start removes the temporary files of
// writes a kill interrupted.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

std::string LastOutputLine(const std::string& text) {
  std::istringstream in(text);
  std::string last;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) last = line;
  return last;
}

nlohmann::json RecordOf(const std::string& output) {
  return nlohmann::json::parse(LastOutputLine(output), nullptr, false);
}

class RunEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = fs::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
               ("run_end_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }

  // Runs the game with `args` on the folder; answers its standard output.
  std::string Run(const std::string& args) const {
    const std::string command = std::string(ROOMFALL_EXE) + " --headless --content " + ROOMFALL_RUNTIME_CONTENT_DIR +
                                " --data-dir " + dataDir_.string() + " " + args + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), n);
    pclose(pipe);
    return output;
  }

  // The record a save file holds (an empty object when it holds none).
  nlohmann::json Read(const std::string& name) const {
    const SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(dataDir_ / "Save" / name);
    return result.outcome == SaveFiles::ReadOutcome::Record ? result.record : nlohmann::json::object();
  }
  int64_t Gold() const { return Read("localsave.txt")["userInfo"].value("Gold", int64_t{-1}); }
  nlohmann::json Snapshot() const { return Read("0-battle.txt"); }

  struct Stopped {
    int status = -1;
    std::string output;
  };
  // Plays the chapter by the auto-pilot with `more` arguments (a window
  // unless "--headless" is among them) and calls `stop` with the game's
  // process once the third room is reached: the loading screen's advert
  // shows at each room's start. Answers how the game ended and all it wrote.
  Stopped StopAtThirdRoom(const std::vector<std::string>& more, const std::function<void(pid_t)>& stop) const {
    Stopped result;
    int out[2];
    if (::pipe(out) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::close(out[0]);
      // The X client libraries keep allocations until exit: no leak check.
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::string exe = ROOMFALL_EXE;
      std::vector<std::string> args = {
          exe,          "--autopilot",    "--seed", "1", "--verbose", "--content", ROOMFALL_RUNTIME_CONTENT_DIR,
          "--data-dir", dataDir_.string()};
      args.insert(args.end(), more.begin(), more.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(exe.c_str(), argv.data());
      _exit(127);
    }
    ::close(out[1]);
    char buffer[4096];
    bool stopped = false;
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0;) {
      result.output.append(buffer, static_cast<size_t>(n));
      int rooms = 0;
      for (size_t at = result.output.find("banner advert shown"); at != std::string::npos;
           at = result.output.find("banner advert shown", at + 1))
        ++rooms;
      if (!stopped && rooms >= 3) {
        stop(pid);
        stopped = true;
      }
    }
    ::close(out[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
  }

  // The game ended mid-run with `record`: its snapshot holds the run at the
  // room it had reached, and the next start goes on in that room and plays
  // the run to its end.
  void ExpectResumedAtItsLastRoom(const nlohmann::json& record) const {
    ASSERT_TRUE(record.is_object());
    ASSERT_EQ(record.value("result", ""), "timeout") << record.dump();
    const int32_t room = record["rooms_cleared"].get<int32_t>() + 1;
    ASSERT_GT(room, 1);
    const nlohmann::json snapshot = Snapshot();
    EXPECT_EQ(snapshot.value("bHaveBattle", false), true) << snapshot.dump();
    EXPECT_EQ(snapshot.value("RoomID", 0), room) << snapshot.dump();
    // The quit wrote the run's play time: one count per whole second played.
    const int played = StoredPlayTime();
    EXPECT_GE(played, 1);
    EXPECT_LE(played, record["simulated_seconds"].get<double>() + 1) << record.dump();

    // The resumed run goes on from there to its end: the chapter cleared, or
    // the hero fallen in one of its later rooms (the boss rooms draw their
    // boss anew).
    const nlohmann::json resumed = RecordOf(Run("--autopilot --seed 1"));
    ASSERT_TRUE(resumed.is_object());
    const std::string end = resumed.value("result", "");
    EXPECT_TRUE(end == "cleared" || end == "dead") << resumed.dump();
    EXPECT_GE(resumed.value("rooms_cleared", 0), room - 1) << resumed.dump();
    EXPECT_EQ(Snapshot().value("bHaveBattle", true), false);
    // A resumed run goes on counting from where it was stopped.
    EXPECT_GT(StoredPlayTime(), played);
  }

  // The play-time counter in the preferences the game left; -1 when absent.
  int StoredPlayTime() const {
    engine::PlayerPrefs::SetFile(dataDir_ / "prefs.json");
    const int value = PlayerPrefsEncrypt::GetInt("PlayerPrefsMgr_gametime", -1);
    engine::PlayerPrefs::SetFile({});
    return value;
  }

  fs::path dataDir_;
};

// The auto-pilot plays the chapter to its end and the game ends at once:
// the cleared run is no run to resume, and the gold it gathered is the
// player's. The next start begins a new run: the chapter the first opened.
TEST_F(RunEnd, AFinishedRunNeverResumesAndItsGoldIsSaved) {
  Run("--frames 30");
  const int64_t before = Gold();
  ASSERT_GE(before, 0);
  const nlohmann::json record = RecordOf(Run("--autopilot --seed 2"));
  ASSERT_TRUE(record.is_object());
  ASSERT_EQ(record.value("result", ""), "cleared") << record.dump();
  EXPECT_EQ(Gold(), before + record["gold"].get<int64_t>());
  const nlohmann::json snapshot = Snapshot();
  EXPECT_EQ(snapshot.value("bHaveBattle", true), false) << snapshot.dump();
  EXPECT_EQ(snapshot.value("TmxID", std::string("?")), "");

  // A second game on the folder: a new run of chapter 2, the survivor arena
  // the first one opened, and the gold of both runs is kept.
  const nlohmann::json again = RecordOf(Run("--autopilot --seed 1"));
  ASSERT_TRUE(again.is_object());
  EXPECT_TRUE(again.contains("waves_cleared")) << again.dump();
  EXPECT_NE(again.value("result", ""), "timeout") << again.dump();
  EXPECT_EQ(Gold(), before + record["gold"].get<int64_t>() + again["gold"].get<int64_t>());
  EXPECT_EQ(Snapshot().value("bHaveBattle", true), false);
}

// Ended mid-run by its frame count or by a stop signal, the game keeps the
// run at the room it had reached; the next start resumes it there and plays
// it to its end.
TEST_F(RunEnd, AGameEndedMidRunResumesAtItsLastRoom) {
  struct Case {
    const char* name;
    bool signal;
  };
  for (const Case& c : {Case{"frame count", false}, Case{"stop signal", true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    nlohmann::json record;
    if (!c.signal) {
      record = RecordOf(Run("--autopilot --seed 1 --frames 3000"));
    } else {
      const Stopped stopped = StopAtThirdRoom({"--headless"}, [](pid_t pid) { ::kill(pid, SIGTERM); });
      ASSERT_TRUE(WIFEXITED(stopped.status)) << stopped.output;
      EXPECT_EQ(WEXITSTATUS(stopped.status), 0) << stopped.output;
      record = RecordOf(stopped.output);
    }
    ExpectResumedAtItsLastRoom(record);
  }
}

// A windowed game whose window is closed mid-run (the desktop's close button,
// here the same request sent by an X client) keeps the run as a stop signal
// does, and the next start resumes it at its room.
TEST_F(RunEnd, AWindowClosedMidRunResumesAtItsLastRoom) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
#ifndef ROOMFALL_CLOSE_WINDOW_EXE
  GTEST_SKIP() << "built without libX11: no way to close the window";
#else
  std::string closeOutput;
  int closeStatus = -1;
  const Stopped stopped = StopAtThirdRoom({"--fixed-step"}, [&](pid_t pid) {
    const std::string command = std::string(ROOMFALL_CLOSE_WINDOW_EXE) + " " + std::to_string(pid) + " Roomfall 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return;
    std::array<char, 1024> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) closeOutput.append(buffer.data(), n);
    closeStatus = pclose(pipe);
  });
  ASSERT_EQ(closeStatus, 0) << closeOutput;
  ASSERT_TRUE(WIFEXITED(stopped.status)) << stopped.output;
  EXPECT_EQ(WEXITSTATUS(stopped.status), 0) << stopped.output;
  ExpectResumedAtItsLastRoom(RecordOf(stopped.output));
#endif
}

// A kill in the middle of a write leaves its temporary file; the next start
// holds the folder and removes such files, and nothing else.
TEST_F(RunEnd, AStartRemovesTheTemporaryFilesOfInterruptedWrites) {
  Run("--frames 30");
  const std::vector<fs::path> stale = {dataDir_ / "Save" / "localsave.txt.tmp.4242.1",
                                       dataDir_ / "Save" / "0-battle.txt.tmp.77.12", dataDir_ / "prefs.json.tmp.9.3"};
  const std::vector<fs::path> kept = {dataDir_ / "Save" / "notes.tmp", dataDir_ / "Save" / "a.tmp.x.1",
                                      dataDir_ / "Save" / "localsave.txt.bad"};
  for (const auto& file : stale) std::ofstream(file) << "half";
  for (const auto& file : kept) std::ofstream(file) << "mine";
  Run("--frames 30");
  for (const auto& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
  for (const auto& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
