// Makes entities for their creators: takes a parked object of the id from
// the entity pools or instantiates the object template, sets the creator's
// flags and initialises the entity. Bad input never leaves a half-built
// entity behind: an unknown id, a missing template, a template without an
// entity component or an initialisation that throws is reported (naming the
// id and the template) and the object is destroyed at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class Transform;
}

struct EntityCreateFlags {
  bool elite = false;
  bool call = false;    // summoned by another entity
  bool divide = false;  // a split child
  bool reuse = false;   // comes from and returns to the entity pools
  bool specialElite = false;
  int32_t roomType = 0;  // 3: the boss room
};

class EntityCreator {
 public:
  static engine::Ref<EntityBase> Create(std::string_view templatePath, int32_t id, const EntityCreateFlags& flags = {},
                                        engine::Transform* parent = nullptr);
};
