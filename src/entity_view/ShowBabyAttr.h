// The start of an overlay of the hero's survivor-mode drones, a development
// aid: when it starts it takes the hero's drones by slot and three closed
// flags; its GUI pass draws nothing yet. A scene object or template that
// names it carries it; nothing in the battle creates it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityExtBabyBase;

class ShowBabyAttr : public engine::Component {
 public:
  void Start() override;

  std::vector<bool> showEntities;
  engine::Vector2 scrollPosition;
  std::map<int32_t, engine::Ref<EntityExtBabyBase>> babies;  // the hero's drones by slot
};
