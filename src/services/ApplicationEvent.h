// ApplicationEvent: turns the application's life-cycle notices into the
// game's reactions: pause and resume (the ad service, the play-time counter,
// the scripts' interruption message), quit (counter, app-end record, the
// quit flag), the play time of a run counted in whole seconds, and the
// only-main-window check of the hub. One instance lives for the whole run.
#pragma once

#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "services/AtomicEvent.h"
#include "ui/window/WindowID.h"

class ApplicationEvent : public engine::Component {
 public:
  ApplicationEvent();
  ~ApplicationEvent() override;

  // Makes the application's instance (kept across scenes) unless one lives.
  static void EnsureCreated();

  // ---- Engine notices --------------------------------------------------------
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool) override {}
  void OnApplicationQuit() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- Window handlers ---------------------------------------------------------
  void OnWindowOpen(WindowID openID, const std::vector<WindowID>& holdlist);
  void OnWindowClose(WindowID closeID, const std::vector<WindowID>& holdlist);

  // Opens the resume prompt (52) or the idle harvest window (39) when due;
  // true when one opened.
  static bool check_app_start();
  // Opens the test notice (67) once, two days after the first set-up.
  static bool CheckNotice();
  void check_only_main();
  void on_gamecenter_change(std::string_view message);
  void on_login_callback(std::string_view gamecenterid);

  static inline ApplicationEvent* Instance = nullptr;
  // Set once at quit; read by other threads.
  static inline std::atomic<bool> bQuit{false};
  static inline std::function<void(std::string_view)> login_callback;
  static inline AtomicEvent<bool> OnAppPause;
  static inline AtomicEvent<> OnOnlyMain;
  // The ad-mediation service's pause state. The desktop has no mediation
  // service: the default does nothing; tests record.
  static inline std::function<void(bool)> AdsPause = [](bool) {};

  bool isPause = true;
  bool bFirstInGame = true;
  bool bCheckOnlyMain = false;
  bool bOnlyMain = false;
  int gametime = 0;
  int currentgametime = 0;
  int lastgametime = 0;

  static void Reset();
};
