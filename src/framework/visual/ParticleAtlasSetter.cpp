/*
 * Checks the renderer, its material, the atlas and the sprite name in turn, and changes the
 * material only when all of them and the sprite lookup succeed.
 */
#include "framework/visual/ParticleAtlasSetter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

void ParticleAtlasSetter::Start() {
  particleRenderer = gameObject()->GetComponent<engine::ParticleSystemRenderer>();
  if (particleRenderer == nullptr) {
    engine::Log::Error("ParticleAtlasSetter: no particle renderer on " + gameObject()->name());
    return;
  }
  if (particleRenderer->sharedMaterial() == nullptr) {
    engine::Log::Error("ParticleAtlasSetter: the particle renderer of " + gameObject()->name() + " has no material");
    return;
  }
  if (externalSpriteAtlas == nullptr) {
    engine::Log::Error("ParticleAtlasSetter: no sprite atlas set on " + gameObject()->name());
    return;
  }
  if (spriteName.empty()) {
    engine::Log::Error("ParticleAtlasSetter: no sprite name set on " + gameObject()->name());
    return;
  }
  const auto sprite = externalSpriteAtlas->GetSprite(spriteName);
  if (sprite == nullptr) {
    engine::Log::Error("ParticleAtlasSetter: the atlas has no sprite named " + spriteName);
    return;
  }
  // Only the sprite's texture is passed on, not its area within it, so the material receives the
  // whole texture the sprite refers to.
  particleRenderer->material()->SetMainTexture(sprite->texture);
}
