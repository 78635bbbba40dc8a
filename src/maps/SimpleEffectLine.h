// A particle line whose stretch can be set: every listed particle system
// gets its start-size y multiplier, then the line's own system plays.
// Templates list the parts by the names of their objects under the line.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace GameAssist {

class SimpleEffectLine : public engine::Component {
 public:
  void Awake() override;
  // Stretches every part to `mul` along y and plays the line.
  void SetParticlesProperty(float mul);

  // The paths under this object of the parts, as the template names them.
  std::vector<std::string> partNames;
  std::vector<engine::ParticleSystem*> parts;
  engine::ParticleSystem* _particleSystem = nullptr;
};

}  // namespace GameAssist
