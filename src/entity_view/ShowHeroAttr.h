// The hero's attribute overlay, a development aid: it sits on an entity's
// object, takes that entity when it starts and, in every GUI pass, lists the
// entity's live attribute values and skill-tag values in a scroll view on the
// right of the screen. Nothing in the battle creates it;
// GameLogic.ShowHeroStateList adds it to the hero or toggles its list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;

class ShowHeroAttr : public engine::Component {
 public:
  void Start() override;
  // The GUI pass, after the frame's other work.
  void LateUpdate() override;

  // The rows the list shows for `entity`: caption and value text, in order.
  static std::vector<std::pair<std::string, std::string>> Rows(EntityBase& entity);
  // The skill tags the list shows, in their fixed order.
  static const std::vector<std::string>& TagNames();

  engine::Ref<EntityBase> entity;
  int fontSize = 15;
  float fWidth = 200;
  engine::Vector2 scrollPosition;
  bool showHeroAttri = true;  // the list is open
};
