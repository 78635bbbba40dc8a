/*
 * Completes a message at EndDispatch, or at the Restore releasing its last hold if that comes
 * later.
 */
#include "framework/events/EventMessage.h"

namespace GameEvents {

void EventMessage::Restore() {
  holdCount--;
  // While handlers still run, EndDispatch completes it instead.
  if (holdCount <= 0 && isDispatchSucceed) Final();
}

void EventMessage::StartDispatch() {
  IsDone = false;
  ResponseNumber = 0;
  Used = false;
  async->Reset();
}

std::shared_ptr<AsyncCallback> EventMessage::EndDispatch() {
  isDispatchSucceed = true;
  if (holdCount <= 0) Final();
  return async;
}

void EventMessage::Final() {
  holdCount = 0;
  isDispatchSucceed = false;
  IsDone = true;
  async->End();
}

}  // namespace GameEvents
