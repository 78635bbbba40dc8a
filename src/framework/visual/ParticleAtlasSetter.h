// Gives a particle renderer's material the texture of one sprite of an
// external sprite atlas when the object first starts; each missing piece is
// logged once and leaves the material unchanged.
#pragma once

#include <memory>
#include <string>

#include "framework/sprites/ZekSpriteAtlas.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystemRenderer.h"

class ParticleAtlasSetter : public engine::Component {
 public:
  void Start() override;

  engine::ParticleSystemRenderer* particleRenderer = nullptr;
  std::shared_ptr<Zek::ZekSpriteAtlas> externalSpriteAtlas;
  std::string spriteName;
};
