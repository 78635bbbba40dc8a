// Runs the real `roomfall` executable as a user would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// `wrapper` goes before the executable (environment settings, xvfb-run).
RunResult RunRoomfall(const std::string& args, const std::string& wrapper = "") {
  std::string command = wrapper + std::string(ROOMFALL_EXE) + " " + args + " 2>&1";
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

std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  auto pos = trimmed.rfind('\n');
  return pos == std::string::npos ? trimmed : trimmed.substr(pos + 1);
}

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("roomfall-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }
  std::string Common() const {
    return "--content " + std::string(ROOMFALL_CONTENT_DIR) + " --data-dir " + dataDir_.string();
  }
  std::filesystem::path dataDir_;
};

TEST_F(Runner, HeadlessRunReportsFramesAndSimulatedSeconds) {
  RunResult r = RunRoomfall("--headless --frames 600 " + Common());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(LastLine(r.output), "600 frames, 10.0 s simulated") << r.output;
  EXPECT_TRUE(std::filesystem::is_directory(dataDir_));
}

TEST_F(Runner, BadOptionsExitWithCodeTwoAndOneLine) {
  for (const std::string& args : {std::string("--no-such-flag"), std::string("--content /nonexistent/dir --headless")}) {
    RunResult r = RunRoomfall(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
  }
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
  // Use the display the suite runs under (make test provides one); else a
  // virtual one of our own.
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
                            haveDisplay ? "ASAN_OPTIONS=detect_leaks=0 " : "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(LastLine(r.output), "60 frames, 1.0 s simulated") << r.output;
  uint32_t width = 0;
  uint32_t height = 0;
  ASSERT_TRUE(PngSize(shot, width, height)) << r.output;
  EXPECT_EQ(width, 1280u);
  EXPECT_EQ(height, 720u);
}

}  // namespace
