// The analytics adapters: values held until the service is ready and
// replayed on the main thread after a worker-thread answer, events dropped
// before then, the attribution rules for script JSON, and the local log's
// switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "framework/files/FileUtils.h"
#include "platform/core/FileIO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/AnalyticsFacades.h"
#include "services/analytics/FirebaseManage.h"
#include "services/analytics/LocalAnalyticsLog.h"
#include "services/analytics/TestCrashlytics.h"

namespace {

// One object implements all three service interfaces, so what each adapter sends lands in a single
// list, calls, and a test can compare the order across services. Methods with an empty body belong
// to calls these tests do not look at.
class RecordingAnalytics final : public AnalyticsBackend, public AttributionBackend, public EngineAnalyticsBackend {
 public:
  // Keeps the callback instead of answering, so the test chooses the moment and the thread of the
  // reply.
  void CheckDependencies(std::function<void(bool, std::string)> answer) override { pendingAnswer = answer; }
  // The service's answer, from a thread of its own.
  void AnswerFromWorker(bool available) {
    // Joining before returning makes answerThread and whatever the callback left behind visible to
    // the test without a lock. pendingAnswer must be set first: calling an empty std::function
    // throws, and an exception that leaves a thread's function ends the whole process.
    std::thread worker([this, available] {
      answerThread = std::this_thread::get_id();
      pendingAnswer(available, available ? "Available" : "UnavailableMissing");
    });
    worker.join();
  }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
    std::string line = name;
    for (const auto& p : params) {
      // Texts are copied as they are; numbers go through std::to_string, which writes six
      // decimals, so 2.0 would read 2.000000.
      line += " " + p.name + "=" +
              (std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                            : std::to_string(std::get<double>(p.value)));
    }
    calls.push_back("event " + line);
  }
  void SetUserProperty(const std::string& k, const std::string& v) override {
    calls.push_back("property " + k + "=" + v);
  }
  void SetCrashKey(const std::string& k, const std::string& v) override { calls.push_back("crash " + k + "=" + v); }
  void SetCrashUserId(const std::string& id) override { calls.push_back("crash user " + id); }

  void SetCustomUserId(const std::string& id) override { calls.push_back("custom user " + id); }
  void Initialize() override { calls.push_back("attribution start"); }
  void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& attrs) override {
    std::string line = "attribution " + name;
    for (const auto& [k, v] : attrs) line += " " + k + "=" + v;
    calls.push_back(line);
  }
  // Throws before recording, so a failed report leaves no line in calls. The currency is not part
  // of the recorded line.
  void SendRevenue(const Revenue& r) override {
    if (failRevenue) throw std::runtime_error("service down");
    calls.push_back("revenue " + r.productSKU + " " + r.productCategory + " x" + std::to_string(r.productQuantity) +
                    " " + std::to_string(r.productPrice));
  }
  void SendAdRevenue(const AdRevenue&) override {}
  void SetGlobalProperty(const std::string& k, const std::string& v, bool o) override {
    calls.push_back("global " + k + "=" + v + (o ? " replace" : ""));
  }
  void SetAge(int) override {}
  void SetGender(const std::string&) override {}
  void SetAllowAutoIAPComplete(bool allowed) override {
    calls.push_back(std::string("auto complete ") + (allowed ? "true" : "false"));
  }
  // A separate overload from the attribution start above: it answers at once, inside the call and
  // on the caller's thread.
  void Initialize(std::function<void(bool, std::string)> done) override { done(true, {}); }
  void SetCollection(bool) override {}
  std::string UserId() override { return "u"; }

  std::function<void(bool, std::string)> pendingAnswer;
  std::thread::id answerThread;
  std::vector<std::string> calls;
  bool failRevenue = false;
};

class AnalyticsAdaptersTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    service = std::make_shared<RecordingAnalytics>();
    // The same object fills all three slots. TearDown resets them so that the recorder does not
    // stay installed for the next test.
    AnalyticsBackends::Set(service, service, service);
  }
  void TearDown() override {
    AnalyticsBackends::Reset();
    ServicesTest::TearDown();
  }
  std::shared_ptr<RecordingAnalytics> service;
};

// Two frames matter here: the first makes the adapter ask about its dependencies, the second
// delivers the worker's answer on the main thread.
TEST_F(AnalyticsAdaptersTest, HeldValuesReplayOnTheMainThreadOnceTheServiceIsAvailable) {
  // Calls in the frame that makes the adapter, before its start step.
  FirebaseUtils::SetUserProperty("a", "1");
  FirebaseUtils::SetCurrencyCode("EUR");
  FirebaseUtils::SetCrashlyticsUserId("userId", "p7");
  FirebaseUtils::SetUserProperty("a", "2");  // replaces the held value in place
  FirebaseUtils::SendFirebaseEvent("early", "{}");
  engine::Engine::Instance().Step();
  // Stops the test here if the adapter never asked, since answering through an empty callback
  // would crash the run.
  ASSERT_TRUE(service->pendingAnswer);

  service->AnswerFromWorker(true);
  EXPECT_NE(service->answerThread, std::this_thread::get_id());
  // Nothing happened on the worker thread: the adapter is still not ready.
  EXPECT_FALSE(FirebaseManage::Instance()->isFirebaseInit);
  EXPECT_TRUE(service->calls.empty());

  engine::Engine::Instance().Step();
  EXPECT_TRUE(FirebaseManage::Instance()->isFirebaseInit);
  EXPECT_TRUE(FirebaseManage::Instance()->m_dict.empty());
  // A held user property goes out twice, as a property and as a crash key, while the user id goes
  // only to the crash service. The order is that of the first call for each name: "a" was changed
  // last but still comes first. The event "early" is absent because events are not held.
  const std::vector<std::string> replay{"property a=2", "crash a=2", "property currency_code=EUR",
                                        "crash currency_code=EUR", "crash user p7"};
  EXPECT_EQ(service->calls, replay);

  service->calls.clear();
  FirebaseUtils::SendFirebaseEvent("bare", "{}");
  // Parameters keep the order of the JSON text, b before a, and are not sorted by name.
  FirebaseUtils::SendFirebaseEvent("shop", R"({"b":"2","a":"1"})");
  const std::vector<std::string> events{"event bare", "event shop b=2 a=1"};
  EXPECT_EQ(service->calls, events);
}

TEST_F(AnalyticsAdaptersTest, AnUnavailableServiceNeverReplaysAndKeepsDroppingEvents) {
  FirebaseUtils::SetUserProperty("a", "1");
  engine::Engine::Instance().Step();
  service->AnswerFromWorker(false);
  // This frame delivers the refusal. The event after it and one more frame then give a wrong
  // replay the chance to show up.
  engine::Engine::Instance().Step();
  FirebaseUtils::SendFirebaseEvent("late", "{}");
  engine::Engine::Instance().Step();
  EXPECT_FALSE(FirebaseManage::Instance()->isFirebaseInit);
  EXPECT_TRUE(service->calls.empty());
  // The value set before the refusal is still held, neither sent nor thrown away.
  EXPECT_EQ(FirebaseManage::Instance()->m_dict.size(), 1u);
}

TEST_F(AnalyticsAdaptersTest, AttributionEventsFollowTheScriptsJsonRules) {
  struct Case {
    std::string json;
    std::string sent;
  };
  const std::vector<Case> cases{
      {"", "attribution e"},
      {"{}", "attribution e"},
      {"{ }", "attribution e"},
      {R"({"a":"b"})", "attribution e a=b"},
      {R"({"z":"1","a":"2"})", "attribution e z=1 a=2"},
  };
  // The list is cleared for each case, so the size check proves exactly one call per JSON text.
  for (const Case& c : cases) {
    service->calls.clear();
    SingularUtils::SendSingularEvent("e", c.json);
    ASSERT_EQ(service->calls.size(), 1u) << c.json;
    EXPECT_EQ(service->calls[0], c.sent) << c.json;
  }
  // Not an object of texts: the call fails and nothing is sent.
  for (const std::string bad : {R"([1,2,3])", R"({"a":1})", R"({"a":"b")", "not json"}) {
    // Both facades must reject the same texts. The dependency check is never answered in this
    // test, yet the Firebase call throws too, so bad JSON is reported even when the event itself
    // would have been dropped.
    service->calls.clear();
    EXPECT_THROW(SingularUtils::SendSingularEvent("e", bad), std::invalid_argument) << bad;
    EXPECT_THROW(FirebaseUtils::SendFirebaseEvent("e", bad), std::invalid_argument) << bad;
    EXPECT_TRUE(service->calls.empty()) << bad;
  }
}

TEST_F(AnalyticsAdaptersTest, AttributionKeepsItsFixedRules) {
  // The user id has to reach the service before the start call, which is why the expected list
  // opens with those two in that order.
  SingularUtils::InitSingularSDK("p9");
  // Asks for true but expects "auto complete false": the adapter passes on false whatever the
  // caller wants here.
  SingularUtils::SetAllowAutoIAPComplete(true);
  SingularUtils::SetCurrencyCode("USD");
  // The quantity is filled in by the adapter as 1, and 4.99 reads 4.990000 because the recorder
  // prints six decimals.
  SingularUtils::SendSingularRevenue("USD", 4.99, "diamond_large", "Pile");
  const std::vector<std::string> expected{"custom user p9", "attribution start", "auto complete false",
                                          "global CurrencyCode=USD replace", "revenue diamond_large Pile x1 4.990000"};
  EXPECT_EQ(service->calls, expected);
  // A failing revenue report is logged and swallowed.
  service->failRevenue = true;
  EXPECT_NO_THROW(SingularUtils::SendSingularRevenue("USD", 1, "x", "y"));
}

TEST(LocalAnalyticsLogTest, WritesReadableLinesInTheDataFolderUntilSwitchedOff) {
  // The process id keeps runs at the same time apart; removing the folder first clears what an
  // earlier run with the same id may have left.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("roomfall-analytics-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  FileUtils::SetDataFolder(folder);
  engine::PlayerPrefs::DeleteAll();
  LocalAnalyticsLog log;
  // The log writes 60.0 as 60, without the decimals that the recorder above would print.
  log.LogEvent("shop", {{"gems", 60.0}, {"source", std::string("hub")}});
  log.SetUserProperty("currency_code", "USD");
  // The switch is static, so it also silences a log object that already exists.
  LocalAnalyticsLog::SetEnabled(false);
  log.LogEvent("hidden", {});
  LocalAnalyticsLog::SetEnabled(true);
  // A missing file becomes an empty text, so the first two checks fail with a message instead of
  // the test crashing.
  const std::string text = engine::FileIO::ReadText(folder / "analytics.log").value_or("");
  EXPECT_NE(text.find("event shop gems=60 source=hub\n"), std::string::npos) << text;
  EXPECT_NE(text.find("property currency_code=USD\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("hidden"), std::string::npos) << text;
  engine::PlayerPrefs::DeleteAll();
  FileUtils::ResetFolders();
  std::filesystem::remove_all(folder);
}

// The crash drill throws on its first frame and on every 301st after it; the
// engine reports each throw as an exception of that frame and play goes on.
TEST_F(AnalyticsAdaptersTest, TheCrashDrillThrowsOnFrames1And302And603AndPlayGoesOn) {
  // Both variables live outside the loop because the listener captures them by reference and reads
  // the current frame while Step is running.
  std::vector<int> thrownOn;
  int frame = 0;
  const int listener =
      engine::Log::AddListener([&](const std::string& text, const std::string& stack, engine::LogKind kind) {
        // The stack must name the component, the method and the object, so an unrelated exception
        // with another origin is not counted.
        if (kind == engine::LogKind::Exception && text == TestCrashlytics::kMessage &&
            stack.find("TestCrashlytics.Update on 'drill'") != std::string::npos)
          thrownOn.push_back(frame);
      });
  engine::Ref<engine::GameObject> drill = engine::GameObject::Create("drill");
  drill->AddComponent<TestCrashlytics>();
  // 700 frames cover three throws; a fourth would come on frame 603 + 301 = 904.
  for (frame = 1; frame <= 700; ++frame) engine::Engine::Instance().Step();
  // Removed before the captured locals go out of scope.
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(thrownOn, (std::vector<int>{1, 302, 603}));
  // The counter stands at 300 after a throw and loses one per frame: 97 frames follow frame 603,
  // so 203 are left.
  EXPECT_EQ(drill->GetComponent<TestCrashlytics>()->updatesBeforeException, 300 - (700 - 603));
}

}  // namespace
