// SceneManager: the build list of scenes and loading by index or name. A load
// destroys every root object not kept with DontDestroyOnLoad, runs the new
// scene's builder, then raises sceneLoaded with the build index. Asked during
// a frame, the load happens at the end of that frame, after the destroy
// sweep; asked between frames, at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Appends a scene to the build list and returns its build index; a name
  // already there keeps its index and gets the new builder.
  static int RegisterScene(std::string name, Builder builder);
  static int sceneCountInBuildSettings();
  static Scene GetSceneByBuildIndex(int index);
  // Build index 0 until the first load.
  static Scene GetActiveScene();

  // False (with an error) for an index or name not in the build list.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(std::string_view name);

  // Raised after the new scene's objects are made (awake and enabled), before
  // their Start. Carries the build index.
  static Event<int>& sceneLoaded();

 private:
  friend class Engine;
  static void RunPendingLoad();
  static void ResetState();
  static void Perform(int buildIndex);
};

}  // namespace engine
