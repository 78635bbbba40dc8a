// TipsCtrl: one two-line skill tip. It plays its show clip and a UI sound,
// fades at 3 s, releases the next tip at 3.2 s and goes back to the effect
// pool at 3.5 s, on the per-frame driver's time.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {
class LegacyAnimation;
class Text;
}  // namespace engine

class TipsCtrl : public engine::Component {
 public:
  static constexpr float kMissTime = 3.0f, kNextTime = 3.2f, kEndTime = 3.5f;
  static constexpr int32_t kShowSound = 1000007;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Init(const std::string& value1, const std::string& value2);

  engine::Text *text1 = nullptr, *text2 = nullptr;
  engine::LegacyAnimation* ani = nullptr;
  float time = 0;
  bool bPlayMiss = false;
  bool bCanShowNext = false;
  // Past the end: handed back to the pool.
  bool bEnded = true;
};
