// The cloud file fetcher: the minute of scaled time before it starts, the
// entity-tag skip, folder keys skipped, keys that could leave the data
// folder refused (a "..", an absolute path, a link), the tag remembered only
// after the file is written, and the HTTPS store against a local server
// (unchanged objects, truncated, oversized and malformed listings).
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "framework/files/FileUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/net/PeerCertificate.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/cloud/HttpsObjectStore.h"
#include "services/cloud/IAMazonS3Manager.h"
#include "support/SelfSignedCertificate.h"

namespace fs = std::filesystem;

namespace {

// Answers inside the call, with no thread or delay, so a fetch against it needs no waiting. An
// unset listing stands for a failed one, which differs from an empty list.
class FakeStore final : public ObjectStore {
 public:
  void List(std::function<void(std::optional<std::vector<Entry>>)> answer) override {
    ++listings;
    answer(listing);
  }
  void Get(const std::string& key, const std::string&,
           std::function<void(std::optional<std::string>)> answer) override {
    // Recorded before the lookup, so requested also shows keys that have no body. The entity tag
    // passed in is ignored.
    requested.push_back(key);
    auto it = bodies.find(key);
    answer(it == bodies.end() ? std::nullopt : std::optional<std::string>(it->second));
  }
  std::optional<std::vector<Entry>> listing;
  std::map<std::string, std::string> bodies;
  std::vector<std::string> requested;
  int listings = 0;
};

class CloudFetchTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Process id and test name give each test a folder of its own, even when several run at once.
    root = fs::temp_directory_path() / ("roomfall-cloud-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    data = root / "data";
    // A sibling of the data folder: any file that appears here was written through a path that
    // left it.
    outside = root / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    FileUtils::SetDataFolder(data);
    engine::PlayerPrefs::DeleteAll();
    store = std::make_shared<FakeStore>();
    // The override is static, so it has to be set before a fetcher starts and is reset in
    // TearDown.
    IAMazonS3Manager::StoreOverride = store;
  }
  void TearDown() override {
    IAMazonS3Manager::StoreOverride.reset();
    engine::PlayerPrefs::DeleteAll();
    FileUtils::ResetFolders();
    fs::remove_all(root);
    ServicesTest::TearDown();
  }
  // Only places the component; the fetch waits for its delay or for a call to Init. Callers go on
  // using the raw pointer after the local Ref is gone.
  IAMazonS3Manager* Place() {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("CloudFiles");
    return object->AddComponent<IAMazonS3Manager>();
  }
  // Init starts the fetch at once, without the minute of waiting, and one frame is then enough
  // with the fake store.
  void Run(IAMazonS3Manager* fetcher) {
    fetcher->Init();
    engine::Engine::Instance().Step();
  }
  std::string Stored(const std::string& key) {
    auto bytes = FileUtils::GetFileBytes(fs::path(key).parent_path().string(), fs::path(key).filename().string());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
  }
  // From the data folder both "../escaped" and "a/../../escaped" lead to root/escaped, so that
  // path is checked besides the outside folder.
  bool OutsideEmpty() const { return fs::is_empty(outside) && !fs::exists(root / "escaped"); }

  fs::path root, data, outside;
  std::shared_ptr<FakeStore> store;
};

TEST_F(CloudFetchTest, StartsAfterAMinuteOfScaledTime) {
  store->listing = std::vector<ObjectStore::Entry>{};
  Place();
  // With the scale at 0, 300 frames of 0.25 s are 75 real seconds, more than the delay, but no
  // scaled time passes.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 300; ++i) engine::Engine::Instance().Step(0.25f);
  EXPECT_EQ(store->listings, 0);  // a paused game delays the fetch
  engine::Time::SetTimeScale(1);
  // 230 frames give 57.5 scaled seconds, just short of the minute; the 20 below bring it to 62.5
  // and the listing is asked for once.
  for (int i = 0; i < 230; ++i) engine::Engine::Instance().Step(0.25f);
  EXPECT_EQ(store->listings, 0);
  for (int i = 0; i < 20; ++i) engine::Engine::Instance().Step(0.25f);
  EXPECT_EQ(store->listings, 1);
}

TEST_F(CloudFetchTest, DownloadsChangedObjectsOnlyAndWritesThemUnderTheirFolders) {
  // The remembered tag equals the listed one, so the object is skipped although the store has a
  // body for it.
  IAMazonS3Manager::SetLocalTag("same.txt", "\"e1\"");
  store->listing = std::vector<ObjectStore::Entry>{
      {"same.txt", "\"e1\""}, {"tables/", "\"d\""}, {"", "\"x\""}, {"a/b/c", "\"e2\""}, {"gone.txt", "\"e3\""}};
  store->bodies = {{"same.txt", "old"}, {"a/b/c", "payload"}};
  Run(Place());
  // "same.txt" is unchanged, and "tables/" and the entry without a key name no file, so two
  // requests remain.
  EXPECT_EQ(store->requested, (std::vector<std::string>{"a/b/c", "gone.txt"}));
  EXPECT_EQ(Stored("a/b/c"), "payload");
  EXPECT_TRUE(fs::is_directory(FileUtils::GetEncryptFullPath("a/b")));
  EXPECT_EQ(IAMazonS3Manager::GetLocalTag("a/b/c"), "\"e2\"");
  // No body: nothing written, the old tag kept.
  EXPECT_EQ(IAMazonS3Manager::GetLocalTag("gone.txt"), "");
  // The tag is remembered under the key with "1" appended.
  EXPECT_EQ(IAMazonS3Manager::GetTagName("a/b/c"), "a/b/c1");
}

TEST_F(CloudFetchTest, KeysThatCouldLeaveTheDataFolderAreRefused) {
  // The control character is joined from two pieces because "\x01b" would be read as one
  // hexadecimal escape. The 600 letters test a key that is too long though each character is
  // allowed.
  const std::vector<std::string> bad{
      "../escaped", "a/../../escaped",    "/etc/escaped", "a//b", "a\\..\\b", ".", "a/./b", std::string("a\x01") + "b",
      "..",         std::string(600, 'k')};
  std::vector<ObjectStore::Entry> listing;
  for (const std::string& key : bad) {
    listing.push_back({key, "\"t\""});
    // Each bad key has a tag and a body, so only the check of the key itself can stop it.
    store->bodies[key] = "evil";
    EXPECT_FALSE(IAMazonS3Manager::SafeSegments(key)) << key;
  }
  store->listing = listing;
  Run(Place());
  // Refused before the request, not merely before the write.
  EXPECT_TRUE(store->requested.empty());
  for (const std::string& key : bad) {
    EXPECT_EQ(IAMazonS3Manager::GetLocalTag(key), "") << key;
    // The write step makes its own check, so a bad key is refused even when the caller skipped
    // SafeSegments.
    EXPECT_FALSE(IAMazonS3Manager::WriteObject(key, "evil")) << key;
  }
  EXPECT_TRUE(OutsideEmpty());
}

TEST_F(CloudFetchTest, AFolderThatIsALinkIsRefusedAndTheTagIsNotRemembered) {
  // The folder the key "linked/file" would be written in leads outside.
  fs::create_directory_symlink(outside, FileUtils::GetEncryptFullPath("linked"));
  // The key is harmless as text; only looking at the folder on disk reveals the link.
  store->listing = std::vector<ObjectStore::Entry>{{"linked/file", "\"t\""}};
  store->bodies["linked/file"] = "evil";
  Run(Place());
  EXPECT_TRUE(OutsideEmpty());
  // With no tag remembered, a later fetch does not take the object for unchanged.
  EXPECT_EQ(IAMazonS3Manager::GetLocalTag("linked/file"), "");
}

// A local HTTPS bucket: "/" lists, every other path is an object with an
// entity tag honouring If-None-Match.
class LocalBucket {
 public:
  // The handlers are in place before the port is bound and the thread starts. The constructor
  // returns once the server is running or the wait is over, with the certificate trusted and its
  // pin ready for the client.
  LocalBucket() : certificate_("cloud") {
    server_ = std::make_unique<httplib::SSLServer>(certificate_.certificate(), certificate_.key());
    // A short keep-alive, so an idle connection does not hold up the server's stop for long.
    server_->set_keep_alive_timeout(1);
    server_->Get("/", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(mutex_);
      if (truncate) {
        // Announces 1000 bytes, sends 12 and then gives up, so the client sees a body that ends
        // too early.
        res.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
          sink.write("{\"objects\":[", 12);
          return false;
        });
        return;
      }
      res.set_content(listing, "application/json");
    });
    // The pattern needs at least one character after the slash, so "/" stays with the listing. The
    // captured part, without the leading slash, is the object's key.
    server_->Get(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(mutex_);
      // Counted before the lookup, so answers of 404 and 304 are included.
      ++gets;
      const std::string key = req.matches[1];
      auto it = objects.find(key);
      if (it == objects.end()) {
        res.status = 404;
        return;
      }
      if (req.get_header_value("If-None-Match") == it->second.first) {
        res.status = 304;
        return;
      }
      res.set_header("ETag", it->second.first);
      res.set_content(it->second.second, "application/octet-stream");
    });
    // The system picks a free port, so test runs do not compete for a fixed one.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits at most 500 times 2 ms, about a second, for the server thread to come up.
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    engine::WebRequest::SetTrustedCaFile(certificate_.file().string());
    pin = engine::PeerCertificate::FromPem(certificate_.pem())->publicKeyPin;
  }
  ~LocalBucket() {
    engine::WebRequest::SetTrustedCaFile("");
    // Stopping makes the listen call return; without it the join below would never end. The join
    // has to come before the members are destroyed, because the thread uses server_.
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }

  // The handlers run on server threads and take this lock before they read the fields below.
  std::mutex mutex_;
  std::string listing;
  bool truncate = false;
  std::map<std::string, std::pair<std::string, std::string>> objects;
  int gets = 0;
  std::string pin;

 private:
  roomfall::test::SelfSignedCertificate certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = -1;
};

// Runs up to 3000 frames with 2 ms between them, at least six seconds in all, because the network
// answers in real time. The condition is tested before each frame and once more at the end.
bool PumpUntil(const std::function<bool()>& done) {
  for (int frame = 0; frame < 3000; ++frame) {
    if (done()) return true;
    engine::Engine::Instance().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

TEST_F(CloudFetchTest, FetchesOverPinnedHttpsAndSkipsUnchangedObjects) {
  // Without the override the fetcher uses the HTTPS store built from the bucket address and pins
  // set below.
  IAMazonS3Manager::StoreOverride.reset();
  LocalBucket bucket;
  bucket.objects["cfg/tables.txt"] = {"\"v1\"", "rows"};
  bucket.listing = R"({"objects":[{"key":"cfg/tables.txt","etag":"\"v1\""},{"key":"cfg/","etag":"\"d\""}]})";
  IAMazonS3Manager::Bucket_ExcelData = bucket.Url();
  IAMazonS3Manager::Bucket_Pins = bucket.pin;
  IAMazonS3Manager* fetcher = Place();
  fetcher->Init();
  // Waiting for the tag is enough: it is stored after the file, so the content can be read right
  // away.
  ASSERT_TRUE(PumpUntil([] { return IAMazonS3Manager::GetLocalTag("cfg/tables.txt") == "\"v1\""; }));
  EXPECT_EQ(Stored("cfg/tables.txt"), "rows");
  EXPECT_EQ(bucket.gets, 1);

  // The server no longer lists the old tag but the object did not change:
  // the conditional request answers 304 and nothing is written again.
  IAMazonS3Manager::ClearFileName("cfg/tables.txt");
  IAMazonS3Manager::SetLocalTag("cfg/tables.txt", "\"v1\"");
  bucket.listing = R"({"objects":[{"key":"cfg/tables.txt","etag":"\"v1\""}]})";
  fetcher->Init();
  // Fifty frames give an unwanted request time to show up in the counter.
  for (int i = 0; i < 50; ++i) engine::Engine::Instance().Step();
  EXPECT_EQ(bucket.gets, 1);  // the same tag: not requested at all
  // These settings are static and would point later tests at a server that is gone.
  IAMazonS3Manager::Bucket_ExcelData.clear();
  IAMazonS3Manager::Bucket_Pins.clear();
}

TEST_F(CloudFetchTest, BadListingsAreReportedOnceAndWriteNothing) {
  IAMazonS3Manager::StoreOverride.reset();
  LocalBucket bucket;
  bucket.objects["x.txt"] = {"\"v\"", "data"};
  struct Case {
    std::string name;
    std::string listing;
    bool truncate;
  };
  // The oversized listing is well-formed JSON whose padding alone equals the limit, so the text
  // around it goes over and only the size check can reject it.
  const std::vector<Case> cases{
      {"not json", "<ListBucketResult/>", false},
      {"wrong shape", R"({"objects":{"key":"x.txt"}})", false},
      {"entry without tag", R"({"objects":[{"key":"x.txt"}]})", false},
      {"truncated", "", true},
      {"oversized", R"({"objects":[],"pad":")" + std::string(HttpsObjectStore::kMaxListingBytes, 'p') + "\"}", false},
  };
  IAMazonS3Manager::Bucket_ExcelData = bucket.Url();
  for (const Case& c : cases) {
    {
      // The server thread reads both fields, so they are changed together under its lock.
      std::lock_guard<std::mutex> guard(bucket.mutex_);
      bucket.listing = c.listing;
      bucket.truncate = c.truncate;
    }
    std::vector<std::string> reports;
    // Counts log lines that name the manager; exactly one is expected for each bad listing.
    const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind) {
      if (text.find("IAMazonS3Manager") != std::string::npos) reports.push_back(text);
    });
    auto client = std::make_shared<HttpsObjectStore>(bucket.Url(), bucket.pin);
    bool answered = false;
    std::optional<std::vector<ObjectStore::Entry>> got;
    client->List([&](std::optional<std::vector<ObjectStore::Entry>> listing) {
      // got is empty both before an answer and after a failed one; this flag tells the two apart.
      answered = true;
      got = listing;
    });
    ASSERT_TRUE(PumpUntil([&] {
      // The client is used here without a fetcher, so the test has to drive its Update on every
      // pass.
      client->Update();
      return answered;
    })) << c.name;
    engine::Log::RemoveListener(listener);
    EXPECT_FALSE(got) << c.name;
    EXPECT_EQ(reports.size(), 1u) << c.name;
  }
  // No object was requested after any of the five listings.
  EXPECT_EQ(bucket.gets, 0);
  EXPECT_TRUE(OutsideEmpty());
  IAMazonS3Manager::Bucket_ExcelData.clear();
}

}  // namespace
