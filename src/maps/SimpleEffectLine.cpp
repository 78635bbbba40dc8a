// The stretchable particle line.
#include "maps/SimpleEffectLine.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace GameAssist {

void SimpleEffectLine::Awake() {
  // The names are resolved once, here. A name without an object or without a particle system is
  // skipped, so parts can be shorter than partNames.
  for (const std::string& name : partNames) {
    engine::Transform* part = transform()->Find(name);
    if (auto* system = part != nullptr ? part->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr)
      parts.push_back(system);
  }
}

void SimpleEffectLine::SetParticlesProperty(float mul) {
  for (engine::ParticleSystem* part : parts)
    if (part != nullptr) part->main.startSizeYMultiplier = mul;
  // Played last, so that the line starts with the new multipliers already set.
  if (_particleSystem != nullptr) _particleSystem->Play(true);
}

}  // namespace GameAssist

namespace {
const bool kSimpleEffectLineRegistered = [] {
  // The template's "parts" key fills partNames; the pointer list of the same name is filled in
  // Awake.
  engine::ComponentTypes::Register<GameAssist::SimpleEffectLine>("SimpleEffectLine")
      .Field("parts", &GameAssist::SimpleEffectLine::partNames)
      .Field("_particleSystem", &GameAssist::SimpleEffectLine::_particleSystem);
  return true;
}();
}  // namespace
