#include "entity_view/ShowHeroAttr.h"

#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kShowHeroAttrRegistered = [] {
  engine::ComponentTypes::Register<ShowHeroAttr>("ShowHeroAttr");
  return true;
}();
}  // namespace

void ShowHeroAttr::Start() { entity = engine::Ref<EntityBase>(gameObject()->GetComponent<EntityBase>()); }
