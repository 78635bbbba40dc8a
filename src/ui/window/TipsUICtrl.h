// TipsUICtrl: one text note. It rises to `endpos` with an out-quint ease over
// 1.5 s while it fades (to 0.6 in 0.9 s, then out in 0.6 s) and grows from
// half size in 0.45 s, on unscaled time, then hides; or it stands still for
// a while without animation.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class TipsUICtrl : public engine::Component {
 public:
  static inline const engine::Vector3 endpos{0, 100, 0};
  static constexpr float kRiseSeconds = 1.5f;

  void Awake() override;
  void OnDestroy() override;
  void SetColor(engine::Color color);
  void SetText(const std::string& text);
  // Plays the rise and fade from the start.
  void Play();
  // No animation: hides after `seconds` of unscaled time.
  void PlayStill(float seconds);

  engine::Text* text1 = nullptr;
  engine::CanvasGroup* canvasgroup = nullptr;
  engine::SequencePtr seq;
};
