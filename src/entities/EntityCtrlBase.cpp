/*
 * Runs a controller's frame update behind a catch-all that reports by class name, and enters the
 * controller classes in the class census at program start.
 */
#include "entities/EntityCtrlBase.h"

#include <exception>
#include <string>

#include "entities/EntityBase.h"
#include "platform/core/ClassRegistry.h"

void EntityCtrlBase::GuardedUpdate(float delta) {
  try {
    OnUpdate(delta);
  } catch (const std::exception& e) {
    // The exception's own text is kept here; the catch-all must stay the last handler.
    EntityBase::ReportControllerFault(m_Entity, TypeName(), "OnUpdate", e.what());
  } catch (...) {
    EntityBase::ReportControllerFault(m_Entity, TypeName(), "OnUpdate", "unknown exception");
  }
}

namespace {
// The class census counts the entity controllers made by name.
[[maybe_unused]] const bool kEntityCtrlClassCensus =
    (engine::ClassRegistry<EntityCtrlBase>::Instance().CountIn("entity_ctrl"), true);
}  // namespace
