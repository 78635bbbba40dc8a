// Device facts: the processor name from the kernel's table (fixture files),
// the desktop's local facts, the Android paths through a scripted bridge,
// and the web view's address rules.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/links/ServiceLink.h"
#include "framework/LogCapture.h"
#include "services/ServicesFixture.h"
#include "services/device/DeviceInfo.h"
#include "services/device/PlatformHelper.h"

namespace {

// Asks for device facts and web pages under fixed conditions and compares the answers. DeviceInfo
// keeps its facts, bridge, table path and found processor name in statics, so a test puts these in
// place before it asks. SetUp stores desktop facts; UseAndroid switches the platform and installs
// a scripted bridge, after which the same calls answer from that bridge. The web view test hands
// over a view that writes into a local vector, which shows what got past the address rules.
const std::string kFixtures = std::string(ROOMFALL_FIXTURES_DIR) + "/cpuinfo/";

class ScriptedBridge final : public AndroidBridge {
 public:
  std::optional<std::string> CallStatic(std::string_view method, const std::vector<std::string>& args) override {
    // Recorded before the failure check, so a failing call is listed too. Only the first argument
    // is kept: getUniqueDeviceID with {"uid-1"} becomes "getUniqueDeviceID(uid-1)".
    calls.push_back(std::string(method) + (args.empty() ? "" : "(" + args[0] + ")"));
    if (fail) return std::nullopt;
    return "bridge:" + std::string(method);
  }
  bool ShowToast(std::string_view) override { return !fail; }
  // The explicit std::optional gives both branches a common type; nullopt beside a bare literal
  // would not compile.
  std::optional<std::string> PackageVersionName() override { return fail ? std::nullopt : std::optional("2.3.4"); }
  std::optional<int> PackageVersionCode() override { return fail ? std::nullopt : std::optional(57); }
  std::optional<std::string> PackageName() override { return fail ? std::nullopt : std::optional("com.example"); }
  std::optional<std::string> AndroidId() override { return fail ? std::nullopt : std::optional(androidId); }
  bool fail = false;
  std::string androidId = "a1b2";
  std::vector<std::string> calls;
};

class DeviceInfoTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    SystemInfo facts;
    facts.deviceName = "desk";
    facts.deviceModel = "x86_64";
    facts.operatingSystem = "Linux 6.1";
    facts.deviceUniqueIdentifier = "uid-1";
    facts.applicationVersion = "1.0.1";
    // Set here although the desktop test expects 0 from GetProcessorFrequency; only the Android
    // test gets 1992 back.
    facts.processorFrequency = 1992;
    DeviceInfo::SetFacts(facts);
  }
  // Edits a copy of the facts from SetUp, so "uid-1" and the rest survive the switch. The returned
  // pointer does not own the bridge and is good only while DeviceInfo keeps it.
  ScriptedBridge* UseAndroid() {
    SystemInfo facts = DeviceInfo::Facts();
    facts.platform = RuntimePlatform::Android;
    DeviceInfo::SetFacts(facts);
    auto bridge = std::make_unique<ScriptedBridge>();
    // Taken before the move, which leaves the unique_ptr null.
    ScriptedBridge* raw = bridge.get();
    DeviceInfo::SetBridge(std::move(bridge));
    return raw;
  }
};

TEST_F(DeviceInfoTest, SocInfoFromTheProcessorTable) {
  struct Case {
    const char* file;
    std::string expected;
  };
  const Case cases[] = {
      {"arm.txt", "Qualcomm Technologies, Inc SDM845"},  // the first hardware line
      {"unknown.txt", "desk"},                           // "Unknown": the device's name
      {"x86.txt", ""},                                   // no hardware line
      {"garbled.txt", ""},
      {"missing.txt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A name once found is kept and answers later calls, so without this the arm.txt result would
    // stand in for the cases after it.
    DeviceInfo::Soc_Info.clear();
    DeviceInfo::CpuInfoPath = kFixtures + c.file;
    LogCapture log;
    EXPECT_EQ(DeviceInfo::GetSocInfo(), c.expected);
    // Only the file that cannot be found is an error; a garbled table gives an empty name quietly.
    EXPECT_EQ(log.Count(engine::LogKind::Error), std::string(c.file) == "missing.txt" ? 1 : 0);
  }
  // With no hardware line the table is read again on the next call.
  DeviceInfo::CpuInfoPath = kFixtures + "x86.txt";
  EXPECT_EQ(DeviceInfo::GetSocInfo(), "");
  DeviceInfo::CpuInfoPath = kFixtures + "arm.txt";
  EXPECT_EQ(DeviceInfo::GetSocInfo(), "Qualcomm Technologies, Inc SDM845");
  DeviceInfo::CpuInfoPath = kFixtures + "x86.txt";
  // The path now names a table with no hardware line, yet the name read from arm.txt still comes
  // back: the kept value wins over the file.
  EXPECT_EQ(DeviceInfo::GetSocInfo(), "Qualcomm Technologies, Inc SDM845");
}

TEST_F(DeviceInfoTest, LocalFactsComeFromTheKernelTables) {
  SystemInfo read = SystemInfo::ReadLocal(kFixtures + "x86.txt", kFixtures + "meminfo.txt");
  EXPECT_EQ(read.systemMemorySize, 15936);
  EXPECT_EQ(read.processorType, "Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz");
  // Not derived from the processor's name, whose 1.80GHz would give 1800.
  EXPECT_EQ(read.processorFrequency, 1992);
  EXPECT_FALSE(read.operatingSystem.empty());
  // Missing or garbled tables: reported, defaults kept, no throw.
  LogCapture log;
  SystemInfo bad = SystemInfo::ReadLocal(kFixtures + "missing.txt", kFixtures + "garbled.txt");
  EXPECT_EQ(bad.systemMemorySize, 0);
  EXPECT_EQ(bad.processorType, "");
  // One error for the two bad tables together, not one each.
  EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
}

TEST_F(DeviceInfoTest, DesktopAnswersWithoutABridge) {
  DeviceInfo& info = DeviceInfo::Instance();
  EXPECT_EQ(DeviceInfo::GetAppBuildCode(), 1);
  EXPECT_EQ(DeviceInfo::GetAppVersion(), "1.0.1");
  EXPECT_EQ(DeviceInfo::GetPackageName(), DeviceInfo::kDefaultPackage);
  EXPECT_EQ(info.GetDeviceOSVersion(), "Linux 6.1");
  EXPECT_EQ(info.GetDeviceModel(), "x86_64");
  EXPECT_EQ(info.getUniqueDeviceID(), "uid-1");
  EXPECT_EQ(DeviceInfo::getMarketName(), "desk");
  EXPECT_EQ(DeviceInfo::GetAndroidID(), "none");
  EXPECT_EQ(DeviceInfo::GetProcessorFrequency(), 0);
  EXPECT_EQ(PlatformHelper::GetUUID(), "uid-1");
  // Separate from GetAppBuildCode, which gives 1 on the same desktop facts.
  EXPECT_EQ(PlatformHelper::GetAppVersionCode(), 2);
  EXPECT_EQ(PlatformHelper::GetFringeHeight(), 0.0f);
  EXPECT_EQ(PlatformHelper::GetBottomHeight(), 0.0f);

  SystemInfo ios = DeviceInfo::Facts();
  ios.platform = RuntimePlatform::IPhonePlayer;
  DeviceInfo::SetFacts(ios);
  // The build code depends on the platform: 1 on the desktop, 89 here, and the bridge's 57 on
  // Android.
  EXPECT_EQ(DeviceInfo::GetAppBuildCode(), 89);
}

TEST_F(DeviceInfoTest, AndroidPathsGoThroughTheBridge) {
  ScriptedBridge* bridge = UseAndroid();
  DeviceInfo& info = DeviceInfo::Instance();
  EXPECT_EQ(DeviceInfo::GetAppVersion(), "2.3.4");
  EXPECT_EQ(DeviceInfo::GetAppBuildCode(), 57);
  EXPECT_EQ(DeviceInfo::GetPackageName(), "com.example");
  EXPECT_EQ(info.GetDeviceOSVersion(), "bridge:getDeviceOSVersion");
  EXPECT_EQ(info.getUniqueDeviceID(), "bridge:getUniqueDeviceID");
  EXPECT_EQ(DeviceInfo::getMarketName(), "bridge:getMarketName");
  EXPECT_EQ(DeviceInfo::GetAndroidID(), "a1b2");
  EXPECT_EQ(DeviceInfo::GetProcessorFrequency(), 1992);
  EXPECT_TRUE(info.showToast());
  // Only CallStatic adds to this list, so the version, package, id and toast calls leave no entry.
  // The unique id request passes the local id along as its argument.
  EXPECT_EQ(bridge->calls,
            (std::vector<std::string>{"getDeviceOSVersion", "getUniqueDeviceID(uid-1)", "getMarketName"}));
  // An empty id and a failing bridge both give "none".
  bridge->androidId = "";
  EXPECT_EQ(DeviceInfo::GetAndroidID(), "none");
  bridge->fail = true;
  EXPECT_EQ(DeviceInfo::GetAndroidID(), "none");
  EXPECT_FALSE(info.showToast());
}

TEST_F(DeviceInfoTest, Base64RoundTripAndBadText) {
  // In UTF-8 the é takes two bytes, so the text is six bytes: two groups of three, eight
  // characters and no padding.
  EXPECT_EQ(DeviceInfo::Base64Encode("héllo"), "aMOpbGxv");
  EXPECT_EQ(DeviceInfo::Base64Decode("aMOpbGxv"), "héllo");
  LogCapture log;
  EXPECT_EQ(DeviceInfo::Base64Decode("not base64!"), "");
  EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
}

class RecordingWebView final : public WebView {
 public:
  explicit RecordingWebView(std::vector<std::string>& shown) : shown_(shown) {}
  bool Show(const std::string& url) override {
    shown_.push_back(url);
    // The view accepts whatever it is given, so a false from ShowWebView must come from the
    // address check.
    return true;
  }

 private:
  std::vector<std::string>& shown_;
};

TEST_F(DeviceInfoTest, WebViewTakesOnlyWebAddresses) {
  std::vector<std::string> shown;
  EssentialKit::SetWebView(std::make_unique<RecordingWebView>(shown));
  struct Case {
    const char* url;
    const char* shown;  // nullptr: refused
  };
  const Case cases[] = {
      {"https://example.com/a?b=1", "https://example.com/a?b=1"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://example.com", "HTTPS://example.com"},
      {"example.com/page", "https://example.com/page"},
      {"example.com:8080/x", "https://example.com:8080/x"},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"intent://scan#Intent;end", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    shown.clear();
    LogCapture log;
    const bool ok = EssentialKit::ShowWebView(c.url);
    EXPECT_EQ(ok, c.shown != nullptr);
    // Compares the whole list, so a refused address must not reach the view and an accepted one
    // must reach it exactly once.
    EXPECT_EQ(shown, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    EXPECT_EQ(log.Count(engine::LogKind::Error), c.shown ? 0 : 1);
  }
  // The battle's OpenURL reaches the same view.
  shown.clear();
  ServiceLink::Get().ShowWebView("example.com");
  EXPECT_EQ(shown, std::vector<std::string>{"https://example.com"});
}

}  // namespace
