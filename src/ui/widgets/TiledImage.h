// TiledImage: an image whose texture repeats at its own pixel size: the
// texture rectangle follows the image's size in texture widths and heights.
#pragma once

#include <memory>

#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Graphic.h"

namespace Zek::UI {

class TiledImage : public engine::Graphic {
 public:
  std::shared_ptr<const engine::Sprite> texture;
  // The part of the texture drawn, in texture sizes (above 1 repeats it).
  engine::Rect uvRect{0, 0, 1, 1};

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
  // Sets the texture rectangle for the current size, when it changed.
  void Fit();

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  engine::Vector2 fitted_{-1, -1};
};

}  // namespace Zek::UI
