// HubTour: the hub tour's taps, the windows they open and their closing,
// one step a frame.
#include "app/HubTour.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string_view>

#include "app/EventWindowPilot.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Button.h"
#include "services/device/DeviceInfo.h"
#include "services/device/WebView.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/UIResourceDefine.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowUI.h"

namespace app {
namespace {

// A page the tour's taps would show in the system's browser is only named:
// a census run opens nothing outside the game.
class TourWebView final : public WebView {
 public:
  bool Show(const std::string& url) override {
    engine::Log::Info("hub tour: a page would open: " + url);
    return true;
  }
};

// The buttons that leave the hub for a run, by their window and the end of
// their path: the tour stays at the hub.
struct LeavesHub {
  WindowID window;
  std::string_view path;
};
constexpr LeavesHub kLeavesHub[] = {
    {WindowID::WindowID_Main, "Button_Start"},
    {WindowID::WindowID_Active, "ActiveDiff"},
    {WindowID::WindowID_Challenge, "mInfoCtrl/Button_Challenge"},
};
// In the run, the answer that leaves it for the hub: the tour goes home
// through it only at the end of the run's windows.
constexpr LeavesHub kLeavesRun = {WindowID::WindowID_PopWindow, "Button_Sure"};
// The battle screen's pause button.
constexpr LeavesHub kPause = {WindowID::WindowID_Battle, "Button_Pause"};

// Whether a tour path ends with `end`, whichever of its same-named
// siblings the last step is.
bool EndsWith(std::string_view text, std::string_view end) {
  const std::size_t mark = text.rfind('#');
  if (mark != std::string_view::npos && text.find('/', mark) == std::string_view::npos) text = text.substr(0, mark);
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A button that closes its window: tapped after the rest of the window.
bool Closes(std::string_view path) {
  std::string lower(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("close") != std::string::npos || lower.find("shadow") != std::string::npos ||
         lower.find("back") != std::string::npos || lower.find("continue") != std::string::npos;
}

engine::GameObject* PanelOf(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  if (row == nullptr || !Facade::HasCore(Facade::DEFAULT_KEY)) return nullptr;
  auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(row->ClassName));
  return window ? window->Panel() : nullptr;
}

// A child's step in a tour path: its name, and "#k" after it for the k-th
// (from 1) of the siblings of the same name that come before it, so that
// the three offers of a shop row built from one template are three buttons.
std::string StepOf(engine::Transform* parent, std::size_t index) {
  const std::string& name = parent->GetChild(index)->gameObject()->name();
  std::size_t before = 0;
  for (std::size_t i = 0; i < index; ++i)
    if (parent->GetChild(i)->gameObject()->name() == name) ++before;
  return before == 0 ? name : name + "#" + std::to_string(before);
}

// The object a tour path names below `at`, or null.
engine::Transform* FindPath(engine::Transform* at, std::string_view path) {
  while (at != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    engine::Transform* next = nullptr;
    for (std::size_t i = 0; i < at->childCount() && next == nullptr; ++i)
      if (StepOf(at, i) == step) next = at->GetChild(i);
    at = next;
  }
  return at;
}

// The objects below `at` with a button, depth first in child order, by
// their paths below the panel.
void CollectButtons(engine::Transform* at, const std::string& path, std::vector<std::string>& out) {
  for (std::size_t i = 0; i < at->childCount(); ++i) {
    engine::Transform* child = at->GetChild(i);
    engine::GameObject* object = child->gameObject();
    if (!object->activeInHierarchy()) continue;
    const std::string step = StepOf(at, i);
    const std::string childPath = path.empty() ? step : path + "/" + step;
    if (object->GetComponent<ButtonCtrl>() != nullptr || object->GetComponent<engine::Button>() != nullptr)
      out.push_back(childPath);
    CollectButtons(child, childPath, out);
  }
}

bool InRun() {
  GameManager* game = GameLogic::Game();
  return game != nullptr && game->GetGameState() == GameManager::GameState::eGaming;
}

}  // namespace

void HubTour::AfterFrame() {
  if (over_) return;
  for (WindowID id : OpenWindows()) seen_.insert(id);
  if (!started_) {
    if (WindowUI::IsWindowOpened(WindowID::WindowID_Main) && ++hubFrames_ >= kSettleFrames) Start();
    return;
  }
  if (phase_ == Phase::eToRun) {
    StepToRun();
    return;
  }
  if (phase_ == Phase::eToHub) {
    StepToHub();
    return;
  }
  if (InRun() != (phase_ == Phase::eRun)) {
    engine::Log::Warning(std::string("hub tour: a tap ") + (InRun() ? "started a run" : "ended the run") +
                         "; the tour ends at " + std::to_string(taps_) + " taps");
    over_ = true;
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Step();
}

void HubTour::Start() {
  started_ = true;
  EssentialKit::SetWebView(std::make_unique<TourWebView>());
  PushOpenWindows();
}

void HubTour::PushOpenWindows() {
  Level level;
  level.windows = OpenWindows();
  level.before = level.windows;
  level.buttons = Buttons(level.windows);
  levels_.push_back(std::move(level));
}

bool HubTour::FindButton(WindowID window, std::string_view end, Key& out) {
  engine::GameObject* panel = PanelOf(window);
  if (panel == nullptr) return false;
  std::vector<std::string> paths;
  CollectButtons(panel->transform(), "", paths);
  for (const std::string& path : paths)
    if (EndsWith(path, end)) {
      out = Key{window, path};
      return true;
    }
  return false;
}

void HubTour::NextPhase() {
  levels_.clear();
  phaseFrames_ = 0;
  Key key;
  if (phase_ == Phase::eHub && FindButton(WindowID::WindowID_Main, "Button_Start", key) && Tap(key)) {
    engine::Log::Info("hub tour: tap " + std::to_string(static_cast<int32_t>(key.window)) + " " + key.path);
    ++taps_;
    phase_ = Phase::eToRun;
    return;
  }
  if (phase_ == Phase::eRun) {
    // Pause again, ask to go home and answer yes.
    wayHome_.clear();
    hubFrames_ = 0;
    Key pause;
    if (FindButton(kPause.window, kPause.path, pause)) wayHome_.push_back(pause);
    wayHome_.push_back(Key{WindowID::WindowID_Pause, "Button_Home"});
    wayHome_.push_back(Key{kLeavesRun.window, std::string(kLeavesRun.path)});
    phase_ = Phase::eToHub;
    return;
  }
  if (phase_ == Phase::eHub) engine::Log::Warning("hub tour: the hub has no start button to tap");
  over_ = true;
  engine::Log::Info("hub tour: " + std::to_string(taps_) + " taps, " + std::to_string(seen_.size()) + " windows seen");
}

void HubTour::StepToRun() {
  if (++phaseFrames_ > kRunFrames) {
    engine::Log::Warning("hub tour: the run did not come up to be paused");
    over_ = true;
    return;
  }
  Key pause;
  if (!InRun() || !FindButton(kPause.window, kPause.path, pause)) return;
  if (++wait_ < kSettleFrames) return;
  wait_ = 0;
  // The run's level holds the pause button alone: the rest of the battle
  // screen plays the run.
  Level run;
  run.windows = {kPause.window};
  run.before = OpenWindows();
  run.buttons = {pause};
  met_.insert(pause);
  levels_.push_back(std::move(run));
  phase_ = Phase::eRun;
}

void HubTour::StepToHub() {
  if (++phaseFrames_ > kRunFrames) {
    engine::Log::Warning("hub tour: the way home did not bring the hub back");
    over_ = true;
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (!wayHome_.empty()) {
    Key key = wayHome_.front();
    wayHome_.erase(wayHome_.begin());
    Key found;
    if (FindButton(key.window, key.path, found)) key = found;
    if (!Tap(key)) {
      engine::Log::Warning("hub tour: on the way home, " + key.path + " of window " +
                           std::to_string(static_cast<int32_t>(key.window)) + " could not be tapped");
      over_ = true;
      return;
    }
    engine::Log::Info("hub tour: tap " + std::to_string(static_cast<int32_t>(key.window)) + " " + key.path);
    ++taps_;
    wait_ = kLookFrames;
    return;
  }
  if (InRun() || !WindowUI::IsWindowOpened(WindowID::WindowID_Main)) return;
  if (++hubFrames_ < 2 * kSettleFrames) return;
  phase_ = Phase::eBackHome;
  PushOpenWindows();
}

void HubTour::Step() {
  if (tapped_) {
    tapped_ = false;
    AddShown(levels_.back());
    std::vector<WindowID> opened;
    for (WindowID id : OpenWindows())
      if (std::find(before_.begin(), before_.end(), id) == before_.end()) opened.push_back(id);
    if (!opened.empty() && levels_.size() < kMaxDepth) {
      Level level;
      level.windows = opened;
      level.before = before_;
      level.buttons = Buttons(opened);
      levels_.push_back(std::move(level));
      return;
    }
  }
  Level& level = levels_.back();
  while (level.next < level.buttons.size() && taps_ < kMaxTaps) {
    const Key key = level.buttons[level.next++];
    before_ = OpenWindows();
    if (!Tap(key)) continue;
    engine::Log::Info("hub tour: tap " + std::to_string(static_cast<int32_t>(key.window)) + " " + key.path);
    ++taps_;
    tapped_ = true;
    wait_ = kLookFrames;
    return;
  }
  if (levels_.size() == 1) {
    NextPhase();
    return;
  }
  Close(level);
  levels_.pop_back();
  wait_ = kLookFrames;
}

std::vector<HubTour::Key> HubTour::Buttons(const std::vector<WindowID>& windows) {
  std::vector<Key> first, last;
  for (WindowID id : windows) {
    engine::GameObject* panel = PanelOf(id);
    if (panel == nullptr) continue;
    std::vector<std::string> paths;
    CollectButtons(panel->transform(), "", paths);
    for (const std::string& path : paths) {
      const bool leaves = std::any_of(std::begin(kLeavesHub), std::end(kLeavesHub),
                                      [&](const LeavesHub& l) { return l.window == id && EndsWith(path, l.path); }) ||
                          (kLeavesRun.window == id && EndsWith(path, kLeavesRun.path));
      if (leaves || !met_.insert(Key{id, path}).second) continue;
      (Closes(path) ? last : first).push_back(Key{id, path});
    }
  }
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

void HubTour::AddShown(Level& level) {
  std::vector<WindowID> open;
  for (WindowID id : level.windows)
    if (WindowUI::IsWindowOpened(id)) open.push_back(id);
  std::vector<Key> shown = Buttons(open);
  auto closing = std::find_if(shown.begin(), shown.end(), [](const Key& k) { return Closes(k.path); });
  const auto at = level.buttons.begin() + static_cast<std::ptrdiff_t>(level.next);
  std::vector<Key> closers(closing, shown.end());
  level.buttons.insert(at, shown.begin(), closing);
  level.buttons.insert(level.buttons.end(), closers.begin(), closers.end());
}

bool HubTour::Tap(const Key& key) {
  if (!WindowUI::IsWindowOpened(key.window)) return false;
  engine::GameObject* panel = PanelOf(key.window);
  engine::Transform* at = panel != nullptr ? FindPath(panel->transform(), key.path) : nullptr;
  if (at == nullptr || !at->gameObject()->activeInHierarchy()) return false;
  if (auto* button = at->gameObject()->GetComponent<ButtonCtrl>()) return EventWindowPilot::Tap(button);
  auto* button = at->gameObject()->GetComponent<engine::Button>();
  if (button == nullptr || !button->IsInteractable()) return false;
  button->onClick().Invoke();
  return true;
}

std::vector<WindowID> HubTour::OpenWindows() {
  std::vector<WindowID> open;
  for (const auto& [id, row] : UIResourceDefine::windowClass())
    if (WindowUI::IsWindowOpened(id)) open.push_back(id);
  return open;
}

void HubTour::Close(const Level& level) {
  std::vector<WindowID> open = OpenWindows();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (std::find(level.before.begin(), level.before.end(), *it) == level.before.end()) WindowUI::CloseWindow(*it);
}

}  // namespace app
