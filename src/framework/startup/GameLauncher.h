// The main scene's launcher: before its first frame it has the script client
// run the main script and keeps its object across scene loads; each frame it
// publishes the shader clock "_UnscaledTime".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameLauncher : public engine::Component {
 public:
  // Set before the first frame; null once the launcher is destroyed.
  static GameLauncher* Instance();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<GameLauncher> instance_;
};
