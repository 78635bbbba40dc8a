/*
 * Gives the engine's scene manager one builder per start scene; a builder creates a single object
 * and attaches that scene's launcher component to it.
 */
#include "framework/startup/StartupScenes.h"

#include <string>

#include "framework/startup/GameLauncher.h"
#include "framework/startup/StartLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

bool StartupScenes::Register() {
  int start = engine::SceneManager::RegisterScene("StartScene", [] {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("StartLauncher");
    object->AddComponent<StartLauncher>();
  });
  int main = engine::SceneManager::RegisterScene("Main", [] {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("GameLauncher");
    object->AddComponent<GameLauncher>();
  });
  // Nothing is undone on a mismatch: both scenes stay registered, and only the log entry and the
  // false result tell the caller.
  if (start != kStartScene || main != kMainScene) {
    engine::Log::Error("StartupScenes: StartScene and Main must be build indices 0 and 1, not " +
                       std::to_string(start) + " and " + std::to_string(main));
    return false;
  }
  return true;
}
