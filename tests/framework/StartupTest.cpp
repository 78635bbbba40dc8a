// The first scene's launcher and the main launcher: the settings they fix,
// the quality level chosen from the stored effect quality and the device
// tier, and the start order of the real content scripts.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/GameLauncher.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/StartLauncher.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Shader.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"

namespace {

// A vendor id that TierOf ranks Low whatever the processor count and memory, so rows that use it
// give the same answer on every test machine.
constexpr int kIntel = 0x8086;

// One row of the quality table below. Vendor 0 does not force a tier, so a row that uses it and
// falls through to the tier depends on the real processor count and memory.
struct QualityCase {
  const char* what;
  std::optional<int> stored;  // "EffectQualityLevel" in the preference store
  int vendor;
  int expected;  // -1: the tier of this machine decides
};

}  // namespace

TEST_F(StartupTest, QualityLevelFollowsTheStoredEffectQualityThenTheDeviceTier) {
  // Uses vendor 0 like the last row and reads the real hardware numbers, so the expectation
  // follows the machine the test runs on. Adding one turns a tier into a quality level.
  const int machineLevel = static_cast<int>(DevicePerformanceUtil::TierOf(0, engine::SystemInfo::processorCount(),
                                                                          engine::SystemInfo::graphicsMemorySize(),
                                                                          engine::SystemInfo::systemMemorySize())) +
                           1;
  // Stored values 0 to 2 become the level one higher, so 2 gives 3. An absent value gives 2 on
  // either device, the same as a stored 1. The 7 lies outside that range and leaves the choice to
  // the tier: Intel is Low, which is level 1.
  const QualityCase cases[] = {
      {"absent, low device", std::nullopt, kIntel, 2},
      {"absent, this machine", std::nullopt, 0, 2},
      {"0 on any device", 0, 0, 1},
      {"1", 1, kIntel, 2},
      {"2", 2, kIntel, 3},
      {"7, low device", 7, kIntel, 1},
      {"7, this machine", 7, 0, -1},
  };
  for (const QualityCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings run when the launcher is created, so each row starts from a reset engine and
    // loads the scene again.
    engine::Engine::Instance().Reset();
    engine::PlayerPrefs::DeleteAll();
    // An empty optional writes nothing, so after DeleteAll the setting really is absent. If the
    // launcher read the plain 0 written next, the absent rows would end at level 1 instead of 2.
    if (c.stored) PlayerPrefsEncrypt::SetInt("EffectQualityLevel", *c.stored);
    // The plain store's key of that name is not the setting.
    engine::PlayerPrefs::SetInt("EffectQualityLevel", 0);
    engine::SystemInfo::SetGraphicsDeviceVendorID(c.vendor);
    // No row names 0 as its result, so a launcher that left the level alone would fail the check.
    engine::QualitySettings::SetQualityLevel(0);
    engine::SceneManager::LoadScene(StartupScenes::kStartScene);  // the launcher's settings run on creation
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.expected < 0 ? machineLevel : c.expected);
    // Read after the load, so it describes the change made by the launcher and not the
    // SetQualityLevel(0) above.
    EXPECT_TRUE(engine::QualitySettings::lastChangeExpensive());
  }
}

TEST_F(StartupTest, TheLauncherSetsTheEnUsCultureWhateverTheMachineLocale) {
  // A null locale only asks for the current name. The returned text may be overwritten by the next
  // setlocale call, so it is copied into a string before the locale changes.
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  // A machine in German: decimal commas and "." grouping until the launcher runs.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is missing (scripts/deps)";
  // The C++ global locale is set as well because streams take their format from it, while snprintf
  // follows the C locale.
  std::locale::global(std::locale("de_DE.UTF-8"));
  // Formats through both routes. The stream is made inside the lambda because a stream takes the
  // global locale when it is constructed; one kept between calls would go on writing German
  // numbers.
  auto texts = [] {
    char c[32];
    std::snprintf(c, sizeof c, "%.2f", 1234.5);
    std::ostringstream stream;
    stream << 1234.5 << " " << 1234567;
    return std::string(c) + "|" + stream.str();
  };
  // Proves that the German format is in force first; otherwise the check after the load could pass
  // without the launcher doing anything. The "%.2f" part has a decimal comma but no grouping,
  // since printf groups only when asked to.
  ASSERT_EQ(texts(), "1234,50|1.234,5 1.234.567");
  engine::SceneManager::LoadScene(StartupScenes::kStartScene);  // the launcher's settings run on creation
  EXPECT_EQ(texts(), "1234.50|1234.5 1234567");
  // The order matters: setting a named global C++ locale also sets the C locale, so the saved C
  // name has to be put back last.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, saved.c_str());
}

// The stored 2 would give level 3. The replaced reader returns 0, which gives level 1, so the
// result shows which source was used. The fixture's TearDown puts the empty reader back for the
// next test.
TEST_F(StartupTest, TheEffectQualityReaderCanBeReplaced) {
  PlayerPrefsEncrypt::SetInt("EffectQualityLevel", 2);
  DevicePerformanceUtil::SetEffectQualityReader([] { return 0; });
  engine::SceneManager::LoadScene(StartupScenes::kStartScene);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(StartupTest, DeviceTierRules) {
  struct Case {
    int vendor, processors, graphicsMB, systemMB;
    DevicePerformanceLevel expected;
  };
  using L = DevicePerformanceLevel;
  // With eight processors, High needs 6000 MB of graphics and 8000 MB of system memory, and Mid
  // needs 2000 and 4000. Both figures must reach the bound, so 6000 with 3999 is Low. The rows sit
  // on each bound and one below it, to catch a comparison that is off by one.
  const Case cases[] = {
      {kIntel, 8, 8000, 16000, L::Low},  // Intel graphics whatever the memory
      {0, 4, 8000, 16000, L::Low},       // four processors
      {0, 8, 6000, 8000, L::High},      {0, 8, 6000, 7999, L::Mid},  {0, 8, 6000, 3999, L::Low},
      {0, 8, 5999, 16000, L::Mid},      {0, 8, 1999, 16000, L::Low}, {0, 8, 2000, 3999, L::Low},
      {0, 8, 2000, 4000, L::Mid},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DevicePerformanceUtil::TierOf(c.vendor, c.processors, c.graphicsMB, c.systemMB), c.expected)
        << c.vendor << " " << c.processors << " " << c.graphicsMB << " " << c.systemMB;
  }
}

TEST_F(StartupTest, DebugQualityLevelAcceptsOneToThree) {
  for (int level : {0, 1, 2, 3, 4}) {
    // A new capture for each level, so a message logged for the level before cannot satisfy the
    // check for this one.
    LogCapture log;
    // Starts from 5, which none of the tried values equals, so a refused level shows as an
    // unchanged 5. For 0 and 4 the log must stay free of the message too.
    engine::QualitySettings::SetQualityLevel(5);
    Zek::link::GameLogic::SetDebugQualityLevel(level);
    bool valid = level >= 1 && level <= 3;
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), valid ? level : 5) << level;
    EXPECT_EQ(log.Contains("切换至质量 " + std::to_string(level)), valid) << level;
  }
}

TEST_F(StartupTest, TierRenderSettings) {
  using engine::QualitySettings;
  DevicePerformanceUtil::SetQualitySettings(DevicePerformanceLevel::Low);
  // A copy, so the checks on Low and High each read their own snapshot.
  const engine::QualityLevel low = QualitySettings::current();
  EXPECT_EQ(low.pixelLightCount, 2);
  EXPECT_EQ(low.masterTextureLimit, 1);
  EXPECT_EQ(low.antiAliasing, 0);
  EXPECT_EQ(low.shadows, engine::ShadowQuality::Disable);
  EXPECT_EQ(low.vSyncCount, 0);
  EXPECT_FALSE(low.realtimeReflectionProbes);
  // Applied on top of Low without a reset between. The texture limit check below depends on this
  // order, because High does not write that field and the 1 comes from Low.
  DevicePerformanceUtil::SetQualitySettings(DevicePerformanceLevel::High);
  const engine::QualityLevel high = QualitySettings::current();
  EXPECT_EQ(high.masterTextureLimit, 1);  // left as it was
  EXPECT_EQ(high.antiAliasing, 8);
  EXPECT_TRUE(high.softParticles);
  EXPECT_TRUE(high.billboardsFaceCameraPosition);
  EXPECT_EQ(high.shadows, engine::ShadowQuality::All);
  EXPECT_EQ(high.vSyncCount, 2);
}

TEST_F(StartupTest, LauncherFixesTheApplicationSettingsAndHidesTheLogViewer) {
  engine::Screen::SetSize(1000, 500);
  Zek::link::GameLogic::ResetMaxResolution();  // a known last width
  engine::Screen::SetSize(2560, 1440);
  // Clears the frame rate so that the 60 checked below has to come from the launcher.
  engine::Time::SetTargetFrameRate(-1);
  engine::Ref<engine::GameObject> viewer = engine::GameObject::Create("Reporter");
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("StartLauncher");
  // The settings are applied while the component is being added; the checks that follow run before
  // any frame is stepped.
  object->AddComponent<StartLauncher>(viewer);

  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  // The width comes down from 2560 to 1920, and 1440 * 1920 / 2560 = 1080 keeps the shape of the
  // picture.
  EXPECT_EQ(engine::Screen::width(), 1920);
  EXPECT_EQ(engine::Screen::height(), 1080);
  EXPECT_FALSE(viewer->activeSelf());
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", 1234.5);
  EXPECT_STREQ(text, "1234.50");

  // A narrower screen keeps its size; the same width is not applied twice.
  engine::Screen::SetSize(1280, 720);
  Zek::link::GameLogic::ResetMaxResolution();
  EXPECT_EQ(engine::Screen::width(), 1280);

  // Before its first frame the launcher is not the instance yet.
  EXPECT_EQ(StartLauncher::Instance(), nullptr);
  Zek::link::GameLogic::setDebugLogView(true);  // no launcher to reach: nothing happens
  EXPECT_FALSE(viewer->activeSelf());
  // The launcher becomes the instance during its first frame, so the same call that did nothing
  // above now reaches the viewer.
  Steps(1);
  ASSERT_NE(StartLauncher::Instance(), nullptr);
  Zek::link::GameLogic::setDebugLogView(true);
  EXPECT_TRUE(viewer->activeSelf());
}

TEST_F(StartupTest, FocusChangesReachTheRegisteredHandlers) {
  struct Probe {
    std::vector<bool> seen;
    void OnFocus(bool focused) { seen.push_back(focused); }
  } probe;
  engine::Callback<void(bool)> handler(&probe, &Probe::OnFocus);
  // Registered before a launcher exists: the handler list is reached through a static call and
  // does not belong to one launcher object.
  Zek::link::GameLogic::RegApplicationEvent(handler);
  engine::GameObject::Create("StartLauncher")->AddComponent<StartLauncher>();
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  // The probe is a local variable and the handler points at it, so it must leave the static list
  // before the test returns.
  StartLauncher::OnAppFocus().Remove(handler);
  EXPECT_EQ(probe.seen, (std::vector<bool>{false, true}));
}

TEST_F(StartupTest, ContentScriptsStartInOrderAndEachStepOnce) {
  // The assembled content root: scripts and the compiled tables the start
  // loads; the save goes to this test's own data folder.
  UseContent(ROOMFALL_RUNTIME_CONTENT_DIR);
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  SaveFiles::SetDataFolder(root / "data");
  LogCapture log;
  // Steps three frames instead of the default two. By the end, the whole chain from the first
  // scene to "Main: ready" must have run.
  StartGame(3);

  std::vector<std::string> script;
  for (const auto& line : log.lines) {
    EXPECT_NE(line.kind, engine::LogKind::Error) << line.text;
    EXPECT_NE(line.kind, engine::LogKind::Exception) << line.text;
    // rfind with position 0 tests only the start of the line, and 9 is the length of "[script] "
    // with its space.
    if (line.text.rfind("[script] ", 0) == 0) script.push_back(line.text.substr(9));
  }
  // Comparing the whole list checks order and repetition at once, since a step that ran twice
  // would add a line. The level hook comes before Main.lua is loaded, so the start scripts are the
  // ones that answer it.
  EXPECT_EQ(script,
            (std::vector<std::string>{
                "Tool/utils.lua loaded", "StartScene.lua loaded", "StartMain", "StartMain: save loaded",
                "StartMain: tables loaded", "StartMain: stage tables gathered", "StartMain: resources ready",
                "StartMain: loading the main scene", "OnLevelWasLoaded(1)", "Main.lua loaded", "Main", "Main: ready"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
  // Both launchers and the client survive the load into the main scene.
  ASSERT_NE(StartLauncher::Instance(), nullptr);
  ASSERT_NE(GameLauncher::Instance(), nullptr);
  ASSERT_NE(LuaClient::Instance(), nullptr);
  EXPECT_EQ(LuaClient::Instance()->gameObject(), StartLauncher::Instance()->gameObject());
  EXPECT_FALSE(LuaClient::startMainFailed());
  // The upper bound below would say little about a value nobody had set, so this first checks that
  // it was written.
  EXPECT_TRUE(engine::Shader::HasGlobal("_UnscaledTime"));
  EXPECT_LT(engine::Shader::GetGlobalFloat("_UnscaledTime"), 6.0f);

  // Quitting closes the client once: the scripts hear it and messages stop.
  log.lines.clear();
  engine::Application::Quit();
  EXPECT_TRUE(log.Contains("[script] OnApplicationQuit"));
  EXPECT_EQ(LuaClient::Instance(), nullptr);
  EXPECT_EQ(LuaClient::GetMainState(), nullptr);
  // With the client gone this message has no receiver; the call must simply return.
  LuaClient::loadLuaFunc("{\"funcid\":4}");
  // The reset takes down what is left after quitting and so gives a second chance to send the quit
  // message. The count below must still be one.
  engine::Engine::Instance().Reset();
  int quits = 0;
  for (const auto& line : log.lines) quits += line.text == "[script] OnApplicationQuit";
  EXPECT_EQ(quits, 1);
}
