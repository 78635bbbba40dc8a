// The first scene's launcher: fixes the application settings when it is
// created (frame rate, orientation, sleep, quality level, culture, render
// resolution, the local bundle list, the log viewer) and, before its first
// frame, starts the script client on its own object, which it keeps across
// scene loads. Also raises the application's focus changes to the game.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class StartLauncher : public engine::Component {
 public:
  explicit StartLauncher(engine::Ref<engine::GameObject> logViewer = nullptr);

  // The launcher once it has run its first-frame step; null before and once
  // it is destroyed.
  static StartLauncher* Instance();
  // Raised with the new focus state when the application gains or loses focus.
  static engine::Event<bool>& OnAppFocus();

  // Loads the packaged bundle list at start: by default, when assets load
  // from bundles (ABConst::LoadFromAB) and the content ships the bundle
  // configuration, the bundle registry takes the bundles named in
  // "localABCfg" (AssetBundleManager::LoadLocalABConfig). Empty means no
  // bundle list is loaded.
  static void LoadLocalBundleList();
  static inline std::function<void()> loadLocalBundleList = LoadLocalBundleList;

  // Shows or hides the in-game log viewer when there is one.
  void setLogViewEnable(bool enable);

  // The in-game log viewer object placed in the scene (may be absent).
  engine::Ref<engine::GameObject> reporter;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static void ApplyCulture();

  static inline engine::Ref<StartLauncher> instance_;
};
