// The scripts' web requests against the local HTTPS server: GETs, JSON posts
// with their identity headers and time-out, client reuse, and downloads
// confined to the data folder that replace their target only on success.
#include <fstream>
#include <sstream>

#include "NetFixture.h"
#include "save/net/HTTPGetClient.h"
#include "save/net/HTTPIEnumerator.h"

namespace Zek::Net::test {
namespace {

class WebRequestsTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    NetSaveLink::SetDataFolder(folder / "data");
    server->SetHandler([](const ProtocolTestServer::Seen& seen) {
      if (seen.path == "/missing") return ProtocolTestServer::Reply{404, "error page", {}, false};
      if (seen.path == "/slow") return ProtocolTestServer::Reply{200, "late", {}, true};
      if (seen.method == "POST") {
        const auto header = [&](const char* name) {
          auto it = seen.headers.find(name);
          return it == seen.headers.end() ? std::string("-") : it->second;
        };
        return Ok(header("X-Device-Id") + "|" + header("X-Customer-Id") + "|" + header("X-Token") + "|" +
                  header("Content-Type") + "|" + seen.body);
      }
      return Ok("file for " + seen.path);
    });
  }
  void TearDown() override {
    NetSaveLink::SetDataFolder({});
    NetFixture::TearDown();
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> texts;
};

TEST_F(WebRequestsTest, GetAnswersTheTextAndLogsOnlyItsLength) {
  NetManager::SendGet(server->Url("/hello?token=secret"), [this](const std::string& t) { texts.push_back(t); });
  ASSERT_TRUE(Pump([&] { return !texts.empty(); }));
  EXPECT_EQ(texts[0], "file for /hello");
  EXPECT_FALSE(log.Contains("file for"));
  Pump([] { return false; }, 2);
  EXPECT_TRUE(HTTPGetClient::HostObject()->GetComponents<HTTPGetClient>().empty());
}

TEST_F(WebRequestsTest, JsonPostCarriesTheIdentityHeadersAndReusesEndedClients) {
  NetManager::SendPost(server->Url("/account?k=secret"), "dev", "cust", "tok", "{\"a\":1}",
                       [this](const std::string& t) { texts.push_back(t); });
  ASSERT_TRUE(Pump([&] { return !texts.empty(); }));
  EXPECT_EQ(texts[0], "dev|cust|tok|application/json;charset=utf-8|{\"a\":1}");
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_FALSE(log.Contains("tok|"));
  EXPECT_TRUE(log.Contains("SendPostInternal finally"));
  // The first component is never reused; an ended later one is.
  auto* first = HTTPGetClient::HostObject()->GetComponents<HTTPGetClient>()[0];
  EXPECT_NE(HTTPGetClient::GetHTTPGetClient(), first);
  auto* second = HTTPGetClient::GetHTTPGetClient();
  second->isEnd = true;
  EXPECT_EQ(HTTPGetClient::GetHTTPGetClient(), second);
}

TEST_F(WebRequestsTest, JsonPostThatTimesOutCallsBackOnceEmpty) {
  NetManager::SendPost(server->Url("/slow"), "d", "c", "t", "{}", [this](const std::string& t) { texts.push_back(t); });
  ASSERT_TRUE(Pump([&] { return !texts.empty(); }, 2000));
  server->ReleaseHeld();
  PumpFor(1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "");
  EXPECT_TRUE(log.Contains("SendPostInternal try callback _uwr.isDone false"));
  EXPECT_TRUE(log.Contains("SendPostInternal try callback isTimeOut true"));
}

TEST_F(WebRequestsTest, DownloadsStayInTheDataFolderAndReplaceOnlyOnSuccess) {
  EXPECT_EQ(NetManager::GetDownloadProgress("never.bin"), -3);
  const auto data = folder / "data";
  std::filesystem::create_directories(data / "sub");
  std::ofstream(data / "sub" / "kept.bin") << "old";
  // Links in the data folder: one to a folder outside it, one to a file
  // outside it, one to a folder inside it.
  std::filesystem::create_directories(folder / "elsewhere");
  std::ofstream(folder / "elsewhere" / "victim.bin") << "outside";
  std::filesystem::create_directory_symlink(folder / "elsewhere", data / "out");
  std::filesystem::create_symlink(folder / "elsewhere" / "victim.bin", data / "victim.bin");
  std::filesystem::create_directory_symlink(data / "sub", data / "alias");

  const struct {
    const char* what;
    std::string path, url;
    std::string code;
    std::string contents;  // of data/path afterwards, "" when refused
  } cases[] = {
      {"fresh file", "sub/new.bin", "/a", "{\"code\":1,\"httpCode\":200,\"progress\":1}", "file for /a"},
      {"error page keeps the old file", "sub/kept.bin", "/missing", "{\"code\":0,\"httpCode\":404,\"progress\":1}",
       "old"},
      {"climbing out", "../escape.bin", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"absolute", "/tmp/roomfall-absolute.bin", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"empty", "", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"through a link to a folder outside", "out/victim.bin", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"a link to a file outside", "victim.bin", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"the data folder itself", ".", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"a folder", "sub/.", "/a", "{\"code\":0,\"httpCode\":0,\"progress\":1}", ""},
      {"through a link that stays inside", "alias/linked.bin", "/b", "{\"code\":1,\"httpCode\":200,\"progress\":1}",
       "file for /b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    texts.clear();
    const int before = server->hits();
    NetManager::DownloadFile(server->Url(c.url), c.path, [this](const std::string& t) { texts.push_back(t); });
    ASSERT_TRUE(Pump([&] { return !texts.empty(); }));
    EXPECT_EQ(texts[0], c.code);
    if (c.contents.empty()) {
      EXPECT_EQ(server->hits(), before);
    } else {
      EXPECT_EQ(Read(data / c.path), c.contents);
      EXPECT_EQ(NetManager::GetDownloadProgress(c.path), 1);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.bin"));
  EXPECT_EQ(Read(folder / "elsewhere" / "victim.bin"), "outside");
  EXPECT_EQ(Read(data / "sub" / "linked.bin"), "file for /b");
  EXPECT_FALSE(std::filesystem::exists("/tmp/roomfall-absolute.bin"));
}

TEST_F(WebRequestsTest, ALaterDownloadTakesOverTheRunnerOfADoneOne) {
  NetManager::DownloadFile(server->Url("/one"), "one.bin", [this](const std::string& t) { texts.push_back(t); });
  ASSERT_TRUE(Pump([&] { return texts.size() == 1; }));
  HTTPIEnumerator* first = NetManager::enumeratorDict["one.bin"].Get();
  NetManager::DownloadFile(server->Url("/two"), "two.bin", [this](const std::string& t) { texts.push_back(t); });
  EXPECT_EQ(NetManager::enumeratorDict["two.bin"].Get(), first);
  EXPECT_EQ(NetManager::fileWebDict.count("one.bin"), 0u);
  ASSERT_TRUE(Pump([&] { return texts.size() == 2; }));
  EXPECT_EQ(NetManager::GetDownloadProgress("one.bin"), -3);
}

}  // namespace
}  // namespace Zek::Net::test
