/*
 * Holds the application's focus, pause and quit state and announces changes. A change is stored
 * first, then passed to the live components, then raised as an event. Quit works in two steps: a
 * request sets a flag, and DispatchQuitIfRequested acts on it once until ResetState.
 */
#include "platform/core/Application.h"

#include <atomic>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

struct AppState {
  std::atomic<bool> quitRequested{false};
  bool quitDispatched = false;
  bool playing = true;
  bool focused = true;
  bool paused = false;
  Event<bool> focusChanged;
  Event<bool> pauseChanged;
  Event<> quitting;
};

// Allocated and not deleted, so it stays usable while static objects are destroyed.
AppState& TheAppState() {
  static AppState* state = new AppState;
  return *state;
}

// Every enabled and active component, taken before any hook runs so that
// hooks may create and destroy freely.
std::vector<Ref<Component>> LiveComponents() {
  std::vector<Ref<Component>> out;
  for (GameObject* o : GameObject::AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->GetComponentAt(i);
      if (c != nullptr && c->isActiveAndEnabled()) out.emplace_back(c);
    }
  }
  return out;
}

template <class Hook>
void ToComponents(const char* hookName, Hook&& hook) {
  for (auto& ref : LiveComponents()) {
    Component* c = ref.Get();
    // An earlier hook may have destroyed or disabled this component since the list was taken.
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    Engine::Instance().Guarded(hookName, [&] { hook(c); });
  }
}

}  // namespace

bool Application::isPlaying() { return TheAppState().playing; }
bool Application::quitRequested() { return TheAppState().quitRequested.load(); }
bool Application::isFocused() { return TheAppState().focused; }
bool Application::isPaused() { return TheAppState().paused; }
Event<bool>& Application::focusChanged() { return TheAppState().focusChanged; }
Event<bool>& Application::pauseChanged() { return TheAppState().pauseChanged; }
Event<>& Application::quitting() { return TheAppState().quitting; }

void Application::Quit() {
  TheAppState().quitRequested.store(true);
  // Inside a frame only the request is recorded; outside one it is dispatched immediately.
  if (!Engine::Instance().inFrame()) DispatchQuitIfRequested();
}

void Application::SetFocus(bool focused) {
  if (TheAppState().focused == focused) return;
  // Stored before the hooks run, so they read the new value and a repeated call with it returns
  // early.
  TheAppState().focused = focused;
  ToComponents("OnApplicationFocus", [&](Component* c) { c->OnApplicationFocus(focused); });
  TheAppState().focusChanged.Invoke(focused);
}

void Application::SetPaused(bool paused) {
  if (TheAppState().paused == paused) return;
  TheAppState().paused = paused;
  ToComponents("OnApplicationPause", [&](Component* c) { c->OnApplicationPause(paused); });
  TheAppState().pauseChanged.Invoke(paused);
}

void Application::DispatchQuitIfRequested() {
  AppState& s = TheAppState();
  if (!s.quitRequested.load() || s.quitDispatched) return;
  // Set before the hooks, so a hook that calls Quit does not start a second round. isPlaying stays
  // true until hooks and listeners have run.
  s.quitDispatched = true;
  ToComponents("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  s.quitting.Invoke();
  s.playing = false;
}

// Restores the flags without calling hooks or raising events; listeners stay subscribed.
void Application::ResetState() {
  AppState& s = TheAppState();
  s.quitRequested.store(false);
  s.quitDispatched = false;
  s.playing = true;
  s.focused = true;
  s.paused = false;
}

}  // namespace engine
