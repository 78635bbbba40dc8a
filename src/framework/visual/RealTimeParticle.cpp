#include "framework/visual/RealTimeParticle.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void RealTimeParticle::Awake() { _particle = gameObject()->GetComponent<engine::ParticleSystem>(); }

void RealTimeParticle::Start() {
  // Gathered here rather than in Awake: the children's systems are only
  // awake (and can be held by handle) once the whole tree is.
  _particles.clear();
  for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
    _particles.emplace_back(p);
  _particles_count = static_cast<int>(_particles.size());
  _timeAtLastFrame = engine::Time::realtimeSinceStartup();
}

void RealTimeParticle::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  _deltaTime = now - _timeAtLastFrame;
  _timeAtLastFrame = now;
  if (std::fabs(engine::Time::timeScale()) >= 1e-6f) return;
  auto advance = [this](engine::ParticleSystem* p) {
    p->Simulate(_deltaTime, false, false);
    p->Play(false);
  };
  if (withChildren) {
    // Handles: a child system may have been destroyed since Awake.
    for (const auto& ref : _particles)
      if (engine::ParticleSystem* p = ref.Get()) advance(p);
  } else if (engine::ParticleSystem* own = _particle.Get()) {
    advance(own);
  }
}
