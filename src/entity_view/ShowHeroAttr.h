// The hero's attribute overlay, a development aid: it sits on an entity's
// object, takes that entity when it starts and keeps whether its list is
// open. Nothing in the battle creates it; GameLogic.ShowHeroStateList adds
// it to the hero or toggles its list.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;

class ShowHeroAttr : public engine::Component {
 public:
  void Start() override;

  engine::Ref<EntityBase> entity;
  int fontSize = 15;
  float fWidth = 200;
  engine::Vector2 scrollPosition;
  bool showHeroAttri = true;  // the list is open
};
