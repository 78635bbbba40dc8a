/*
 * Builds, opens and closes the network windows' panels around one static State. OpenWindow goes
 * through Ensure, which makes the canvas and the panel on first use, then passes the window its
 * data through the controller found on the panel. CloseWindow and IsOpen look panels up with
 * Panel, which builds nothing. ShowNetDoing and ShowServerAssert put their data in the state
 * before opening, since OpenWindow reads it from there. The texts, the clock and the store opener
 * are function objects that callers can replace.
 */
#include "save/netwindows/NetWindows.h"

#include <ctime>
#include <map>

#include "framework/data/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMetrics.h"
#include "save/netwindows/ForceUpdateUICtrl.h"
#include "save/netwindows/NetDoingUICtrl.h"
#include "save/netwindows/ServerAssertUICtrl.h"
#include "save/netwindows/TestNoticeUICtrl.h"

namespace Zek::Net {
namespace {

// Date-time ticks of 1970-01-01 (100 ns units since the year 1).
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

// Panels are keyed by window id and hang under root, so they are valid no longer than root is.
struct State {
  engine::Ref<engine::GameObject> root;
  std::map<int32_t, engine::Ref<engine::GameObject>> panels;
  int netDoingCount = 0;
  NetDoingType netDoingType = NetDoingType::netdoing_http;
  // Set by ShowServerAssert and used up by the next opening of that window.
  std::optional<ServerAssertUICtrl::Transfer> serverAssert;
  bool loadedFont = false;  // the windows loaded the font and release it
};

State& S() {
  static State state;
  return state;
}

std::string LanguageText(std::string_view key) { return LanguageManager::Instance().GetLanguageByTID(key); }

// The UTC offset is added before scaling to ticks, so the result is local time in whole seconds:
// at Unix time 0 and an offset of 3600 it is the epoch constant plus 36000000000.
int64_t LocalNowTicks() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return kUnixEpochTicks + (static_cast<int64_t>(now) + local.tm_gmtoff) * 10000000LL;
}

// Makes an object with a rect of the given size and anchored position; null when either cannot be
// made.
engine::RectTransform* Child(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
  engine::GameObject* go = engine::GameObject::Create(name, parent).Get();
  auto* rt = go != nullptr ? go->AddComponent<engine::RectTransform>() : nullptr;
  if (rt == nullptr) return nullptr;
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at,
                    int fontSize) {
  engine::RectTransform* rt = Child(name, parent, size, at);
  auto* text = rt != nullptr ? rt->gameObject()->AddComponent<engine::Text>() : nullptr;
  if (text == nullptr) return nullptr;
  text->SetFontSize(fontSize);
  text->SetColor(engine::Color::White());
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return text;
}

// `*label` is written once the button's object exists; on a null return it keeps its old value.
engine::Button* MakeButton(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Text** label) {
  engine::RectTransform* rt = Child(name, parent, {200, 60}, at);
  if (rt == nullptr) return nullptr;
  if (auto* face = rt->gameObject()->AddComponent<engine::Image>()) face->SetColor({0.2f, 0.55f, 0.9f, 1});
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  *label = Label("Text", rt->transform(), {180, 50}, {0, 0}, 26);
  return button;
}

engine::GameObject* Root() {
  State& s = S();
  // A root that is gone takes its panels with it, so the map is cleared below and each window is
  // built anew on its next opening.
  if (s.root == nullptr) {
    // A font that is already loaded is left to its owner; loadedFont takes the result of the load
    // made here, and Reset unloads by it.
    if (!engine::TextMetrics::fontLoaded()) s.loadedFont = engine::TextMetrics::LoadBundledFonts();
    s.root = engine::GameObject::Create("NetWindows");
    engine::DontDestroyOnLoad(s.root.Get());
    auto* canvas = s.root->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({800, 600});
    canvas->SetMatchWidthOrHeight(0.5f);
    s.panels.clear();
  }
  return s.root.Get();
}

// A dimmed full-screen panel with a centred box, the window's frame.
engine::RectTransform* Frame(const char* panelName, engine::Transform*& box) {
  engine::RectTransform* panel = Child(panelName, Root()->transform(), engine::Canvas::screenSize(), {0, 0});
  if (panel == nullptr) return nullptr;
  if (auto* dim = panel->gameObject()->AddComponent<engine::Image>()) dim->SetColor({0, 0, 0, 0.6f});
  engine::RectTransform* inner = Child("window", panel->transform(), {520, 360}, {0, 0});
  if (inner == nullptr) return nullptr;
  if (auto* face = inner->gameObject()->AddComponent<engine::Image>()) face->SetColor({0.15f, 0.16f, 0.2f, 1});
  // Set last, so `box` stays null when the frame could not be finished; builders use it after
  // checking the returned panel.
  box = inner->transform();
  return panel;
}

engine::GameObject* BuildNetDoing() {
  engine::RectTransform* panel = Child("NetDoingUIPanel", Root()->transform(), engine::Canvas::screenSize(), {0, 0});
  if (panel == nullptr) return nullptr;
  auto* ctrl = panel->gameObject()->AddComponent<NetDoingUICtrl>();
  ctrl->t = panel;
  ctrl->mCanvasGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  if (auto* dim = panel->gameObject()->AddComponent<engine::Image>()) dim->SetColor({0, 0, 0, 0.5f});
  engine::RectTransform* rotating = Child("RotatingParent", panel->transform(), {64, 64}, {0, 30});
  if (rotating != nullptr) {
    engine::RectTransform* rotate = Child("Image_Rotate", rotating->transform(), {64, 64}, {0, 0});
    if (rotate != nullptr) ctrl->Image_Rotate = rotate->gameObject()->AddComponent<engine::Image>();
  }
  ctrl->Text_Loading = Label("Text_Loading", panel->transform(), {400, 40}, {0, -30}, 24);
  // Called after the fields are set: it sizes `t` and would skip a null one.
  ctrl->OnInit();
  return panel->gameObject();
}

engine::GameObject* BuildServerAssert() {
  engine::Transform* box = nullptr;
  engine::RectTransform* panel = Frame("ServerAssertUIPanel", box);
  if (panel == nullptr) return nullptr;
  auto* ctrl = panel->gameObject()->AddComponent<ServerAssertUICtrl>();
  ctrl->Text_Title = Label("Text_Title", box, {480, 60}, {0, 130}, 32);
  ctrl->Text_Content = Label("Text_Content", box, {480, 200}, {0, 0}, 24);
  return panel->gameObject();
}

engine::GameObject* BuildForceUpdate() {
  engine::Transform* box = nullptr;
  engine::RectTransform* panel = Frame("ForceUpdateUIPanel", box);
  if (panel == nullptr) return nullptr;
  auto* ctrl = panel->gameObject()->AddComponent<ForceUpdateUICtrl>();
  ctrl->Text_Title = Label("Text_Title", box, {480, 60}, {0, 130}, 32);
  ctrl->Text_Content = Label("Text_Content", box, {480, 160}, {0, 20}, 24);
  ctrl->Button_Sure = MakeButton("Button_Sure", box, {0, -120}, &ctrl->Text_Sure);
  ctrl->OnInit();
  ctrl->OnLanguageUpdate();
  return panel->gameObject();
}

engine::GameObject* BuildTestNotice() {
  engine::Transform* box = nullptr;
  engine::RectTransform* panel = Frame("TestNoticeUIPanel", box);
  if (panel == nullptr) return nullptr;
  auto* ctrl = panel->gameObject()->AddComponent<TestNoticeUICtrl>();
  ctrl->Text_Title = Label("Text_Title", box, {480, 60}, {0, 130}, 32);
  engine::RectTransform* view = Child("Scroll View", box, {480, 180}, {0, 10});
  if (view != nullptr) {
    ctrl->mScrolRect = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = Child("Content", view->transform(), {480, 180}, {0, 0});
    ctrl->mScrolRect->SetContent(content);
    if (content != nullptr) ctrl->Text_Content = Label("Text_Content", content->transform(), {460, 180}, {0, 0}, 22);
  }
  ctrl->Button_Sure = MakeButton("Button_Sure", box, {0, -130}, &ctrl->Text_Sure);
  ctrl->OnInit();
  return panel->gameObject();
}

// Returns the window's panel, building it hidden on first use. An id without a builder, or a build
// that fails, gives null.
engine::GameObject* Ensure(int32_t id) {
  // Root comes first: it may clear the map, which would leave the reference taken next dangling if
  // that happened later, inside a builder.
  engine::GameObject* root = Root();
  auto& panel = S().panels[id];
  if (panel != nullptr) return panel.Get();
  engine::GameObject* built = nullptr;
  switch (id) {
    case NetWindows::WindowID_NetDoing:
      built = BuildNetDoing();
      break;
    case NetWindows::WindowID_ServerAssert:
      built = BuildServerAssert();
      break;
    case NetWindows::WindowID_ForceUpdate:
      built = BuildForceUpdate();
      break;
    case NetWindows::WindowID_TestNotice:
      built = BuildTestNotice();
      break;
    default:
      break;
  }
  if (built == nullptr) {
    // operator[] has added an empty entry; without the erase the failed id would stay in the map.
    // `panel` must not be used after this.
    S().panels.erase(id);
    if (root != nullptr) engine::Log::Error("NetWindows: no window " + std::to_string(id));
    return nullptr;
  }
  built->SetActive(false);
  panel = built;
  return built;
}

}  // namespace

// Returns the function object itself, so assigning to the result replaces the text source for
// later calls.
std::function<std::string(std::string_view)>& NetWindows::Text() {
  static std::function<std::string(std::string_view)> text = LanguageText;
  return text;
}

std::function<int64_t()>& NetWindows::NowTicks() {
  static std::function<int64_t()> now = LocalNowTicks;
  return now;
}

std::function<void()>& NetWindows::OpenAppUrl() {
  static std::function<void()> open = [] { engine::Log::Info("NetWindows: open the app's store page"); };
  return open;
}

// Overlapping sends share one panel: show, show, hide, hide counts 1, 2, 1, 0, opening on the
// first and closing on the last. The type of the first show holds until the count is back at 0.
void NetWindows::ShowNetDoing(bool show, NetDoingType type) {
  State& s = S();
  if (show) {
    if (++s.netDoingCount == 1) {
      s.netDoingType = type;
      OpenWindow(WindowID_NetDoing);
    }
    return;
  }
  if (s.netDoingCount == 0) return;  // an unmatched hide
  if (--s.netDoingCount == 0) CloseWindow(WindowID_NetDoing);
}

int NetWindows::NetDoingCount() { return S().netDoingCount; }

void NetWindows::ShowServerAssert(int64_t assertEndTime) {
  S().serverAssert = ServerAssertUICtrl::Transfer{assertEndTime};
  OpenWindow(WindowID_ServerAssert);
}

void NetWindows::OpenWindow(int32_t id) {
  engine::GameObject* panel = Ensure(id);
  if (panel == nullptr) return;
  panel->SetActive(true);
  if (auto* doing = panel->GetComponent<NetDoingUICtrl>()) doing->OnOpen({S().netDoingType});
  if (auto* notice = panel->GetComponent<ServerAssertUICtrl>()) {
    notice->OnOpen(S().serverAssert);
    // Used once: a later opening by id alone has no record and is reported by the panel.
    S().serverAssert.reset();
  }
  if (auto* update = panel->GetComponent<ForceUpdateUICtrl>()) update->OnLanguageUpdate();
  if (auto* test = panel->GetComponent<TestNoticeUICtrl>()) test->OnOpen();
}

void NetWindows::CloseWindow(int32_t id) {
  engine::GameObject* panel = Panel(id);
  // A panel already hidden is left alone. The busy count is not touched here; ShowNetDoing keeps
  // it.
  if (panel == nullptr || !panel->activeSelf()) return;
  if (auto* doing = panel->GetComponent<NetDoingUICtrl>()) doing->OnClose();
  panel->SetActive(false);
}

bool NetWindows::IsOpen(int32_t id) {
  engine::GameObject* panel = Panel(id);
  return panel != nullptr && panel->activeInHierarchy();
}

// The root is tested first because, once it is gone, the map still holds its old entries until
// Root runs again.
engine::GameObject* NetWindows::Panel(int32_t id) {
  State& s = S();
  if (s.root == nullptr) return nullptr;
  auto it = s.panels.find(id);
  return it != s.panels.end() ? it->second.Get() : nullptr;
}

void NetWindows::Reset() {
  State& s = S();
  // The root goes and the font is released before the state is overwritten, as both are found
  // through it.
  if (s.root != nullptr) engine::DestroyImmediate(s.root);
  if (s.loadedFont) engine::TextMetrics::UnloadFont();
  s = State{};
  // The services are statics of their own, so clearing the state does not restore them.
  Text() = LanguageText;
  NowTicks() = LocalNowTicks;
  OpenAppUrl() = [] { engine::Log::Info("NetWindows: open the app's store page"); };
}

}  // namespace Zek::Net
