// The template fields every renderer has (its materials and its sorting), for
// the field tables of the renderer classes.
#pragma once

#include "platform/render/MaterialAsset.h"
#include "platform/render/Renderer.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

template <class T>
ComponentTypeBuilder<T>& RendererFields(ComponentTypeBuilder<T>& type) {
  return type.Field("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
      .Field("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
}

}  // namespace engine
