// Puts an effect's mesh renderers on one sorting layer when the effect first
// starts (with the sorting order too when the children are included), then
// takes itself off the object: the values live on the object template.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

class MeshLayerHelper : public engine::Component {
 public:
  std::string LayerName = "Hit";
  int32_t order = 0;
  bool changechild = false;

  void Start() override;
};
