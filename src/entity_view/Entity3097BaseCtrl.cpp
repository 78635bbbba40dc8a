/*
 * Swaps the main texture of the renderer on the component's own object, leaving the old one in
 * place when the renderer, its material, the sprite asset or its sprite is missing.
 */
#include "entity_view/Entity3097BaseCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAsset.h"
#include "platform/res/Resources.h"

void Entity3097BaseCtrl::SetTexture(const std::string& name) {
  texture_ = name;
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  auto sprite = engine::Resources::Load<engine::SpriteAsset>("Game/ModelsTexture/" + name);
  if (!sprite || !sprite->sprite()) return;
  if (auto material = renderer->material()) material->SetMainTexture(sprite->sprite()->texture);
}
