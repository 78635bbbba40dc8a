// A small panel for checking the widgets on the desktop: a panel image, a
// title text, an icon image and a button whose click logs "button clicked".
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

// Names and colours of the demo, for checks of what the window shows.
struct WidgetsDemoLayout {
  static constexpr const char* kRoot = "WidgetsDemo";
  static constexpr const char* kTitle = "WidgetsDemo/Panel/Title";
  static constexpr const char* kButton = "WidgetsDemo/Panel/Button";
  static constexpr Color kTitleColor{1.0f, 0.85f, 0.1f, 1};
  static constexpr Color kPanelColor{0.2f, 0.25f, 0.32f, 1};
};

// Creates the demo canvas in the active scene (and loads the UI font when no
// font is loaded yet).
void BuildWidgetsDemo();

}  // namespace engine
