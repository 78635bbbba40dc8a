// A sprite (or a flat colour without one) drawn over the rectangle: whole
// (simple), sliced (the sprite's borders keep their size, the middle
// stretches), tiled (the middle repeats at the sprite's size, the borders
// stretch along their edges), or filled in part: horizontally, vertically, or
// radially over 90, 180 or 360 degrees from a chosen origin, clockwise or not.
// Sizes are canvas units, one per sprite pixel.
#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/widgets/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
  // 1 top. Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  // Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  // Sliced and tiled: whether the middle is drawn (off leaves a frame).
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { fillCenter_ = on; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
  float fillAmount() const { return fillAmount_; }
  // Clamped into [0, 1]; a value that is not a number is ignored.
  void SetFillAmount(float amount);

  // The rectangle takes the sprite's size in pixels; nothing without a sprite.
  void SetNativeSize();
  // The sprite's size in pixels (0 without a sprite), for layout.
  float preferredWidth() const;
  float preferredHeight() const;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void FillRadial(VertexHelper& mesh, const Rect& r, const Rect& uv, int texture, Color c) const;
  void FillSliced(VertexHelper& mesh, const Rect& r, const Rect& uv, int texture, Color c, bool tiled) const;

  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  float fillAmount_ = 1;
};

}  // namespace engine
