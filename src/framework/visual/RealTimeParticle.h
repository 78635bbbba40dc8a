// Keeps its particle systems moving while the game's time is stopped by
// advancing them on the real clock; with time running it leaves them to the
// engine.
#pragma once

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RealTimeParticle : public engine::Component {
 public:
  // All systems in the object and its children, else only its own.
  bool withChildren = true;

  engine::Ref<engine::ParticleSystem> _particle;
  // Every system in the object and its children, taken when first started.
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  int _particles_count = 0;
  float _deltaTime = 0;
  float _timeAtLastFrame = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
};
