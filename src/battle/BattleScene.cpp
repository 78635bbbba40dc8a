/*
 * Builds the "Main" scene in code. Register hands the scene manager a builder that runs Build
 * first and only then creates the launcher object, so the standing objects are in place before
 * GameLauncher is added. Within Build, the holders and the sound service come before the three
 * templates.
 */
#include "battle/BattleScene.h"

#include <string>

#include "battle/GameLogic.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/links/ServiceLink.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/GameLauncher.h"
#include "framework/startup/StartupScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

namespace {

void FromTemplate(const char* path) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  engine::Ref<engine::GameObject> made = source ? engine::Instantiate(source) : engine::Ref<engine::GameObject>();
  // An empty reference stands for a failed load as well as a failed Instantiate, so this one check
  // reports both and Build goes on.
  if (!made) {
    Zek::link::SdkManager::Bugly_Report("BattleScene", std::string(path) + " is missing");
  }
}

}  // namespace

void BattleScene::Build() {
  // The application's life-cycle reactions and play time, for the whole run.
  ServiceLink::Get().StartApplicationEvents();
  // The hold object survives scene loads, so when Build runs again this check keeps it from making
  // a second one.
  if (GameLogic::Hold() == nullptr) {
    engine::GameObject* hold = engine::GameObject::Create("HoldManager").Get();
    engine::DontDestroyOnLoad(hold);
    hold->AddComponent<HoldManager>();
  }
  // Not marked DontDestroyOnLoad, so it goes with its scene and each Build makes a new one.
  engine::GameObject* release = engine::GameObject::Create("ReleaseManager").Get();
  release->AddComponent<ReleaseManager>();
  // The scene's sound service, reading the player's sound and music switches.
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  FromTemplate(kUIRootTemplate);
  FromTemplate(kNumberCanvasTemplate);
  FromTemplate(kCameraTemplate);
}

void BattleScene::Register() {
  engine::SceneManager::RegisterScene("Main", [] {
    Build();
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("GameLauncher");
    object->AddComponent<GameLauncher>();
  });
}
