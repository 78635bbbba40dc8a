// The body and look of a map goods made from its template: a box collider of
// the goods' footprint on the object's layer, and a flat coloured tile
// "child/good" drawn on the desktop view. The footprint covers sizeX columns
// to the right of the layout cell and sizeZ rows upward.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class GoodsBlock : public engine::Component {
 public:
  // Footprint in cells (x columns, y height, z rows).
  engine::Vector3 size{1, 1, 1};
  engine::Color color{0.5f, 0.5f, 0.5f, 1};
  bool trigger = false;
  // No collider at all (decoration, markers).
  bool solid = true;

  void Awake() override;
};
