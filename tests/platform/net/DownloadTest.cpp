// Downloads to a file: the target is replaced only by a finished 2xx body.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NetPump.h"
#include "TlsTestServer.h"
#include "platform/core/Log.h"
#include "platform/net/DownloadHandlerFile.h"
#include "platform/net/WebRequest.h"
#include "support/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads the whole file unchanged, in binary mode. A file that cannot be opened gives an empty
// string, which differs from both contents the tests compare with.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    Log::SetConsole(false);
    server = std::make_unique<test::TlsTestServer>();
    // The server's certificate is self-signed, so requests succeed only while it is among the
    // trusted ones. The setting is static, which is why TearDown clears it again.
    WebRequest::SetTrustedCaFile(server->certificateFile().string());
    // Each test gets a folder named after itself. It is emptied first, so files left by an
    // interrupted run cannot upset the counts of directory entries.
    folder = TestFolder(std::string("dl-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    WebRequest::SetTrustedCaFile("");
    server.reset();
    fs::remove_all(folder);
    Log::SetConsole(true);
  }

  std::unique_ptr<test::TlsTestServer> server;
  fs::path folder;
};

TEST_F(DownloadTest, TargetIsReplacedOnlyBySuccess) {
  struct Case {
    const char* path;
    int timeout;
    WebRequestResult result;
    bool replaced;
  };
  // Each failing row breaks off differently. "/missing" delivers a complete body with status 404,
  // "/truncated" promises 100 bytes but sends 5, and "/slow" holds its answer for up to 5 s
  // against a time-out of 1 s. A 0 in the second column belongs to the rows that set no such limit
  // to the test.
  const Case cases[] = {
      {"/file", 0, WebRequestResult::Success, true},
      {"/missing", 0, WebRequestResult::ProtocolError, false},
      {"/truncated", 0, WebRequestResult::ConnectionError, false},
      {"/slow", 1, WebRequestResult::ConnectionError, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    fs::path target = folder / "data.bin";
    // Written anew for each row, since the successful one replaces it. The stream is a temporary,
    // so the file is flushed and closed before the request starts.
    std::ofstream(target, std::ios::binary) << "old contents";

    auto request = WebRequest::Get(server->Url(c.path));
    request->SetTimeout(c.timeout);
    request->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target));
    request->SendWebRequest();
    ASSERT_TRUE(test::PumpUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), c.result) << request->error();
    EXPECT_EQ(ReadFile(target), c.replaced ? "new contents" : "old contents");
    // The cast holds because the handler set above is a DownloadHandlerFile.
    EXPECT_EQ(static_cast<DownloadHandlerFile&>(request->downloadHandler()).replaced(), c.replaced);

    // No temporary file is left beside the target, whatever the outcome.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      ++files;
      EXPECT_EQ(entry.path().filename(), "data.bin");
    }
    EXPECT_EQ(files, 1);
  }
}

TEST_F(DownloadTest, MissingFolderIsCreatedAndAbortKeepsTheOldFile) {
  // Neither "a" nor "b" exists yet, so the handler has to create both levels.
  fs::path target = folder / "a" / "b" / "new.bin";
  auto request = WebRequest::Get(server->Url("/file"));
  request->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target));
  request->SendWebRequest();
  ASSERT_TRUE(test::PumpUntil([&] { return request->isDone(); }));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(ReadFile(target), "new contents");

  auto slow = WebRequest::Get(server->Url("/slow"));
  slow->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target));
  slow->SendWebRequest();
  // The "/file" request was the first hit, so a second one means that "/slow" has reached its
  // handler and the abort meets a transfer in progress.
  test::PumpUntil([&] { return server->hits() > 1; });
  slow->Abort();
  EXPECT_EQ(ReadFile(target), "new contents");
  // One entry means that only new.bin is there and that the aborted download left no temporary
  // file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(DownloadTest, UnwritableTargetIsADataProcessingError) {
  // The target's folder is a file, so nothing can be written there.
  std::ofstream(folder / "blocker") << "x";
  auto request = WebRequest::Get(server->Url("/file"));
  request->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(folder / "blocker" / "x.bin"));
  request->SendWebRequest();
  ASSERT_TRUE(test::PumpUntil([&] { return request->isDone(); }));
  // The server answers normally here; the failure is on the local side, so it is reported apart
  // from connection and protocol errors.
  EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
  EXPECT_NE(request->error().find("blocker"), std::string::npos) << request->error();
}

}  // namespace
}  // namespace engine
