// PowerUpdateCtrl: the combat-power banner, a self-destroying overlay that
// scales in, counts the shown value from the old number to the new one
// while the change ("+30" in green, "-30" in red) fades, scales out and
// removes itself (1.45 s in all).
#pragma once

#include <cstdint>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class PowerUpdateCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/MainUI/PowerUpdate";
  static constexpr engine::Color color_add{0, 1, 0, 1};
  static constexpr engine::Color color_reduce{1, 0, 0, 1};

  void Awake() override;
  void OnDestroy() override { mSeq.Clear(); }
  // The only entry: shows `before`, then counts to `after`.
  void Init(int64_t before, int64_t after);

  engine::RectTransform* child = nullptr;
  engine::RectTransform* image_bg = nullptr;
  engine::Text* Text_Value = nullptr;
  engine::Text* Text_Change = nullptr;
  float change_y_init = 0;
  int64_t m_before = 0;
  int64_t m_after = 0;
  int64_t m_current = 0;

 private:
  void ShowValue();
  void PlayAni();
  Zek::Util::SequencePool mSeq;
};
