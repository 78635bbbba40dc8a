// The battle's narrow link to the platform services (subsystem 17) until
// they land: breadcrumbs and analytics messages for the scripts, the
// device's vibration, crash-report metadata, the web view and the store
// review. The services fill the hooks when they install; the defaults do
// nothing (nothing leaves the device).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ServiceLink {
 public:
  struct Hooks {
    // A breadcrumb (code, text); written only while breadcrumbs are enabled.
    std::function<void(int, const std::string&)> dotLogStrMsg;
    // An analytics message (code, JSON text, force).
    std::function<void(int, const std::string&, bool)> dotLogJsonMsg;
    std::function<void()> Vibrate;
    std::function<void(const std::string&, const std::string&)> SetCrashReportMeta;
    // Opens an address in the in-app web view.
    std::function<void(const std::string&)> ShowWebView;
    // Opens an address in the system's browser.
    std::function<void(const std::string&)> OpenBrowser;
    std::function<void()> RequestStoreReview;
    // A report line (name, message); written only while breadcrumbs are
    // enabled.
    std::function<void(const std::string&, const std::string&)> ReportLog;
    // The screen's notch height the top bars keep clear of (0: none).
    std::function<float()> GetFringeHeight;
    // Makes the application's life-cycle reactions and play time (kept
    // across scenes) unless they run already.
    std::function<void()> StartApplicationEvents;
    // ---- From the run flow's link ----
    // A code for the scripts' battle-entry callback (1: a run's set-up begins).
    std::function<void(int)> EnterBattleCallBack;
    // ---- From the hero's link ----
    // The analytics hook of the hero's final death, with the room id it fell
    // in (send_deadlayer); the services send nothing for it.
    std::function<void(int32_t)> send_deadlayer;
    // ---- From the battle's windows ----
    // The analytics records of a run's start (source, stage) and of its end
    // (survive times, source, end type, coins, equipment, stage, room, new
    // best); the sources and end types are the services' numbers (0: the
    // world; end 0: game over, 1: left from the pause window).
    std::function<void(int32_t, int32_t)> send_event_game_start;
    std::function<void(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> send_event_game_end;
    // The mystery shop's analytics record of a step with no goods named yet
    // (the window's "APPEAR").
    std::function<void(const std::string&)> send_event_mysteries;
  };
  static Hooks& Get();
  static void Reset();
};
