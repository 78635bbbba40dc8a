/*
 * Passes a notification on to the mediator or controller an observer holds, and tells by address
 * whether a given object is that target.
 */
#include "ui/mvc/Observer.h"

#include "ui/mvc/Controller.h"
#include "ui/mvc/Mediator.h"

void Observer::NotifyObserver(const Notification& notification) {
  std::shared_ptr<Mediator> mediator;
  std::shared_ptr<Controller> controller;
  {
    // The target is copied out under the lock but called after it is released, so a handler may
    // come back to this observer. An expired controller gives null and is skipped.
    std::lock_guard<std::mutex> guard(lock_);
    if (const auto* m = std::get_if<std::shared_ptr<Mediator>>(&NotifyContext)) mediator = *m;
    if (const auto* c = std::get_if<std::weak_ptr<Controller>>(&NotifyContext)) controller = c->lock();
  }
  if (mediator) mediator->HandleNotification(notification);
  if (controller) controller->ExecuteCommand(notification);
}

bool Observer::CompareNotifyContext(const void* object) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (const auto* m = std::get_if<std::shared_ptr<Mediator>>(&NotifyContext)) return m->get() == object;
  if (const auto* c = std::get_if<std::weak_ptr<Controller>>(&NotifyContext)) return c->lock().get() == object;
  return false;
}
