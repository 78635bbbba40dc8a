// GrayColor: while enabled, the graphic on its object draws with the tint
// material, whose "_Color" takes the graphic's colour.
#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace Zek::UI {

class GrayColor : public engine::Component {
 public:
  std::shared_ptr<engine::Material> hueMaterial;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Graphic* Target();
  engine::Graphic* m_Graphic = nullptr;
};

}  // namespace Zek::UI
