// WindowUI: the window manager. Every screen is opened and closed by its id:
// the id is looked up in the window table and checked against the game state
// (hub or run), the window's mediator is made by class name and registered
// with the default facade core. It also switches between hub and run windows,
// keeps the open-window lists and their events, counts the mask and
// network-busy requests, keeps one currency bar, offers one-call openers and
// sweeps the cache of closed panels.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "ui/window/WindowID.h"
#include "ui/window/WindowProxies.h"

class WindowUI {
 public:
  static constexpr float kSweepInterval = 34.5f;
  static constexpr float kCacheAge = 180.0f;

  using WindowEvent = engine::Event<WindowID, const std::vector<WindowID>&>;

  // Starts the cache sweep (once).
  static void Init();
  // True once Init has run (the game's windows are set up).
  static bool IsInit() { return Update_bInit; }
  static void ShowWindow(WindowID id);
  // The table's state of the windows that the scripts show themselves.
  static constexpr int kScriptedState = 4;
  // Opens, for the scripts, a window of that state as an in-run window
  // (its request only asks the scripts to show it); nothing for another
  // window or one already open.
  static void ShowScriptedWindow(WindowID id);
  static void CloseWindow(WindowID id);
  static bool IsWindowOpened(WindowID id);
  // Whether the window table's row of `id` names a window class this build
  // has (a window without one stays closed when shown).
  static bool HasWindowClass(WindowID id);
  static bool GetOnlyMain();
  static void CloseGameIn();
  static void CloseGameOut();
  static void CloseAllWindows();
  static void GameOver();
  static void GameBegin();
  static void ShowCurrency(WindowID id);
  static void CloseCurrency();
  // Counted: the mask opens at 1 on a show and closes at 0 on a hide; the
  // count is not clamped.
  static void ShowMask(bool show);
  static void ShowNetDoing(bool show, int32_t type);
  static void setParamType(int32_t type) { paramType = type; }
  static void ReOpenMain();
  static bool GetReOpenMainClose(WindowID id);
  static void ShowPop() {}
  static void Pop_MissBefore() {}
  static void PopClose() {}

  // ---- One-call openers ---------------------------------------------------------------
  static void ShowRewardSimple(const std::vector<RewardEntry>& list);
  static void ShowRewardUI(const std::vector<RewardEntry>& list);
  static void ShowPopWindowUI(const std::string& title, const std::string& content, std::function<void()> callback);
  static void ShowPopWindowOneUI(const std::string& title, const std::string& content, const std::string& sure,
                                 bool showclosebutton, std::function<void()> callback);
  static void ShowGoldBuy(int32_t buytype, int64_t gold, std::function<void(int32_t)> callback);
  static void ShowShopSingle(int32_t type, std::function<void()> onClose);
  static void ShowServerAssert(int64_t assertendtime);
  static void ShowAdInsideUI(int32_t source, std::function<void(bool)> finish);
  static void ShowLoading(std::function<void()> loading, std::function<void()> end1, std::function<void()> end2,
                          BattleLoadProxy::LoadingType type);
  // Leaves the battle for the main scene, whose script opens the hub: under
  // the loading screen's cover the run's windows close and the battle is held
  // still; once the cover has gone the hold ends and scene `mainScene` loads
  // (a failure is reported under `reporter`).
  static void LeaveBattleForMainScene(const char* mainScene, const char* reporter);

  // One pass of the cache sweep: destroys at most one closed panel older than
  // kCacheAge seconds.
  static void OnUpdate();

  static WindowEvent& OnInGameWindowOpen();
  static WindowEvent& OnInGameWindowClose();

  // ---- State (read by tests and the scripts) ---------------------------------------
  static const std::vector<WindowID>& OutGameList() { return mOutGameList; }
  static const std::vector<WindowID>& InGameList() { return mInGameList; }
  static const std::vector<WindowID>& AllList() { return mAllList; }
  static int32_t MaskCount() { return mMaskCount; }
  static int32_t NetDoingCount() { return mNetDoingCount; }
  static WindowID CurrentCurrencyID() { return mCurrentCurrencyID; }
  static int32_t ParamType() { return paramType; }
  // Back to the values of a first use: lists, counters, currency ids, the
  // sweep, the panel cache (the engine reset, tests).
  static void ResetState();
  // Fills the base's window link and the run flow's skill choice with this manager.
  static void Install();

 private:
  static void CloseMediator(WindowID id);
  static void RemoveFirst(std::vector<WindowID>& list, WindowID id);

  static inline WindowID mCurrentCurrencyID = WindowID::WindowID_Invaild;
  static inline WindowID mBeforeCurrencyID = WindowID::WindowID_Invaild;
  static inline int32_t mMaskCount = 0;
  static inline int32_t mNetDoingCount = 0;
  static inline int32_t paramType = 1;
  static inline std::vector<WindowID> mOutGameList, mInGameList, mAllList;
  static inline bool Update_bInit = false;
};
