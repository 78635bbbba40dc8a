// CountDownCtrl: the countdown dial of a timed box: a radial fill, an arrow
// that turns with it and the remaining time as a language text.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class CountDownCtrl : public engine::Component {
 public:
  void Awake() override;
  // Shows or hides the dial when the state changes.
  void Show(bool show);
  // `time` in seconds left; `percent` of the dial still to run (0..1).
  void Refresh(double time, float percent);
  const std::string& GetTimeString() const { return timestring; }
  // The language text of a remaining time: "倒计时_dh", "倒计时_hm",
  // "倒计时_ms" or "倒计时_s" with its two (or one) numbers.
  static std::string TimeText(double seconds);

  engine::GameObject* child = nullptr;
  engine::Image* Image_Fill = nullptr;
  engine::Text* Text_Time = nullptr;
  engine::Image* Image_Arrow = nullptr;
  bool bShow = true;
  std::string timestring;
};
