// The intro cut-scene: a chain of animated scenes ("Game/cutscene/scene{N}"),
// each pausing for a tap where its animation asks, the next scene coming
// with a tap at the end of one, and a skip button, revealed by a tap on the
// screen, that ends the chain at once. Every tap is reported to the scripts
// as a step record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
}  // namespace engine
class ButtonCtrl;

class CutSceneCtrl : public engine::Component {
 public:
  static constexpr int32_t kStepCode = 8014;
  static constexpr const char* kScenePath = "Game/cutscene/{0}";

  // The step record: event name, scene number, skipped, canvas scale.
  struct JsonBase {
    std::string eventName;
    int32_t step = 0;
    bool skip = false;
    float scale = 1;
  };
  // The scene canvas's scale for a screen of w x h pixels.
  static float ScaleFactor(int w, int h);
  static std::string MakeJson(const std::string& eventName, int32_t step, bool skip, float scale);
  // Makes scene `index` from its template at scale 2 and starts it.
  static CutSceneCtrl* PlayScene(int32_t index, std::function<void()> endAction, int32_t last);

  void OnEnable() override;
  void OnDestroy() override;
  void Play(std::function<void()> end, int32_t index, int32_t last);
  // The scene's animation events.
  void waitClick();
  void cutSceneEnd();
  void PlayEnd();

  engine::Animator* _animator = nullptr;
  engine::Canvas* _canvasScaler = nullptr;
  std::function<void()> endAction;
  int32_t curIndex = 1;
  int32_t maxIndex = 1;
  bool IsStop = false;
  ButtonCtrl* skipbtn = nullptr;
  ButtonCtrl* maskbtn = nullptr;
  ButtonCtrl* btn = nullptr;

 private:
  void Report(const char* eventName, bool skip);
  void RunEnd();
  bool wired_ = false;
  std::vector<int> listeners_;
};
