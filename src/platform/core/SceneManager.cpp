/*
 * Holds the build list, the active index and one waiting load in a single state object. LoadScene
 * checks the request, then either notes it as pending or calls Perform directly, depending on the
 * engine's phase. RunPendingLoad later takes the noted index and passes it to the same Perform, so
 * both ways swap scenes in the same order.
 */
#include "platform/core/SceneManager.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

struct Entry {
  std::string name;
  SceneManager::Builder builder;
};

struct SceneState {
  std::vector<Entry> buildList;
  int active = 0;
  // -1 means that no load is waiting; 0 is a real build index.
  int pending = -1;
  Event<int> loaded;
};

SceneState& TheSceneState() {
  static SceneState* state = new SceneState;  // registered from static initialisers
  return *state;
}

}  // namespace

int SceneManager::RegisterScene(std::string name, Builder builder) {
  auto& list = TheSceneState().buildList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) {
      list[i].builder = std::move(builder);
      return static_cast<int>(i);
    }
  }
  list.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(list.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(TheSceneState().buildList.size()); }

Scene SceneManager::GetSceneByBuildIndex(int index) {
  auto& list = TheSceneState().buildList;
  // The empty Scene has index -1, so IsValid is false. GetActiveScene gets it too while the build
  // list is empty, since `active` starts at 0.
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return {index, list[static_cast<std::size_t>(index)].name};
}

Scene SceneManager::GetActiveScene() { return GetSceneByBuildIndex(TheSceneState().active); }

Event<int>& SceneManager::sceneLoaded() { return TheSceneState().loaded; }

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("SceneManager.LoadScene: no scene with build index " + std::to_string(buildIndex) + " (" +
               std::to_string(sceneCountInBuildSettings()) + " in the build list)");
    return false;
  }
  Engine& engine = Engine::Instance();
  if (engine.inFrame() && engine.phase() != FramePhase::SceneLoad) {
    TheSceneState().pending = buildIndex;  // the last request of the frame wins
    return true;
  }
  Perform(buildIndex);
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  auto& list = TheSceneState().buildList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The first match goes through the index overload, so the choice between loading now and
    // waiting is made in one place.
    if (list[i].name == name) return LoadScene(static_cast<int>(i));
  }
  Log::Error("SceneManager.LoadScene: no scene named '" + std::string(name) + "' in the build list");
  return false;
}

void SceneManager::RunPendingLoad() {
  // A builder may ask for another load; each runs in turn, a few at most.
  for (int round = 0; round < 4 && TheSceneState().pending >= 0; ++round) {
    int index = TheSceneState().pending;
    // Cleared before Perform, so that a request made while the scene loads is kept for the next
    // round and not wiped afterwards.
    TheSceneState().pending = -1;
    Perform(index);
  }
  // A request still waiting after the fourth round is dropped, not carried into the next frame.
  TheSceneState().pending = -1;
}

void SceneManager::Perform(int buildIndex) {
  Engine& engine = Engine::Instance();
  // The roots are gathered first and destroyed afterwards, so the walk over AllObjects has ended
  // before any object goes.
  std::vector<Ref<GameObject>> leaving;
  for (GameObject* o : GameObject::AllObjects()) {
    if (o->transform()->parent() == nullptr && !o->dontDestroyOnLoad()) leaving.emplace_back(o);
  }
  for (auto& r : leaving) DestroyImmediate(r.Get());
  // Set before the builder runs, so GetActiveScene already gives the new scene inside the builder
  // and in sceneLoaded handlers.
  TheSceneState().active = buildIndex;
  engine.SetActiveSceneIndex(buildIndex);
  // Copied: the builder may register scenes.
  Builder builder = TheSceneState().buildList[static_cast<std::size_t>(buildIndex)].builder;
  if (builder) engine.Guarded("scene builder", builder);
  TheSceneState().loaded.Invoke(buildIndex);
}

void SceneManager::ResetState() {
  // The build list and the sceneLoaded event are left alone: scenes registered by static
  // initialisers would not be registered a second time.
  TheSceneState().active = 0;
  TheSceneState().pending = -1;
}

}  // namespace engine
