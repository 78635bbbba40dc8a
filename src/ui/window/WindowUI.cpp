/*
 * Opens and closes windows by id: the id's table row gives a class name and a state, the class
 * registry makes the mediator, its panel template is checked, and the facade then holds it under
 * the class name. Static lists record which windows belong to the hub, to the run and to both, and
 * the open and close events carry the combined list. The one-call openers register a proxy with
 * the window's input and then go through ShowWindow. A kept object drives a timed sweep that drops
 * cached panels of closed windows, and ResetState returns all of this to its start values.
 */
#include "ui/window/WindowUI.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "framework/events/SaveNotifications.h"
#include "framework/links/SdkManager.h"
#include "framework/links/WindowLink.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/res/ObjectTemplate.h"
#include "save/net/NetSaveLink.h"
#include "ui/mvc/Facade.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/UIResourceDefine.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowReports.h"

namespace {
// Set while the main window opens: the start-up screen over it stays.
bool windowUiSparesStartUp = false;

WindowUI::WindowEvent& OpenEvent() {
  static WindowUI::WindowEvent event;
  return event;
}
WindowUI::WindowEvent& CloseEvent() {
  static WindowUI::WindowEvent event;
  return event;
}
// The sweep's clock: a kept object that counts unscaled time every frame,
// paused game or not.
class WindowSweep : public engine::Component {
 public:
  // Subtracting the interval instead of zeroing the clock keeps the remainder, and the loop
  // catches up after a long frame: with an interval of 1 second, a frame of 2.5 seconds would run
  // two sweeps and carry 0.5 over.
  void Update() override {
    elapsed_ += engine::Time::unscaledDeltaTime();
    while (elapsed_ >= WindowUI::kSweepInterval) {
      elapsed_ -= WindowUI::kSweepInterval;
      WindowUI::OnUpdate();
    }
  }

 private:
  float elapsed_ = 0;
};

engine::Ref<engine::GameObject>& SweepObject() {
  static engine::Ref<engine::GameObject> object;
  return object;
}

// Without a game the state counts as eMain, so hub windows can open before any game exists while
// windows of row state 1 cannot.
GameManager::GameState CurrentState() {
  GameManager* game = GameLogic::Game();
  return game ? game->GetGameState() : GameManager::GameState::eMain;
}

void SetState(GameManager::GameState state) {
  if (GameManager* game = GameLogic::Game()) game->SetGameState(state);
}

std::string IdText(WindowID id) { return std::to_string(static_cast<int32_t>(id)); }

// The mediator of a row, made by class name, or null after one report.
std::shared_ptr<WindowMediator> MakeMediator(WindowID id, const std::string& className) {
  auto& registry = engine::ClassRegistry<Mediator>::Instance();
  if (!registry.Contains(className)) {
    WindowReports::Once("class:" + className,
                        "window " + IdText(id) + ": no window class '" + className + "'; the window stays closed");
    // A null result makes both openers return before they touch a list, raise an event or register
    // anything.
    return nullptr;
  }
  std::shared_ptr<Mediator> made = registry.Create(className);
  auto window = std::dynamic_pointer_cast<WindowMediator>(made);
  // The name must equal the row's ClassName, because CloseMediator and IsWindowOpened look the
  // mediator up in the facade by that string.
  if (window) window->SetMediatorName(className);
  if (!window)
    WindowReports::Once("class:" + className,
                        "window " + IdText(id) + ": class '" + className + "' is not a window mediator");
  return window;
}

// The child of a template node named `name`; a placed template counts
// under its own root's name unless the placement renames it, and its
// children are the placed template's.
const engine::TemplateNode* ChildNamed(const engine::TemplateNode& node, std::string_view name) {
  // The first child that matches wins; later siblings of the same name are not tried, even if the
  // rest of a path exists only below them.
  for (const engine::TemplateNode& child : node.children) {
    if (child.templatePath.empty()) {
      if (child.name == name) return &child;
      continue;
    }
    auto placed = ResourceManager1::Load<engine::ObjectTemplate>(child.templatePath);
    if (!placed) continue;
    const std::string& shown = child.hasName ? child.name : placed->root().name;
    if (shown == name) return &placed->root();
  }
  return nullptr;
}

// Whether the template holds the node at `path` ("offset/child/Text").
bool HasNode(const engine::TemplateNode& root, std::string_view path) {
  // Walks one name per round. For "offset/child/Text" the rounds look up "offset", "child" and
  // "Text"; at the last one slash is npos, so substr takes the whole rest and the path becomes
  // empty. A missing name makes node null and ends the walk, and an empty path is the root itself,
  // which counts as found.
  const engine::TemplateNode* node = &root;
  while (node != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    node = ChildNamed(*node, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node != nullptr;
}

// Whether the window's panel can be shown: a live cached panel, or a
// template that loads and holds every node its controller looks up (each
// fault reported once, with the window and the node).
bool PanelAvailable(WindowID id, const WindowMediator& mediator) {
  // A live cached panel is accepted without loading the template or checking its nodes again; an
  // entry whose object is gone does not count.
  for (const auto& entry : WindowMediator::CacheUIPanel())
    if (entry.name == mediator.MediatorName() && entry.obj) return true;
  const std::string path = WindowMediator::kPanelFolder + mediator.UIPath;
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) {
    WindowReports::Once("panel:" + mediator.MediatorName(), "window " + IdText(id) + " (" + mediator.MediatorName() +
                                                                "): panel template '" + path +
                                                                "' is missing; the window stays closed");
    return false;
  }
  bool whole = true;
  for (const std::string& node : mediator.RequiredNodes()) {
    // The loop goes on after a missing node, so that one attempt to open the window reports every
    // missing node and not just the first.
    if (HasNode(source->root(), node)) continue;
    WindowReports::Once("node:" + mediator.MediatorName() + ":" + node,
                        "window " + IdText(id) + " (" + mediator.MediatorName() + "): panel template '" + path +
                            "' has no node '" + node + "'; the window stays closed");
    whole = false;
  }
  return whole;
}

}  // namespace

WindowUI::WindowEvent& WindowUI::OnInGameWindowOpen() { return OpenEvent(); }
WindowUI::WindowEvent& WindowUI::OnInGameWindowClose() { return CloseEvent(); }

// Needed for the panel sweep only; the flag keeps a second call from adding another sweep object,
// which would sweep at double rate. ResetState clears the flag, so Init has to run again after it.
void WindowUI::Init() {
  if (Update_bInit) return;
  Update_bInit = true;
  SweepObject() = engine::GameObject::Create("WindowUI.Sweep");
  engine::DontDestroyOnLoad(SweepObject().Get());
  SweepObject()->AddComponent<WindowSweep>();
}

// Tells only that the id has a row and its class is registered; ShowWindow can still refuse the
// window because of its state or its panel.
bool WindowUI::HasWindowClass(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  return row != nullptr && engine::ClassRegistry<Mediator>::Instance().Contains(row->ClassName);
}

void WindowUI::ShowWindow(WindowID id) {
  if (id == WindowID::WindowID_Invaild) return;
  if (id == WindowID::WindowID_Main) {
    // The start-up screen brings the main window up under itself and leaves
    // at the end of its own fade: the hub's opening spares it.
    windowUiSparesStartUp = true;
    // The state has to change before the row is tested below: the test for a state 0 window reads
    // it back through CurrentState. The battle branch sets eGaming ahead of the test for the same
    // reason.
    SetState(GameManager::GameState::eMain);
    CloseGameIn();
    windowUiSparesStartUp = false;
  } else if (id == WindowID::WindowID_Battle) {
    SetState(GameManager::GameState::eGaming);
    CloseGameOut();
  } else if (id == WindowID::WindowID_EventBlackShop) {
    // These script calls run before the row is looked up, so they happen even when the id has no
    // row or its state refuses the window. This one also hands over the value last given to
    // setParamType.
    LuaClient::loadLuaFunc("{\"funcid\":19}", paramType);
  } else if (id == WindowID::WindowID_BattleBossChou) {
    LuaClient::loadLuaFunc("{\"funcid\":22}");
  } else if (id == WindowID::WindowID_BattleFirstShop) {
    LuaClient::loadLuaFunc("{\"funcid\":28}");
  }
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  if (row == nullptr) return;
  // The row's state says when the window may open: 0 in the hub, 1 in a run, 2 and 3 at any time.
  // It also picks the lists: 0 and 1 enter their own list and mAllList, 2 enters mAllList only,
  // and 3 enters none and raises no event. A state 1 window asked for while the game is in eMain
  // is dropped here without a report.
  const int state = row->State;
  bool opens = false;
  if (state == 2 || state == 3)
    opens = true;
  else if (state == 0)
    opens = CurrentState() == GameManager::GameState::eMain;
  else if (state == 1)
    opens = CurrentState() == GameManager::GameState::eGaming;
  if (!opens) return;

  // The window is made first, so that a window whose class or panel is
  // missing changes no list and raises no event.
  std::shared_ptr<WindowMediator> mediator = MakeMediator(id, row->ClassName);
  if (!mediator || !PanelAvailable(id, *mediator)) return;

  if (state == 0) mOutGameList.push_back(id);
  if (state == 1) mInGameList.push_back(id);
  if (state <= 2) {
    mAllList.push_back(id);
    OpenEvent().Invoke(id, mAllList);
  }
  // Registration comes after the open event, so for a window that was not open yet, IsWindowOpened
  // still answers false inside the event's listeners, although the list they receive already holds
  // the id.
  Facade::Instance()->RegisterMediator(mediator);
}

// Removes the mediator but leaves mOutGameList and mInGameList alone, so the caller has to update
// them. The close event follows the removal and carries the list without this entry; a window that
// is not in mAllList closes without an event.
void WindowUI::CloseMediator(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  if (row == nullptr) return;
  Facade::Instance()->RemoveMediator(row->ClassName);
  if (row->State <= 2 && std::find(mAllList.begin(), mAllList.end(), id) != mAllList.end()) {
    RemoveFirst(mAllList, id);
    CloseEvent().Invoke(id, mAllList);
  }
}

void WindowUI::ShowScriptedWindow(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  // Only rows of the scripted state pass, and a window that is already open is left as it is,
  // which keeps it from entering mInGameList twice. Unlike ShowWindow, this neither looks at the
  // game state nor enters mAllList nor raises the open event.
  if (row == nullptr || row->State != kScriptedState || IsWindowOpened(id)) return;
  std::shared_ptr<WindowMediator> mediator = MakeMediator(id, row->ClassName);
  if (!mediator || !PanelAvailable(id, *mediator)) return;
  // An in-run window: it closes with the run's windows.
  mInGameList.push_back(id);
  Facade::Instance()->RegisterMediator(mediator);
}

void WindowUI::CloseWindow(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  if (row == nullptr) return;
  CloseMediator(id);
  if (row->State == 0) RemoveFirst(mOutGameList, id);
  if (row->State == 1 || row->State == kScriptedState) RemoveFirst(mInGameList, id);
}

// Takes out one entry per call: removing A from A, B, A leaves B, A. An id that is not in the list
// changes nothing.
void WindowUI::RemoveFirst(std::vector<WindowID>& list, WindowID id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

bool WindowUI::IsWindowOpened(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Find(id);
  return row != nullptr && Facade::Instance()->HasMediator(row->ClassName);
}

// True for a single entry only; a start-up screen still listed beside the main window makes it
// false. Windows of row state 2 or 3 are not in this list and do not count.
bool WindowUI::GetOnlyMain() { return mOutGameList.size() == 1 && mOutGameList[0] == WindowID::WindowID_Main; }

void WindowUI::CloseGameIn() {
  // Works on a copy, because closing runs mediator and listener code that may open or close
  // windows and so change the list under the loop. The clear afterwards also drops whatever such
  // code added.
  const std::vector<WindowID> ids = mInGameList;
  for (WindowID id : ids) CloseMediator(id);
  mInGameList.clear();
}

void WindowUI::CloseGameOut() {
  const std::vector<WindowID> ids = mOutGameList;
  const bool spare = windowUiSparesStartUp;
  for (WindowID id : ids)
    if (!spare || id != WindowID::WindowID_Login) CloseMediator(id);
  mOutGameList.clear();
  // The spared start-up screen is still open, so it goes back on the list for a later call to
  // close. With Login and a second window listed, the second closes and the list ends as Login
  // alone; without the flag both close and it ends empty.
  if (spare && std::find(ids.begin(), ids.end(), WindowID::WindowID_Login) != ids.end())
    mOutGameList.push_back(WindowID::WindowID_Login);
}

// Covers the two lists only: a window that ShowWindow opened with row state 2 or 3 is in neither
// and stays open. GameOver and GameBegin close the same windows but take the run's first.
void WindowUI::CloseAllWindows() {
  CloseGameOut();
  CloseGameIn();
}

void WindowUI::GameOver() {
  CloseGameIn();
  CloseGameOut();
}

void WindowUI::GameBegin() {
  CloseGameIn();
  CloseGameOut();
}

void WindowUI::ShowCurrency(WindowID id) {
  // Remembers one step back, no more. Showing A and then B closes A and leaves B current with A
  // before it; CloseCurrency then closes B and shows A again, and this line sets the earlier id to
  // invalid, so the next CloseCurrency closes A and ends there.
  mBeforeCurrencyID = mCurrentCurrencyID;
  if (mCurrentCurrencyID != WindowID::WindowID_Invaild && mCurrentCurrencyID != id) CloseWindow(mCurrentCurrencyID);
  mCurrentCurrencyID = id;
  ShowWindow(id);
}

void WindowUI::CloseCurrency() {
  if (mCurrentCurrencyID != WindowID::WindowID_Invaild) {
    CloseWindow(mCurrentCurrencyID);
    mCurrentCurrencyID = WindowID::WindowID_Invaild;
  }
  if (mBeforeCurrencyID != WindowID::WindowID_Invaild) ShowCurrency(mBeforeCurrencyID);
}

void WindowUI::ShowMask(bool show) {
  // Counts nested requests, so each show needs exactly one hide. Two shows open the mask once, the
  // first hide brings the count from 2 to 1 and keeps it, and the second closes it at 0.
  mMaskCount += show ? 1 : -1;
  if (show && mMaskCount == 1) ShowWindow(WindowID::WindowID_Mask);
  if (!show && mMaskCount == 0) CloseWindow(WindowID::WindowID_Mask);
}

void WindowUI::ShowNetDoing(bool show, int32_t type) {
  mNetDoingCount += show ? 1 : -1;
  if (show && mNetDoingCount == 1) {
    // Only the show that raises the count to 1 passes its type on; a nested show with another type
    // leaves the proxy and the window as they are.
    Facade::Instance()->RegisterProxy(std::make_shared<NetDoingProxy>(NetDoingProxy::Transfer{type}));
    ShowWindow(WindowID::WindowID_NetDoing);
  }
  if (!show && mNetDoingCount == 0) CloseWindow(WindowID::WindowID_NetDoing);
}

// ReOpenMain runs its closing as a callback of the loading window, so BattleLoad must survive it.
// Mask and NetDoing are tied to counters that ReOpenMain does not reset, and closing them there
// would put window and count out of step.
bool WindowUI::GetReOpenMainClose(WindowID id) {
  return id != WindowID::WindowID_Mask && id != WindowID::WindowID_BattleLoad && id != WindowID::WindowID_NetDoing;
}

void WindowUI::ReOpenMain() {
  ShowLoading(
      [] {
        for (const auto& row : UIResourceDefine::windowClass())
          if (GetReOpenMainClose(row.first)) CloseMediator(row.first);
        // CloseMediator leaves the hub and run lists as they were, so they are emptied here before
        // the main window enters them as a fresh first entry.
        mOutGameList.clear();
        mInGameList.clear();
        mAllList.clear();
        ShowWindow(WindowID::WindowID_Main);
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

void WindowUI::ShowRewardSimple(const std::vector<RewardEntry>& list) {
  if (list.empty()) return;
  // The proxy has to be in the facade before ShowWindow, because the window looks its input up
  // there by name. The other openers keep the same order.
  Facade::Instance()->RegisterProxy(std::make_shared<RewardSimpleProxy>(RewardSimpleProxy::Transfer{list}));
  ShowWindow(WindowID::WindowID_RewardSimple);
}

// Unlike ShowRewardSimple, this opens the window for an empty list too.
void WindowUI::ShowRewardUI(const std::vector<RewardEntry>& list) {
  Facade::Instance()->RegisterProxy(std::make_shared<RewardShowProxy>(RewardShowProxy::Transfer{list}));
  ShowWindow(WindowID::WindowID_RewardShow);
}

void WindowUI::ShowPopWindowUI(const std::string& title, const std::string& content, std::function<void()> callback) {
  Facade::Instance()->RegisterProxy(
      std::make_shared<PopWindowProxy>(PopWindowProxy::Transfer{title, content, std::move(callback)}));
  ShowWindow(WindowID::WindowID_PopWindow);
}

void WindowUI::ShowPopWindowOneUI(const std::string& title, const std::string& content, const std::string& sure,
                                  bool showclosebutton, std::function<void()> callback) {
  Facade::Instance()->RegisterProxy(std::make_shared<PopWindowOneProxy>(
      PopWindowOneProxy::Transfer{title, content, sure, std::move(callback), showclosebutton}));
  ShowWindow(WindowID::WindowID_PopWindowOne);
}

void WindowUI::ShowGoldBuy(int32_t buytype, int64_t gold, std::function<void(int32_t)> callback) {
  Facade::Instance()->RegisterProxy(
      std::make_shared<GoldBuyModuleProxy>(GoldBuyModuleProxy::Transfer{buytype, gold, std::move(callback)}));
  ShowWindow(WindowID::WindowID_GoldBuy);
}

void WindowUI::ShowShopSingle(int32_t type, std::function<void()> onClose) {
  auto proxy = std::make_shared<ShopSingleProxy>(ShopSingleProxy::Transfer{type});
  // The close action travels in the proxy's own Event_Para0 and not in the Transfer, which holds
  // only the type.
  proxy->Event_Para0 = std::move(onClose);
  Facade::Instance()->RegisterProxy(proxy);
  ShowWindow(WindowID::WindowID_ShopSingle);
}

void WindowUI::ShowServerAssert(int64_t assertendtime) {
  Facade::Instance()->RegisterProxy(std::make_shared<ServerAssertProxy>(ServerAssertProxy::Transfer{assertendtime}));
  ShowWindow(WindowID::WindowID_ServerAssert);
}

void WindowUI::ShowAdInsideUI(int32_t source, std::function<void(bool)> finish) {
  Facade::Instance()->RegisterProxy(
      std::make_shared<AdInsideProxy>(AdInsideProxy::Transfer{source, std::move(finish)}));
  ShowWindow(WindowID::WindowID_AdInside);
}

void WindowUI::ShowLoading(std::function<void()> loading, std::function<void()> end1, std::function<void()> end2,
                           BattleLoadProxy::LoadingType type) {
  Facade::Instance()->RegisterProxy(std::make_shared<BattleLoadProxy>(
      BattleLoadProxy::BattleLoadData{std::move(loading), std::move(end1), std::move(end2), type}));
  ShowWindow(WindowID::WindowID_BattleLoad);
}

void WindowUI::LeaveBattleForMainScene(const char* mainScene, const char* reporter) {
  // Both names are copied into strings because the callbacks can run after this call has returned,
  // when the caller's buffers may be gone; the script binding, for one, passes the c_str of its
  // own parameter.
  const std::string scene = mainScene;
  const std::string who = reporter;
  ShowLoading(
      [] {
        CloseGameIn();
        GameLogic::SetPause(true);
      },
      nullptr,
      [scene, who] {
        // Lifts the pause that the first callback set, before the scene loads, so that the pause
        // does not carry over into the new scene or remain when loading fails.
        GameLogic::SetPause(false);
        if (!engine::SceneManager::LoadScene(scene))
          Zek::link::SdkManager::Bugly_Report(who, "the main scene could not be loaded");
      },
      BattleLoadProxy::LoadingType::eMiss);
}

void WindowUI::OnUpdate() {
  const float now = WindowMediator::Now();
  std::shared_ptr<Facade> core = Facade::Instance();
  for (const auto& entry : WindowMediator::CacheUIPanel()) {
    if (core->HasMediator(entry.name)) continue;
    if (now - entry.lasttime > kCacheAge) {
      WindowMediator::RemoveCache(entry.name);
      // Stops at once, since the removal changes the cache this loop walks. One sweep therefore
      // drops at most one panel, and several expired ones go one per sweep.
      return;
    }
  }
}

void WindowUI::ResetState() {
  mCurrentCurrencyID = mBeforeCurrencyID = WindowID::WindowID_Invaild;
  mMaskCount = mNetDoingCount = 0;
  paramType = 1;
  mOutGameList.clear();
  mInGameList.clear();
  mAllList.clear();
  Update_bInit = false;
  // Destroyed at once and not at the end of the frame, so that the old sweep cannot tick beside
  // the one a new Init creates.
  if (engine::GameObject* sweep = SweepObject().Get()) engine::DestroyImmediate(sweep);
  SweepObject().Reset();
  // Assigning an empty event drops the listeners, so whoever listened has to subscribe again. The
  // hooks set by Install are not touched here.
  OpenEvent() = {};
  CloseEvent() = {};
  WindowMediator::ClearAll();
  WindowReports::Clear();
  Facade::RemoveCore(Facade::DEFAULT_KEY);
}

namespace {
// The save's notifications reach the windows through the facade.
void ForwardSaveNotification(const std::string& name) {
  // With no default core, as right after ResetState, the notification is dropped.
  if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name);
}
}  // namespace

void WindowUI::Install() {
  // This hook and the network one below share mMaskCount with direct callers of ShowMask, so the
  // mask stays up until the last of them has hidden it.
  Zek::link::WindowLink::Get().ShowMask = [](bool show) { ShowMask(show); };
  // The protocol's tips (3001: the network failed) and its input mask while
  // a force send is in flight.
  Zek::Net::NetSaveLink::Hooks& net = Zek::Net::NetSaveLink::Get();
  net.ShowTip = [](int id) { TipsUIManager::Instance().Show(static_cast<ETips>(id)); };
  net.ShowMask = [](bool show) { ShowMask(show); };
  // AddUnique keeps a repeated Install from forwarding each notification twice; the hooks above
  // are plain assignments and are simply replaced.
  SaveNotifications::Sent().AddUnique(&ForwardSaveNotification);
}

namespace {
// After every engine reset the window manager starts afresh.
const engine::ResetRegistry::Entry kWindowUIReset("ui.WindowUI", &WindowUI::ResetState);
}  // namespace
