// Draws the particles of the ParticleSystem on the same object as dots of
// their size, tinted by the system's start colour and the material's "_Color".
#pragma once

#include "platform/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
 public:
  void AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const override;
};

}  // namespace engine
