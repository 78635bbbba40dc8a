#include "entities/EntityCtrlBase.h"

#include <exception>
#include <string>

#include "entities/EntityBase.h"

void EntityCtrlBase::GuardedUpdate(float delta) {
  try {
    OnUpdate(delta);
  } catch (const std::exception& e) {
    EntityBase::ReportControllerFault(m_Entity, TypeName(), "OnUpdate", e.what());
  } catch (...) {
    EntityBase::ReportControllerFault(m_Entity, TypeName(), "OnUpdate", "unknown exception");
  }
}
