// Entity3097BaseCtrl: the floor base under the turret monsters. Its colour
// variant is a texture of the models' texture folder, set on its mesh.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Entity3097BaseCtrl : public engine::Component {
 public:
  // Loads "Game/ModelsTexture/" + name and makes it the main texture of the
  // object's mesh; the name is kept even when no such texture exists.
  void SetTexture(const std::string& name);
  const std::string& TextureName() const { return texture_; }

 private:
  std::string texture_;
};
