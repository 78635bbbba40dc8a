// The look of a falling bomb's explosion: scales the emission of its four
// particle systems ("effect01" .. "effect04" below it) and sorts every
// renderer below it by depth so that nearer effects draw on top.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

class BulletBombDodge_effect : public engine::Component {
 public:
  void SetScale(float value);

  engine::ParticleSystem* effect01 = nullptr;
  engine::ParticleSystem* effect02 = nullptr;
  engine::ParticleSystem* effect03 = nullptr;
  engine::ParticleSystem* effect04 = nullptr;
  std::vector<engine::Renderer*> renderers;
  std::vector<int> counts01;
  float curve02_init = 0, curve04_init = 0;
  float curve02 = 0, curve04 = 0;

 protected:
  void Awake() override;
};
