// The immediate-mode debug GUI's layout and frame lists, and its drawing
// into a widget draw list.
#include "platform/widgets/DebugGui.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/VertexHelper.h"

namespace engine {
namespace {

constexpr int kDebugGuiDefaultFont = 13;
constexpr float kDebugGuiLineGap = 4;
constexpr float kDebugGuiToggleBox = 14;

// The whole GUI state lives in one instance; submissions go to pending and drawing reads shown, so
// a half-built frame is never drawn.
struct DebugGuiState {
  std::vector<DebugGuiItem> pending;
  std::vector<DebugGuiItem> shown;
  Rect area;
  float cursor = 0;  // next item's top inside the area, before the scroll
  float scroll = 0;
  int fontSize = kDebugGuiDefaultFont;
  Color color{1, 1, 1, 1};
  bool bold = false;
};

DebugGuiState& DebugGuiStateOf() {
  static DebugGuiState state;
  return state;
}

// Ends the GUI's frames: registered with the engine when something first
// submits, so a game without overlays runs no such system.
class DebugGuiFrames : public EngineSystem {
 public:
  // Swaps the lists once the frame's submissions are in.
  void EndOfFrame() override { DebugGui::EndFrame(); }
  void OnReset() override { DebugGui::Clear(); }
};

// The static initialiser runs once, so later calls add no second system, which would end each
// frame twice.
void DebugGuiEnsureFrames() {
  static DebugGuiFrames* frames = [] {
    auto* f = new DebugGuiFrames();
    Engine::Instance().AddSystem(f);
    return f;
  }();
  (void)frames;
}

// The mouse in GUI pixels (Input's origin is the bottom left).
Vector2 DebugGuiMouse() {
  const Vector2 p = Input::mousePosition();
  return {p.x, static_cast<float>(Screen::height()) - p.y};
}

// Stacks one item below the last and stamps it with the current style. At font size 13 a line is
// 17 pixels high, so tops fall at 0, 17 and 34 inside the area. The returned reference holds only
// until the next item is added, since the list may reallocate.
DebugGuiItem& DebugGuiPlace(DebugGuiItem::Kind kind, const std::string& text) {
  DebugGuiState& g = DebugGuiStateOf();
  DebugGuiItem item;
  item.kind = kind;
  item.text = text;
  item.fontSize = g.fontSize;
  item.color = g.color;
  item.bold = g.bold;
  const float height = static_cast<float>(g.fontSize) + kDebugGuiLineGap;
  item.rect = {g.area.x, g.area.y + g.cursor - g.scroll, g.area.width, height};
  // The clip is the unscrolled area, so items scrolled past its edge are cut there.
  item.clip = g.area;
  g.cursor += height;
  g.pending.push_back(std::move(item));
  return g.pending.back();
}

}  // namespace

void DebugGui::BeginArea(Rect area) {
  DebugGuiEnsureFrames();
  DebugGuiState& g = DebugGuiStateOf();
  g.area = area;
  g.cursor = 0;
  g.scroll = 0;
}

void DebugGui::EndArea() {
  DebugGuiState& g = DebugGuiStateOf();
  g.area = {};
  g.cursor = 0;
  g.scroll = 0;
}

// The caller keeps the scroll position between frames and passes it back in. One wheel unit moves
// three lines, 51 pixels at font size 13; a positive wheel value moves towards the top, and there
// is no limit at the bottom.
Vector2 DebugGui::BeginScrollView(Vector2 scroll) {
  DebugGuiState& g = DebugGuiStateOf();
  if (Input::mousePresent() && g.area.Contains(DebugGuiMouse()))
    scroll.y -= Input::mouseScrollDelta().y * (static_cast<float>(g.fontSize) + kDebugGuiLineGap) * 3;
  scroll.y = std::max(0.0f, scroll.y);
  g.scroll = scroll.y;
  return scroll;
}

// The cursor stays, so later items in the area continue below the scrolled ones, without the
// offset.
void DebugGui::EndScrollView() { DebugGuiStateOf().scroll = 0; }

void DebugGui::SetLabelStyle(int fontSize, Color color, bool bold) {
  DebugGuiState& g = DebugGuiStateOf();
  g.fontSize = fontSize > 0 ? fontSize : kDebugGuiDefaultFont;
  g.color = color;
  g.bold = bold;
}

void DebugGui::Label(const std::string& text) { DebugGuiPlace(DebugGuiItem::Kind::Label, text); }

bool DebugGui::Toggle(bool value, const std::string& caption) {
  DebugGuiItem& item = DebugGuiPlace(DebugGuiItem::Kind::Toggle, caption);
  // Small fonts still get a clickable height: size 8 gives a 12 pixel line, raised to 14.
  const Rect box{item.rect.x, item.rect.y, item.rect.width, std::max(item.rect.height, kDebugGuiToggleBox)};
  // The clip test keeps a toggle that is scrolled out of its area from taking clicks.
  if (Input::GetMouseButtonDown(0) && box.Contains(DebugGuiMouse()) && item.clip.Contains(DebugGuiMouse()))
    value = !value;
  // Stored after the flip, so the shown item already has the new state.
  item.on = value;
  return value;
}

const std::vector<DebugGuiItem>& DebugGui::shown() { return DebugGuiStateOf().shown; }
const std::vector<DebugGuiItem>& DebugGui::pending() { return DebugGuiStateOf().pending; }

void DebugGui::EndFrame() {
  DebugGuiState& g = DebugGuiStateOf();
  g.shown = std::move(g.pending);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
  // frame fills it.
  g.pending.clear();
  // The style falls back to the defaults, so one overlay's style does not leak into the next
  // frame.
  g.fontSize = kDebugGuiDefaultFont;
  g.color = {1, 1, 1, 1};
  g.bold = false;
}

void DebugGui::Clear() { DebugGuiStateOf() = DebugGuiState{}; }

void DebugGui::BuildDrawList(UIDrawList& out, float screenHeight) {
  out.Clear();
  for (const DebugGuiItem& gui : DebugGuiStateOf().shown) {
    // The toggle's box is drawn as text, so a toggle with an empty caption is still drawn while an
    // empty label is skipped.
    const std::string text = gui.kind == DebugGuiItem::Kind::Toggle ? (gui.on ? "[x] " : "[ ] ") + gui.text : gui.text;
    if (text.empty()) continue;
    const float width = TextMetrics::Width(text, gui.fontSize);
    const float lineHeight = TextMetrics::LineHeight(gui.fontSize);
    const float x0 = gui.rect.x, x1 = gui.rect.x + width;
    // Flips y to the bottom left origin: on a 720 pixel screen an item 10 pixels from the top has
    // its upper edge at 710.
    const float y1 = screenHeight - gui.rect.y, y0 = y1 - lineHeight;
    UIDrawItem item;
    // A rectangle starts at its lower edge here, so the clip's bottom is flipped: top 10 and
    // height 100 on a 720 pixel screen give y = 610.
    item.clip = Rect{gui.clip.x, screenHeight - gui.clip.yMax(), gui.clip.width, gui.clip.height};
    const int tex = item.mesh.AddTexture({UITexture::Kind::TextRun, text, gui.fontSize});
    UIVertex quad[4] = {{{x0, y0, 0}, gui.color, {0, 0}, tex},
                        {{x0, y1, 0}, gui.color, {0, 1}, tex},
                        {{x1, y1, 0}, gui.color, {1, 1}, tex},
                        {{x1, y0, 0}, gui.color, {1, 0}, tex}};
    item.mesh.AddQuad(quad);
    out.items.push_back(std::move(item));
  }
}

}  // namespace engine
