// ProgressTextCtrl: a fill bar with a "{0}/{1}" counter ("Slider/Text"). The
// fill shows `current` of `max`; without the text only the fill moves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/ProgressCtrl.h"

namespace engine {
class Text;
}  // namespace engine

class ProgressTextCtrl : public ProgressCtrl {
 public:
  int32_t current() const { return current_; }
  // Stores, redraws fill and text, then raises OnValueChanged(current, max).
  void SetCurrent(int32_t value);
  // Rewrites the text only; negative counts are ignored.
  void SetCurrentCount(int32_t value);
  int32_t max() const { return max_; }
  // Ignored unless above 0.
  void SetMax(int32_t value);
  void SetText(const std::string& value);
  // Tweens the label's scale on unscaled time.
  void PlayTextScale(float scale, float time);

  std::function<void(int32_t current, int32_t max)> OnValueChanged;
  engine::Text* text = nullptr;

 protected:
  void OnAwake() override;

 private:
  void RedrawCounter();
  int32_t current_ = 0;
  int32_t max_ = 10;
};
