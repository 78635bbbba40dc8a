// The window table: for every window id the class name of its mediator, its
// layer, whether it shows inside the shared pop-up frame and its state (when
// it may open and which open-window lists track it). Walks go in table
// order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/window/WindowID.h"
#include "ui/window/WindowMediator.h"

class UIResourceDefine {
 public:
  struct WindowData {
    std::string ClassName;
    WindowMediator::LayerType LayerType = WindowMediator::LayerType::eRoot;
    bool isPop = false;
    // 0 hub only, 1 in a run only, 2 always, 3 always and untracked, 4 never.
    int State = 0;
  };

  // The rows in table order.
  static const std::vector<std::pair<WindowID, WindowData>>& windowClass();
  // The row of an id, or null.
  static const WindowData* Find(WindowID id);
  // From the first row whose class name matches; eRoot and false without one.
  static WindowMediator::LayerType GetWindowLayerType(const std::string& className);
  static bool GetWindowPop(const std::string& className);
};
