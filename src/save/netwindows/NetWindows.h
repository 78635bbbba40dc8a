// The network windows: the busy indicator (57), the forced-update notice
// (65), the test notice (67) and the maintenance notice (72), each a widget
// panel built in code under one canvas the first time it opens and kept
// (hidden) afterwards. Opening and closing go through here; the busy
// indicator is counted, so it closes on the hide that matches its first show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "save/net/NetSaveLink.h"

namespace Zek::Net {

class NetWindows {
 public:
  enum WindowID : int32_t {
    WindowID_NetDoing = 57,
    WindowID_ForceUpdate = 65,
    WindowID_TestNotice = 67,
    WindowID_ServerAssert = 72,
  };

  // The counted busy indicator of the sender.
  static void ShowNetDoing(bool show, NetDoingType type);
  static int NetDoingCount();
  // The maintenance notice until `assertEndTime` (local date-time ticks).
  static void ShowServerAssert(int64_t assertEndTime);
  // Windows by id; an unknown id is reported and ignored.
  static void OpenWindow(int32_t id);
  static void CloseWindow(int32_t id);
  static bool IsOpen(int32_t id);
  // The panel object of a window (null before it was first opened).
  static engine::GameObject* Panel(int32_t id);

  // ---- Services the windows call (replaceable) ---------------------------
  // The text of a key in the current language, "{0}" placeholders kept.
  static std::function<std::string(std::string_view)>& Text();
  // The current local date and time as ticks (100 ns since the year 1).
  static std::function<int64_t()>& NowTicks();
  // Opens the app's own store page.
  static std::function<void()>& OpenAppUrl();

  // Hides and forgets every panel, the count and the services (tests).
  static void Reset();
};

}  // namespace Zek::Net
