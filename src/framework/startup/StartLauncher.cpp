#include "framework/startup/StartLauncher.h"

#include <clocale>
#include <filesystem>
#include <locale>
#include <utility>

#include "framework/bundles/ABConst.h"
#include "framework/bundles/AssetBundleManager.h"
#include "framework/links/GameLogic.h"
#include "framework/startup/DevicePerformanceUtil.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

StartLauncher::StartLauncher(engine::Ref<engine::GameObject> logViewer) : reporter(logViewer) {}

StartLauncher* StartLauncher::Instance() { return instance_.Get(); }

engine::Event<bool>& StartLauncher::OnAppFocus() {
  static engine::Event<bool> event;
  return event;
}

void StartLauncher::Awake() {
  engine::Time::SetTargetFrameRate(60);
  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
  ApplyCulture();
  Zek::link::GameLogic::ResetMaxResolution();
  if (loadLocalBundleList) loadLocalBundleList();
  if (reporter) reporter->SetActive(false);
  engine::Log::Info("StartLauncher: application settings applied");
}

void StartLauncher::LoadLocalBundleList() {
  if (!ABConst::LoadFromAB) return;
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  // Content that ships no bundle configuration has no bundles: every load
  // goes to the content folder, and that is no error.
  std::error_code ec;
  const std::string& config = AssetBundleManager::m_ABConfigABName;
  if (bundles.GetUpdateFilePath(config).empty() &&
      !std::filesystem::is_regular_file(bundles.ABLoadPath() + config, ec)) {
    engine::Log::Info("StartLauncher: no packaged bundles, resources load from the content folder");
    return;
  }
  bundles.LoadLocalABConfig();
}

void StartLauncher::ApplyCulture() {
  // "en-US" formatting: "." as the decimal point and no digit grouping by
  // default, which is the classic locale. The global locale is the default
  // of every thread, the save writer's included.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
}

void StartLauncher::Start() {
  instance_ = engine::Ref<StartLauncher>(this);
  gameObject()->AddComponent<LuaClient>();
  engine::DontDestroyOnLoad(gameObject());
}

void StartLauncher::OnApplicationFocus(bool focused) {
  if (!OnAppFocus().empty()) OnAppFocus().Invoke(focused);
}

void StartLauncher::OnApplicationPause(bool /*paused*/) {
  // The ad-mediation service takes the pause flag; this build has none.
}

void StartLauncher::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

void StartLauncher::setLogViewEnable(bool enable) {
  if (reporter) reporter->SetActive(enable);
}
