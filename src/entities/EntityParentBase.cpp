// The owner marker is a component that object templates name (the shields
// and walls of skills carry it).
#include "entities/EntityParentBase.h"

#include "entities/EntityBase.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kEntityParentBaseRegistered = [] {
  engine::ComponentTypes::Register<EntityParentBase>("EntityParentBase");
  return true;
}();
}  // namespace
