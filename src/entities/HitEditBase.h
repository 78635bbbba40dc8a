// The hit reaction on an entity's object, as the entity drives it: bound to
// the entity at initialisation and released at tear-down. This plain class
// is what object templates get under the name "HitEdit" until the hit
// reaction registers its own class under that name.
#pragma once

#include "platform/core/Component.h"

class EntityBase;

class HitEditBase : public engine::Component {
 public:
  virtual void Init(EntityBase* /*entity*/) {}
  virtual void DeInit() {}
};
