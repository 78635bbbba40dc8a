// ShowBabyAttr: takes the hero's drones when it starts.
#include "entity_view/ShowBabyAttr.h"

#include "battle/GameLogic.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"

namespace {
// Registers the component by name during static initialisation and, on start, copies the hero's
// drone map, so drones added to the hero's map later do not appear in the copy. Without a hero the
// map is left as it was.
const bool kShowBabyAttrRegistered = [] {
  engine::ComponentTypes::Register<ShowBabyAttr>("ShowBabyAttr");
  return true;
}();
}  // namespace

void ShowBabyAttr::Start() {
  engine::GameObject* self = GameLogic::Self();
  if (const EntityHero* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr)
    babies = hero->mSurvivorBabys;
  showEntities.reserve(3);
  for (int i = 0; i < 3; ++i) showEntities.push_back(false);
}
