/*
 * Registers the component's fields under their names for templates, then applies them once in
 * Start to the object's own mesh renderer or to those of its hierarchy.
 */
#include "framework/scene/MeshLayerHelper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kMeshLayerHelperRegistered = [] {
  engine::ComponentTypes::Register<MeshLayerHelper>("MeshLayerHelper")
      .Field("LayerName", &MeshLayerHelper::LayerName)
      .Field("order", &MeshLayerHelper::order)
      .Field("changechild", &MeshLayerHelper::changechild);
  return true;
}();
}  // namespace

void MeshLayerHelper::Start() {
  if (changechild) {
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      r->SetSortingLayerName(LayerName);
      r->SetSortingOrder(order);
    }
  } else if (auto* own = gameObject()->GetComponent<engine::MeshRenderer>()) {
    own->SetSortingLayerName(LayerName);
  }
  // Comes last because both branches still read this component's fields; the renderers keep the
  // values after it is gone.
  engine::Destroy(this);
}
