#include "services/ApplicationEvent.h"

#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/GameDebugger.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "save/LocalSave.h"
#include "save/PlayerPrefsMgr.h"
#include "save/net/NetManager.h"
#include "save/progress/HarvestData.h"
#include "services/SdkManager.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace {
const engine::ResetRegistry::Entry kApplicationEventReset("services.ApplicationEvent", &ApplicationEvent::Reset);
constexpr int64_t kTwoDaysTicks = 2LL * 24 * 3600 * Zek::Util::DateTime::kTicksPerSecond;
}  // namespace

ApplicationEvent::ApplicationEvent() = default;
ApplicationEvent::~ApplicationEvent() {
  if (Instance == this) Instance = nullptr;
}

void ApplicationEvent::Reset() {
  Instance = nullptr;
  bQuit = false;
  login_callback = nullptr;
  OnAppPause.Clear();
  OnOnlyMain.Clear();
  AdsPause = [](bool) {};
}

void ApplicationEvent::EnsureCreated() {
  if (Instance != nullptr) return;
  engine::GameObject* object = engine::GameObject::Create("ApplicationEvent").Get();
  engine::DontDestroyOnLoad(object);
  object->AddComponent<ApplicationEvent>();
}

void ApplicationEvent::Awake() {
  Instance = this;
  // Never undone: the instance lives as long as the application.
  WindowUI::OnInGameWindowClose().Add(
      engine::Callback<void(WindowID, const std::vector<WindowID>&)>(this, &ApplicationEvent::OnWindowClose));
  WindowUI::OnInGameWindowOpen().Add(
      engine::Callback<void(WindowID, const std::vector<WindowID>&)>(this, &ApplicationEvent::OnWindowOpen));
}

void ApplicationEvent::OnDestroy() {
  // The engine's own teardown (a reset, the end of the program): the window
  // events must not call a destroyed component.
  WindowUI::OnInGameWindowClose().Remove(
      engine::Callback<void(WindowID, const std::vector<WindowID>&)>(this, &ApplicationEvent::OnWindowClose));
  WindowUI::OnInGameWindowOpen().Remove(
      engine::Callback<void(WindowID, const std::vector<WindowID>&)>(this, &ApplicationEvent::OnWindowOpen));
  if (Instance == this) Instance = nullptr;
}

void ApplicationEvent::OnApplicationPause(bool paused) {
  // 1. The ad service hears every notice, the first one included.
  AdsPause(paused);
  // 2. The first notice after creation does nothing else.
  if (bFirstInGame) {
    bFirstInGame = false;
    return;
  }
  // 3. The game's own event.
  isPause = paused;
  if (OnAppPause.HasSubscribers()) OnAppPause.Invoke(paused);
  // 4. To the background: the counter is written, then the app-end record.
  if (paused) {
    PlayerPrefsMgr::Instance().gametime.flush();
    SdkManager::send_app_end();
    return;
  }
  // 5. Back: the scripts treat the interruption of a run that can take it.
  if (GameLogic::InGame() && GameLogic::BattleData().GetMode() != BattleModuleData::GameMode::eMatchDefenceTime &&
      !GameLogic::Paused())
    LuaClient::loadLuaFunc("{\"funcid\":8}");
  SdkManager::send_event(SdkManager::app_start);
}

void ApplicationEvent::OnApplicationQuit() {
  PlayerPrefsMgr::Instance().gametime.flush();
  SdkManager::send_app_end();
  bQuit = true;
}

void ApplicationEvent::LateUpdate() {
  // 1. A due only-main check.
  if (bCheckOnlyMain) check_only_main();
  // 2. Play time counts only during a run.
  if (!GameLogic::InGame()) return;
  // 3. The current whole second of real time since start-up.
  PlayerPrefsMgr::PrefDataInt& counter = PlayerPrefsMgr::Instance().gametime;
  gametime = counter.value;
  const int second = static_cast<int>(std::trunc(engine::Time::realtimeAsDouble()));
  currentgametime = second;
  // 4. At most one second a frame.
  if (second == lastgametime) return;
  lastgametime = second;
  gametime += 1;
  counter.value = gametime;
}

void ApplicationEvent::OnWindowOpen(WindowID openID, const std::vector<WindowID>&) {
  if (openID == WindowID::WindowID_Main) return;
  bCheckOnlyMain = false;
  bOnlyMain = false;
}

void ApplicationEvent::OnWindowClose(WindowID, const std::vector<WindowID>& holdlist) {
  if (holdlist.size() != 1 || holdlist[0] != WindowID::WindowID_Main) return;
  bCheckOnlyMain = true;
  bOnlyMain = true;
}

void ApplicationEvent::check_only_main() {
  bCheckOnlyMain = false;
  GuideManager& guide = HoldManager::Guide();
  bool started = guide.mCard && guide.mCard->CheckGuide();
  if (!started) started = guide.mEquip && guide.mEquip->CheckGuide();
  if (!started && OnOnlyMain.HasSubscribers()) OnOnlyMain.Invoke();
  Facade::Instance()->SendNotification("MainUI_UpdatePage");
}

bool ApplicationEvent::check_app_start() {
  LocalSave& save = LocalSave::Instance();
  // 1.-2. A resumable run wins.
  save.BattleIn_CheckInit();
  if (save.BattleIn_GetIn()) {
    WindowUI::ShowWindow(WindowID::WindowID_CheckBattleIn);
    return true;
  }
  // 3. The idle harvest, once the server time is known.
  if (Zek::Net::NetManager::NetTime() > 0 && save.mHarvest && save.mHarvest->get_can_reward() &&
      save.Card_GetHarvestAvailable()) {
    WindowUI::ShowWindow(WindowID::WindowID_AdHarvest);
    return true;
  }
  return false;
}

bool ApplicationEvent::CheckNotice() {
  const int64_t first = SdkManager::get_first_setup_time();
  const int64_t now = SdkManager::UtcNowTicks();
  if (now - first < kTwoDaysTicks || PlayerPrefsEncrypt::HasKey("first_test_notice")) return false;
  PlayerPrefsEncrypt::SetInt("first_test_notice", 0);
  WindowUI::ShowWindow(WindowID::WindowID_TestNotice);
  return true;
}

void ApplicationEvent::on_gamecenter_change(std::string_view message) {
  GameDebugger::Log("授权 on_gamecenter_change = " + std::string(message));
  if (message != "true" && SdkManager::GameCenter_get_login_count() != 0) SdkManager::GameCenter_add_login_count();
}

void ApplicationEvent::on_login_callback(std::string_view gamecenterid) {
  GameDebugger::Log("授权 on_login_callback = " + std::string(gamecenterid));
  if (login_callback) GameDebugger::Log("授权 on_login_callback success!!!");
}
