/*
 * Runs the first-time hook before the every-time hook when a panel registers, and forwards a
 * notification only if a freshly fetched interest list names it.
 */
#include "ui/WindowMediator.h"

#include <algorithm>

void WindowMediator::Register(engine::GameObject* panel) {
  view_ = panel;
  if (!registered_) {
    registered_ = true;
    OnRegisterOnce();
  }
  OnRegisterEvery();
}

void WindowMediator::HandleNotification(const std::string& name, const std::any& body) {
  const auto wanted = OnListNotificationInterests();
  if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) OnHandleNotification(name, body);
}
