// GrayColor: the tint material swapped in while enabled.
#include "ui/widgets/GrayColor.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialAsset.h"
#include "platform/res/AssetFieldCodec.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Graphic.h"

namespace Zek::UI {

// Looks the graphic up on first use and keeps it. A failed lookup is not kept, so the next call
// tries again.
engine::Graphic* GrayColor::Target() {
  if (m_Graphic == nullptr) m_Graphic = gameObject()->GetComponent<engine::Graphic>();
  return m_Graphic;
}

void GrayColor::OnEnable() {
  engine::Graphic* graphic = Target();
  if (graphic == nullptr) return;
  graphic->SetMaterial(hueMaterial);
  // The colour is passed on once per enabling. A later change of the graphic's colour reaches the
  // material only when the component is enabled again.
  if (hueMaterial) hueMaterial->SetColor("_Color", graphic->color());
}

// Passing null takes the tint material off the graphic.
void GrayColor::OnDisable() {
  if (engine::Graphic* graphic = Target()) graphic->SetMaterial(nullptr);
}

namespace {
const bool kGrayColorRegistered = [] {
  engine::ComponentTypes::Register<GrayColor>("GrayColor").Field("hueMaterial", &GrayColor::hueMaterial);
  return true;
}();
}  // namespace

}  // namespace Zek::UI
