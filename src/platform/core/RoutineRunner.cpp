#include "platform/core/RoutineRunner.h"

namespace engine {

RoutineRunner::~RoutineRunner() = default;
bool RoutineRunner::Tick(bool /*endOfFrame*/) { return !Empty(); }
void RoutineRunner::StopAll() {}
bool RoutineRunner::Empty() const { return true; }

}  // namespace engine
