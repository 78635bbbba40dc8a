// The one way an entity class is named for the templates: registered under
// its class name with the fields every entity template may set (today the
// least time between its steps, and whether its attacks may wait on the
// weapon's own end).
#pragma once

#include "entities/EntityBase.h"
#include "platform/res/ComponentTypes.h"

template <class T>
void RegisterEntityType(const char* name) {
  engine::ComponentTypes::Register<T>(name)
      .Field("checkFrequence", static_cast<float T::*>(&EntityBase::checkFrequence))
      .Field("isUseLoopAttackAnimation", static_cast<bool T::*>(&EntityBase::isUseLoopAttackAnimation));
}
