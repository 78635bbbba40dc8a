// The immediate-mode debug GUI: development overlays call it once a frame,
// after the frame's other work (their LateUpdate), to lay out areas, scroll
// views, toggles and labels in screen pixels with the origin at the top left
// and y growing downward. What a frame submits is shown from the end of that
// frame until the end of the next (the desktop window draws it over the
// canvases; the first submission registers the system that ends the GUI's
// frames); tests read the shown items. A toggle flips when the left mouse
// button goes down on it; the mouse wheel scrolls the scroll view under the
// mouse. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/widgets/UIDrawList.h"

namespace engine {

struct DebugGuiItem {
  enum class Kind : int { Label, Toggle };
  Kind kind = Kind::Label;
  Rect rect;  // screen pixels, top left origin, after the scroll offset
  Rect clip;  // the area the item is drawn in
  std::string text;
  int fontSize = 13;
  Color color{1, 1, 1, 1};
  bool bold = false;
  bool on = false;  // toggles
};

class DebugGui {
 public:
  // An area of the screen; items laid out inside it go downward from its top.
  static void BeginArea(Rect area);
  static void EndArea();
  // A scroll view filling the current area; returns the scroll position after
  // this frame's wheel input (never above the top).
  static Vector2 BeginScrollView(Vector2 scroll);
  static void EndScrollView();
  // Groups change nothing of the layout: items already stack downward.
  static void BeginVertical() {}
  static void EndVertical() {}
  // The font size, colour and weight of the labels that follow (0: default).
  static void SetLabelStyle(int fontSize, Color color = {1, 1, 1, 1}, bool bold = false);
  static void Label(const std::string& text);
  // A captioned switch; returns `value`, flipped when clicked this frame.
  static bool Toggle(bool value, const std::string& caption);

  // What the last complete frame submitted, in submission order.
  static const std::vector<DebugGuiItem>& shown();
  // What this frame has submitted so far.
  static const std::vector<DebugGuiItem>& pending();
  // End of frame: what was submitted becomes what is shown.
  static void EndFrame();
  static void Clear();
  // The shown items as text runs of a draw list (screen pixels, origin at the
  // bottom left, as the widget renderer takes them) for a screen this high.
  static void BuildDrawList(UIDrawList& out, float screenHeight);
};

}  // namespace engine
