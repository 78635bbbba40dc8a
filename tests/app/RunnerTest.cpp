// Runs the real `roomfall` executable as a user would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

RunResult RunCaptured(const std::string& command) {
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// `wrapper` goes before the executable (environment settings, xvfb-run).
RunResult RunRoomfall(const std::string& args, const std::string& wrapper = "") {
  return RunCaptured(wrapper + std::string(ROOMFALL_EXE) + " " + args + " 2>&1");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the executable in the background, both its outputs into `output`,
// with `env` (pairs of name and value) added to its environment.
pid_t SpawnRoomfall(const std::vector<std::string>& args, const std::filesystem::path& output,
                    const std::vector<std::pair<std::string, std::string>>& env = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) _exit(127);
  dup2(fd, 1);
  dup2(fd, 2);
  std::vector<char*> argv;
  std::string exe = ROOMFALL_EXE;
  argv.push_back(exe.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(exe.c_str(), argv.data());
  _exit(127);
}

std::string RunnerTestLastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  auto pos = trimmed.rfind('\n');
  return pos == std::string::npos ? trimmed : trimmed.substr(pos + 1);
}

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps suites of other build folders, run at the same
    // time, out of this folder.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("roomfall-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  std::string Common() const {
    return "--content " + std::string(ROOMFALL_RUNTIME_CONTENT_DIR) + " --data-dir " + dataDir_.string();
  }
  std::filesystem::path dataDir_;
};

TEST_F(Runner, HeadlessRunReportsFramesAndSimulatedSeconds) {
  RunResult r = RunRoomfall("--headless --frames 600 " + Common());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(RunnerTestLastLine(r.output), "600 frames, 10.0 s simulated") << r.output;
  EXPECT_TRUE(std::filesystem::is_directory(dataDir_));
  // A first start meets no fault: the error file stays unwritten.
  EXPECT_FALSE(std::filesystem::exists(dataDir_ / "ErrorLog.txt"));
}

// --test-screen sets the test screen's preference, which later runs keep
// until --test-screen none clears it.
TEST_F(Runner, TheTestScreenFlagSetsThePreferenceUntilNoneClearsIt) {
  struct Step {
    const char* flag;
    bool shown;
  };
  for (const Step& step :
       {Step{"--test-screen Pause", true}, Step{"", true}, Step{"--test-screen=none", false}, Step{"", false}}) {
    RunResult r = RunRoomfall("--headless --verbose --frames 400 " + std::string(step.flag) + " " + Common());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[info] TestScreen: Pause") != std::string::npos, step.shown) << step.flag << r.output;
  }
}

TEST_F(Runner, BadOptionsExitWithCodeTwoAndOneLine) {
  for (const std::string& args :
       {std::string("--no-such-flag"), std::string("--content /nonexistent/dir --headless"),
        std::string("--headless --screenshot shot.png"), std::string("--headless --data-dir ''"),
        std::string("--headless --test-screen Home"), std::string("--headless --keys 0:F4+"),
        std::string("--headless --chapter 0"), std::string("--headless --chapter 2 --mode wave")}) {
    RunResult r = RunRoomfall(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
  }
}

// --chapter N plays each chapter of the content headless to its end, the
// rooms' event windows (the shrine's figures) answered by the pilot; a
// chapter the content does not hold is named in one line and exits 1.
TEST_F(Runner, EachChapterPlaysHeadlessToItsEndAndAMissingOneIsNamed) {
  struct Chapter {
    int number;
    int minRooms;  // rooms the seeded run passes at least
  };
  // 1 the first halls, 2 the survivor arena, 3 the shrine's twelve rooms of
  // figures and plain rooms before its boss, 4 the wave halls, 5 the sunken
  // vaults.
  for (const Chapter c : {Chapter{1, 15}, Chapter{2, 1}, Chapter{3, 12}, Chapter{4, 1}, Chapter{5, 13}}) {
    SCOPED_TRACE(c.number);
    std::filesystem::remove_all(dataDir_);
    RunResult r = RunRoomfall("--headless --autopilot --seed 1 --chapter " + std::to_string(c.number) + " " + Common());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string record = RunnerTestLastLine(r.output);
    EXPECT_EQ(record.find("\"result\":\"timeout\""), std::string::npos) << record;
    const auto at = record.find("\"rooms_cleared\":");
    ASSERT_NE(at, std::string::npos) << record;
    EXPECT_GE(std::atoi(record.c_str() + at + 16), c.minRooms) << record;
  }
  RunResult missing = RunRoomfall("--headless --autopilot --seed 1 --chapter 77 " + Common());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("roomfall: chapter 77 is no chapter of the content\n"), std::string::npos)
      << missing.output;
  // A refused run has no run record to report.
  EXPECT_EQ(missing.output.find("\"result\":"), std::string::npos) << missing.output;
}

// --acted-ids names, by kind, each content id the run loaded and marks
// those that acted, and every class of the game's registries, marking those
// the run made; a file that cannot be written stops the run before it
// starts, in one line.
TEST_F(Runner, ActedIdsNameWhatTheRunLoadedWhatActedAndWhichClassesItMade) {
  const std::filesystem::path file = dataDir_.parent_path() / (dataDir_.filename().string() + "-acted.txt");
  RunResult r = RunRoomfall("--headless --autopilot --seed 1 --acted-ids " + file.string() + " " + Common());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::ifstream in(file);
  std::set<std::string> kindsActed;
  std::map<std::string, std::pair<int, int>> classes;  // registry -> registered, made
  std::string kind, state, line;
  int32_t id = 0;
  int lines = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    if (line.rfind("class ", 0) == 0) {
      std::string word, registry, name;
      words >> word >> registry >> name >> state;
      EXPECT_TRUE(state == "made" || state == "registered") << line;
      ++classes[registry].first;
      if (state == "made") ++classes[registry].second;
      continue;
    }
    state.clear();
    words >> kind >> id >> state;
    EXPECT_EQ(state, "loaded") << line;
    std::string acted;
    if (words >> acted) {
      EXPECT_EQ(acted, "acted") << line;
      kindsActed.insert(kind);
    }
    ++lines;
  }
  std::filesystem::remove(file);
  // Over the chapter the soldiers step and fire, their bullets and the
  // hero's fly, and the skills of its level-ups take hold.
  for (const char* k : {"monster", "weapon", "bullet", "skill"}) EXPECT_EQ(kindsActed.count(k), 1u) << k;
  EXPECT_GT(lines, 4);
  // The chapter's soldiers, their moves and weapons, the hero's buffs, the
  // chapter's sequencer and windows are made; every registry lists at
  // least what the run made (one chapter run meets only part of most).
  for (const char* registry : {"ai", "ai_move", "weapon", "bullet", "buff", "skill_effect", "room_sequencer",
                               "mediator", "ui_controller", "component", "service_adapter"}) {
    ASSERT_EQ(classes.count(registry), 1u) << registry;
    EXPECT_GT(classes[registry].second, 0) << registry;
    EXPECT_GE(classes[registry].first, classes[registry].second) << registry;
  }
  EXPECT_GT(classes["weapon"].first, classes["weapon"].second) << "a chapter run fires only a few of the weapons";

  RunResult bad = RunRoomfall("--headless --frames 30 --acted-ids /nonexistent-folder/acted.txt " + Common());
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("roomfall: cannot write the acted ids to '/nonexistent-folder/acted.txt': No such file or "
                            "directory\n"),
            std::string::npos)
      << bad.output;
  EXPECT_EQ(bad.output.find("frames"), std::string::npos) << "nothing was played\n" << bad.output;
}

// The hub tour taps every button of the hub and of what they open, and ends
// on its own, back at the hub: the side buttons' windows, the shop's chest
// chooser and gold packs' confirmation, the hero page's item info and merge,
// the settings with the language and credits windows and the currency bar's
// key purchase are all seen; last it starts the run, pauses it, asks to go
// home and stays, then goes home through the pause window. A tap that
// starts a run before that, or a way home that does not bring the hub
// back, is a warning of the tour.
TEST_F(Runner, TheHubTourOpensTheWindowsOfTheHubAndEndsOnItsOwn) {
  RunResult r = RunRoomfall("--headless --start hub --hub-tour --seed 1 " + Common());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::size_t line = r.output.find("hub tour: ");
  ASSERT_NE(line, std::string::npos) << r.output;
  std::istringstream seen(r.output.substr(r.output.find("windows seen:", line) + 13));
  std::set<int> windows;
  for (int id = 0; seen >> id;) windows.insert(id);
  for (int id : {1, 3, 4, 6, 20, 22, 23, 24, 30, 37, 42, 44, 45, 50, 51, 54, 68})
    EXPECT_EQ(windows.count(id), 1u) << "window " << id << "\n" << r.output;
  EXPECT_EQ(r.output.find("[warning] hub tour"), std::string::npos) << r.output;
}

// Without --content the game runs on the content root the build assembled
// next to the executable, wherever it is started from; the console shows no
// info line unless --verbose asks for them.
TEST_F(Runner, DefaultContentRootIsTheAssembledOneAndTheConsoleIsQuiet) {
  const std::string run = "cd " + std::string(ROOMFALL_SOURCE_DIR) + " && ";
  RunResult quiet = RunRoomfall("--headless --frames 60 --data-dir " + dataDir_.string(), run);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_EQ(quiet.output, "60 frames, 1.0 s simulated\n");

  RunResult verbose = RunRoomfall("--headless --frames 60 --verbose --data-dir " + dataDir_.string(), run);
  EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
  EXPECT_NE(verbose.output.find("[info] [script] Main: ready\n"), std::string::npos) << verbose.output;
  EXPECT_EQ(verbose.output.find("load error"), std::string::npos) << verbose.output;
  EXPECT_EQ(verbose.output.find("[error]"), std::string::npos) << verbose.output;
}

// A data folder that cannot take files stops the start with one line naming
// why, before anything is written. As root a read-only mode bit does not
// stop a write, so the cases are ones that refuse root too.
TEST_F(Runner, UnusableDataFolderStopsTheStartWithOneLineNamingTheCause) {
  std::filesystem::create_directories(dataDir_);
  const std::filesystem::path file = dataDir_ / "a-file";
  std::ofstream(file) << "not a folder\n";
  struct Case {
    std::string dataDir;
    std::string line;
  };
  const Case cases[] = {
      {"/proc", "roomfall: data folder '/proc' cannot be written: it is on a kernel file system that holds no files"},
      {"/proc/sys/roomfall",
       "roomfall: data folder '/proc/sys/roomfall' cannot be created: it is on a kernel file system that holds no "
       "files"},
      {file.string(), "roomfall: data folder '" + file.string() + "' cannot be used: it is a file, not a folder"},
      {(file / "data").string(), "roomfall: data folder '" + (file / "data").string() + "' cannot be created: '" +
                                     file.string() + "' is a file, not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataDir);
    RunResult r = RunRoomfall("--headless --frames 60 --content " + std::string(ROOMFALL_RUNTIME_CONTENT_DIR) +
                              " --data-dir " + c.dataDir);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_EQ(r.output, c.line + "\n");
  }
}

// One game per data folder: a second one started on the folder in use says
// so in one line and exits 2; once the first has ended the folder is free.
TEST_F(Runner, ASecondGameOnTheSameDataFolderExitsTwo) {
  std::filesystem::create_directories(dataDir_);
  const std::filesystem::path output = dataDir_.string() + "-first.txt";
  const pid_t first = SpawnRoomfall({"--headless", "--frames", "100000000", "--content", ROOMFALL_RUNTIME_CONTENT_DIR,
                                     "--data-dir", dataDir_.string()},
                                    output);
  ASSERT_GT(first, 0);
  // Held once the lock file cannot be locked from here.
  bool held = false;
  for (int i = 0; i < 1000 && !held; ++i) {
    const int fd = ::open((dataDir_ / ".roomfall-lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(held);
  RunResult second = RunRoomfall("--headless --frames 60 " + Common());
  EXPECT_EQ(second.exitCode, 2) << second.output;
  EXPECT_EQ(second.output, "roomfall: data folder '" + dataDir_.string() + "' is in use by another running game\n");

  // A stop signal ends the run. Left to itself the game plays on far longer
  // than the bound, so its end is the signal's doing; the bound is generous
  // for a loaded machine and only keeps a game that ignores the signal from
  // hanging the test.
  ::kill(first, SIGTERM);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 3000 && !ended; ++i) {
    ended = ::waitpid(first, &status, WNOHANG) == first;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    ::kill(first, SIGKILL);
    ::waitpid(first, &status, 0);
  }
  ASSERT_TRUE(ended) << "the stop signal did not end the game within 30 s\n" << ReadAll(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(output);
  std::filesystem::remove(output);
  RunResult after = RunRoomfall("--headless --frames 60 " + Common());
  EXPECT_EQ(after.exitCode, 0) << after.output;
}

// The save folder stops taking files while the game runs (the disk refuses
// the equipment file, as a full disk refuses root too): the failure is
// reported once, the quit gives up quickly and joins the writer before exit
// (no crash, no sanitiser report), the last good save stays whole, and the
// next start in the mended folder writes again.
TEST_F(Runner, DataFolderThatStopsTakingSavesEndsTheRunCleanly) {
  RunResult first = RunRoomfall("--headless --frames 30 " + Common());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::filesystem::path save = dataDir_ / "Save";
  const std::string goodMain = ReadAll(save / "localsave.txt");
  ASSERT_FALSE(goodMain.empty());
  // The equipment file is written again on the next start; no file of its
  // name can be made.
  std::filesystem::remove(save / "localequip.txt");
  const std::string canonicalSave = std::filesystem::weakly_canonical(save).string();
  // Under AddressSanitizer the preloaded library comes before its runtime.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanOptions =
      std::string(asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";

  const std::filesystem::path output = dataDir_.string() + ".out";
  const pid_t pid = SpawnRoomfall({"--headless", "--frames", "100000000", "--content", ROOMFALL_RUNTIME_CONTENT_DIR,
                                   "--data-dir", dataDir_.string()},
                                  output,
                                  {{"LD_PRELOAD", ROOMFALL_REFUSE_CREATE_LIB},
                                   {"ROOMFALL_REFUSE_CREATE", canonicalSave + "/localequip.txt"},
                                   {"ASAN_OPTIONS", asanOptions}});
  ASSERT_GT(pid, 0);
  std::string text;
  for (int i = 0; i < 600 && text.find("write failed") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    text = ReadAll(output);
  }
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  text = ReadAll(output);
  std::filesystem::remove(output);
  ASSERT_TRUE(WIFEXITED(status)) << text;
  EXPECT_EQ(WEXITSTATUS(status), 1) << text;
  std::size_t failed = 0;
  for (const std::string& line : Lines(text)) failed += line.find("write failed") != std::string::npos;
  EXPECT_EQ(failed, 1u) << text;
  // The equipment file was removed, so no good copy of it is kept, and the
  // reports say so.
  EXPECT_NE(text.find("not saved at exit: " + (save / "localequip.txt").string() + " (it has no earlier copy)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("roomfall: the data folder '" + dataDir_.string() +
                      "' did not take the last changes; some of them have no earlier copy\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("last good save is kept"), std::string::npos) << text;
  EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << text;
  EXPECT_EQ(text.find("runtime error"), std::string::npos) << text;
  EXPECT_EQ(RunnerTestLastLine(text).find(" frames, "), RunnerTestLastLine(text).find(' ')) << text;
  EXPECT_EQ(ReadAll(save / "localsave.txt"), goodMain);

  RunResult mended = RunRoomfall("--headless --frames 30 " + Common());
  EXPECT_EQ(mended.exitCode, 0) << mended.output;
  EXPECT_EQ(mended.output, "30 frames, 0.5 s simulated\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(save / "localequip.txt"));
  // The mended run played on from that save and saved its own progress.
  EXPECT_FALSE(ReadAll(save / "localsave.txt").empty());
}

// Without a display the game says so in one line and runs headless; a video
// driver the user picked is used as it is.
TEST_F(Runner, NoDisplayGivesOneLineAndAHeadlessRun) {
  RunResult r = RunRoomfall("--frames 30 " + Common(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output,
            "[warning] roomfall: no display (DISPLAY and WAYLAND_DISPLAY are not set); running headless\n"
            "30 frames, 0.5 s simulated\n");

  RunResult chosen =
      RunRoomfall("--frames 30 " + Common(),
                  "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ");
  EXPECT_EQ(chosen.exitCode, 0) << chosen.output;
  EXPECT_EQ(chosen.output.find("no display"), std::string::npos) << chosen.output;
  EXPECT_EQ(chosen.output.find("ALSA lib"), std::string::npos) << chosen.output;
  EXPECT_EQ(RunnerTestLastLine(chosen.output).rfind("30 frames, ", 0), 0u) << chosen.output;
}

// A start with nothing to play headless would run for ever: `make play`'s
// command with no display, or --headless without the auto-pilot, a frame
// count or a key script, stops at once with one line and exit code 2,
// before it touches the data folder. A headless key script's run ends after
// its last step.
TEST_F(Runner, AHeadlessStartWithNothingToPlayStopsWithOneLine) {
  const std::string noDisplay =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME=" + dataDir_.string() + " ";
  const std::string playCommand = "--content " + std::string(ROOMFALL_RUNTIME_CONTENT_DIR);
  struct Case {
    std::string args;
    int exitCode;
    std::string output;
  };
  const Case cases[] = {
      {playCommand, 2,
       "roomfall: no display (DISPLAY and WAYLAND_DISPLAY are not set); for a window start it on a desktop (or "
       "under xvfb-run), or play it headless by adding --headless --autopilot\n"},
      {"--headless " + playCommand, 2,
       "roomfall: a headless run needs --autopilot, --hub-tour, --frames N or --keys STEPS to play\n"},
      {"--headless --demo hero " + playCommand, 2,
       "roomfall: a headless run needs --autopilot, --hub-tour, --frames N or --keys STEPS to play\n"},
      {"--headless --keys '30:D+ 40:D- 45:Click@10,10' " + Common(), 0, "47 frames, 0.8 s simulated\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    // A refusal comes at once: `timeout` ends a game that would not stop
    // (exit code 124).
    RunResult r = RunRoomfall(c.args, noDisplay + (c.exitCode == 2 ? "timeout 20 " : ""));
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_EQ(r.output, c.output);
    if (c.exitCode == 2) {
      EXPECT_TRUE(std::filesystem::is_empty(dataDir_)) << "the data folder was touched";
    }
  }
}

TEST_F(Runner, HelpPrintsTheUsageOfBothPrograms) {
  for (const std::string& exe : {std::string(ROOMFALL_EXE), std::string(ROOMFALL_TABLES_EXE)}) {
    SCOPED_TRACE(exe);
    RunResult r = RunCaptured(exe + " --help 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.rfind("usage: " + std::filesystem::path(exe).filename().string() + " ", 0), 0u) << r.output;
  }
  RunResult r = RunRoomfall("--help");
  EXPECT_NE(r.output.find("--verbose"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--demo"), std::string::npos) << r.output;
}

// The game starts through the start-up scripts; the log shows each step once
// and in order.
TEST_F(Runner, HeadlessGameStartsThroughTheScripts) {
  RunResult r = RunRoomfall("--headless --frames 120 --verbose " + Common());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(RunnerTestLastLine(r.output), "120 frames, 2.0 s simulated") << r.output;
  std::size_t at = 0;
  for (const char* step : {"[script] StartMain\n", "[script] StartMain: loading the main scene\n",
                           "[script] OnLevelWasLoaded(1)\n", "[script] Main\n", "[script] Main: ready\n"}) {
    std::size_t found = r.output.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << r.output;
    EXPECT_EQ(r.output.find(step, found + 1), std::string::npos) << "twice: " << step;
    at = found;
  }
}

// A broken script is reported with its traceback and the run goes on; only a
// failing "StartMain" fails a headless run.
TEST_F(Runner, BrokenScriptsAreReportedAndOnlyAFailingStartMainFailsTheRun) {
  struct Case {
    const char* what;
    const char* startScene;
    bool writeMain;
    int exitCode;
    const char* report;
  };
  const Case cases[] = {
      {"StartMain raises", "function StartMain() error('start broke') end", true, 1, "start broke"},
      {"no Main.lua", "function StartMain() Framework.LoadScene(1) end", false, 0, "no file 'Main.lua'"},
      {"StartMain never returns", "function StartMain() local i = 0 while true do i = i + 1 end end", true, 1,
       "budget of 200000000 instructions"},
      // A script can neither lift its budget nor run a command.
      {"StartMain lifts its budget and never returns",
       "function StartMain() pcall(debug.sethook) local i = 0 while true do i = i + 1 end end", true, 1,
       "budget of 200000000 instructions"},
      {"StartMain runs a command", "function StartMain() os.execute('true') end", true, 1,
       "os.execute is not available to scripts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::path content = dataDir_ / "content";
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content / "scripts" / "Tool");
    std::ofstream(content / "scripts" / "Tool" / "utils.lua") << "function luaFuncLoader() end\n";
    std::ofstream(content / "scripts" / "StartScene.lua") << c.startScene << "\n";
    if (c.writeMain) std::ofstream(content / "scripts" / "Main.lua") << "function Main() end\n";
    RunResult r = RunRoomfall("--headless --frames 30 --content " + content.string() + " --data-dir " +
                              (dataDir_ / "data").string());
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_EQ(RunnerTestLastLine(r.output), "30 frames, 0.5 s simulated") << r.output;
    EXPECT_NE(r.output.find(c.report), std::string::npos) << r.output;
    if (c.exitCode != 0) {
      EXPECT_NE(r.output.find("stack traceback"), std::string::npos) << r.output;
    }
  }
}

// Content that cannot make a room fails a headless run, on one line with the
// cause, instead of stepping to the frame cap through rooms that are not
// there; the folder of table sources is no content root at all.
TEST_F(Runner, ContentThatCannotMakeARoomFailsTheHeadlessRun) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    int exitCode;
    const char* line;
  };
  const auto eachFile = [](const fs::path& folder, const char* extension,
                           const std::function<void(const fs::path&)>& f) {
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file() && e.path().extension() == extension) f(e.path());
  };
  const Case cases[] = {
      {"every layout cut short",
       [&](const fs::path& c) {
         eachFile(c / "Game" / "Map", ".tmx", [](const fs::path& f) {
           const std::string text = ReadAll(f);
           std::ofstream(f, std::ios::trunc) << text.substr(0, 100);
         });
       },
       1, "roomfall: the content cannot make a room: no layout of room 0 can be read ("},
      // The first room's layout would stand in for every other: a chapter
      // that would be cleared without a fight.
      {"every layout but the first room's cut short",
       [&](const fs::path& c) {
         eachFile(c / "Game" / "Map", ".tmx", [](const fs::path& f) {
           if (f.filename() == "firstroom.tmx") return;
           const std::string text = ReadAll(f);
           std::ofstream(f, std::ios::trunc) << text.substr(0, 100);
         });
       },
       1, "roomfall: the content cannot make a room: the layout "},
      {"no Game/Map", [](const fs::path& c) { fs::remove_all(c / "Game" / "Map"); }, 1,
       "roomfall: the content cannot make a room: no layout of room 0 can be read ("},
      {"every table empty",
       [&](const fs::path& c) {
         eachFile(c / "Config" / "Binary" / "ExcelData", ".bytes",
                  [](const fs::path& f) { std::ofstream(f, std::ios::trunc).flush(); });
       },
       1, "roomfall: the content cannot make a room: stage 1 lists no rooms (its room count is 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path content = dataDir_ / "content";
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    fs::copy(ROOMFALL_RUNTIME_CONTENT_DIR, content, fs::copy_options::recursive);
    c.damage(content);
    RunResult r = RunRoomfall("--headless --autopilot --seed 3 --content " + content.string() + " --data-dir " +
                              (dataDir_ / "data").string());
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    int said = 0;
    for (const std::string& line : Lines(r.output)) said += line.rfind(c.line, 0) == 0;
    EXPECT_EQ(said, 1) << r.output;
    // It stops there, long before the auto-pilot's cap of 36000 frames.
    EXPECT_EQ(r.output.find("36000 frames"), std::string::npos) << r.output;
  }
  // The folder of table sources: said at once, as a bad option.
  RunResult r = RunRoomfall("--headless --autopilot --content " + std::string(ROOMFALL_SOURCE_DIR) +
                            "/content --data-dir " + (dataDir_ / "data").string());
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("holds the table sources (tables/) but no compiled tables"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
}

// Tables that fail to load are named, with their causes, in one line once
// start-up is over (the main scene is up), while the game goes on running.
TEST_F(Runner, TablesThatFailedToLoadAreNamedOnceAtTheEndOfStartUp) {
  const std::filesystem::path content = dataDir_ / "content";
  std::filesystem::create_directories(dataDir_);
  std::filesystem::copy(ROOMFALL_RUNTIME_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  const std::filesystem::path tables = content / "Config" / "Binary" / "ExcelData";
  std::ofstream(tables / "Config_config.bytes", std::ios::binary | std::ios::trunc) << std::string("\0\0\1", 3);
  std::ofstream(tables / "Language_lauguage.bytes", std::ios::binary | std::ios::trunc)
      << std::string("\xff\xff\xff\xfe", 4);
  // A zero-filled file reads as a count of 0: no table, and said so.
  std::ofstream(tables / "Achieve_Achieve.bytes", std::ios::binary | std::ios::trunc) << std::string(64, '\0');

  const std::filesystem::path output = dataDir_.string() + ".out";
  const pid_t pid = SpawnRoomfall({"--headless", "--frames", "100000000", "--verbose", "--content", content.string(),
                                   "--data-dir", (dataDir_ / "data").string()},
                                  output);
  ASSERT_GT(pid, 0);
  std::string text;
  for (int i = 0; i < 600 && text.find("failed to load") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    text = ReadAll(output);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // frames go on after the line
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  text = ReadAll(output);
  std::filesystem::remove(output);
  ASSERT_TRUE(WIFEXITED(status)) << text;
  std::vector<std::string> said;
  for (const std::string& line : Lines(text))
    if (line.find("failed to load") != std::string::npos) said.push_back(line);
  ASSERT_EQ(said.size(), 1u) << text;
  EXPECT_EQ(said[0],
            "[warning] roomfall: 3 tables failed to load: Config/Binary/ExcelData/Config_config (the file is 3 bytes, "
            "too short for its 4-byte row count); Config/Binary/ExcelData/Language_lauguage (negative row count -2); "
            "Config/Binary/ExcelData/Achieve_Achieve (the file is 64 zero bytes: it holds no table)")
      << text;
  // Said after the main script ran, though the console keeps warnings and info
  // lines in separate streams: the "Main: ready" line is in the output.
  EXPECT_NE(text.find("[script] Main: ready"), std::string::npos) << text;
}

// A script copy in the data folder's hot-update folder runs only when it is
// signed with the key the content ships ("hotupdate-public.pem"); otherwise it
// is refused and the shipped script runs.
TEST_F(Runner, HotUpdateScriptsRunOnlyWhenSignedWithTheShippedKey) {
  const std::filesystem::path content = dataDir_ / "content";
  const std::filesystem::path hot = dataDir_ / "data" / "Lua" / "Main.lua";
  std::filesystem::create_directories(content / "scripts" / "Tool");
  std::filesystem::create_directories(hot.parent_path());
  std::ofstream(content / "scripts" / "Tool" / "utils.lua") << "function luaFuncLoader() end\n";
  std::ofstream(content / "scripts" / "StartScene.lua") << "function StartMain() Framework.LoadScene(1) end\n";
  std::ofstream(content / "scripts" / "Main.lua") << "function Main() error('shipped main ran') end\n";
  const std::string hotCode = "function Main() error('hot main ran') end\n";
  std::ofstream(hot) << hotCode;

  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  ASSERT_NE(key, nullptr);
  auto signHot = [&] {
    std::size_t len = 64;
    std::vector<unsigned char> sig(len);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, sig.data(), &len, reinterpret_cast<const unsigned char*>(hotCode.data()), hotCode.size());
    EVP_MD_CTX_free(ctx);
    std::vector<unsigned char> text(4 * ((len + 2) / 3) + 1);
    EVP_EncodeBlock(text.data(), sig.data(), static_cast<int>(len));
    std::ofstream(hot.string() + ".sig") << reinterpret_cast<const char*>(text.data()) << "\n";
  };
  auto shipKey = [&] {
    FILE* f = std::fopen((content / "hotupdate-public.pem").c_str(), "w");
    ASSERT_NE(f, nullptr);
    PEM_write_PUBKEY(f, key);
    std::fclose(f);
  };
  const std::filesystem::path elsewhere = dataDir_ / "key.pem";
  const std::string byEnvironment = "ROOMFALL_HOTUPDATE_KEY=" + elsewhere.string() + " ";
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string wrapper;
    const char* runs;
  };
  const Case cases[] = {
      {"no key shipped, signed copy", signHot, "", "shipped main ran"},
      {"key shipped, signed copy", shipKey, "", "hot main ran"},
      {"key shipped, copy changed after signing",
       [&] { std::ofstream(hot) << "function Main() error('tampered main ran') end\n"; }, "", "shipped main ran"},
      {"key named by the environment, signed copy",
       [&] {
         std::ofstream(hot) << hotCode;
         std::filesystem::rename(content / "hotupdate-public.pem", elsewhere);
       },
       byEnvironment, "hot main ran"},
      {"environment names a missing key", [&] { std::filesystem::remove(elsewhere); }, byEnvironment,
       "shipped main ran"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    RunResult r = RunRoomfall(
        "--headless --frames 30 --content " + content.string() + " --data-dir " + (dataDir_ / "data").string(),
        c.wrapper);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(c.runs), std::string::npos) << r.output;
  }
  EVP_PKEY_free(key);
}

// Reads the width and height from a PNG's header chunk.
bool PngSize(const std::filesystem::path& path, uint32_t& width, uint32_t& height) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  unsigned char header[24];
  size_t n = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n != sizeof header || std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
    return false;
  }
  auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
           uint32_t{header[at + 3]};
  };
  width = be32(16);
  height = be32(20);
  return true;
}

TEST_F(Runner, WindowUnderXvfbWritesAScreenshotOfTheWindowSize) {
  // Use the display the suite runs under (make test runs the window tests
  // on screens of 1280x720 and of 1920x1080); else a virtual one of our own.
  // The window keeps its own size on any screen, and so does the screenshot.
  const char* display = std::getenv("DISPLAY");
  const bool haveDisplay = display != nullptr && display[0] != '\0';
  if (!haveDisplay && std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no display and xvfb-run is not installed";
  }
  std::filesystem::create_directories(dataDir_);
  std::filesystem::path shot = dataDir_ / "shot.png";
  // The X and D-Bus client libraries keep allocations until exit, so this
  // child runs without the leak check.
  RunResult r = RunRoomfall("--frames 60 --screenshot " + shot.string() + " " + Common(),
                            haveDisplay ? "ASAN_OPTIONS=detect_leaks=0 "
                                        : "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' ");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // A window runs in real time, so only the frame count is exact.
  EXPECT_EQ(RunnerTestLastLine(r.output).rfind("60 frames, ", 0), 0u) << r.output;
  uint32_t width = 0;
  uint32_t height = 0;
  ASSERT_TRUE(PngSize(shot, width, height)) << r.output;
  EXPECT_EQ(width, 1280u);
  EXPECT_EQ(height, 720u);
}

TEST_F(Runner, HeroDemoWindowUnderXvfbShowsItsScene) {
  const char* display = std::getenv("DISPLAY");
  const bool haveDisplay = display != nullptr && display[0] != '\0';
  if (!haveDisplay && std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no display and xvfb-run is not installed";
  }
  std::filesystem::create_directories(dataDir_);
  std::filesystem::path shot = dataDir_ / "hero.png";
  RunResult r = RunRoomfall("--demo hero --frames 60 --screenshot " + shot.string() + " " + Common(),
                            haveDisplay ? "ASAN_OPTIONS=detect_leaks=0 " : "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(RunnerTestLastLine(r.output).rfind("60 frames, ", 0), 0u) << r.output;
  uint32_t width = 0;
  uint32_t height = 0;
  ASSERT_TRUE(PngSize(shot, width, height)) << r.output;
  EXPECT_EQ(width, 1280u);
  EXPECT_EQ(height, 720u);
}

}  // namespace
