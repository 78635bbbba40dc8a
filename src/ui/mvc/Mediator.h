// Mediator: drives one view (a window's panel, for the window mediators). It
// names the notifications it listens to, handles them, and answers named
// queries from other windows.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/mvc/Notification.h"
#include "ui/mvc/Notifier.h"

class Mediator : public Notifier {
 public:
  static constexpr const char* NAME = "Mediator";

  explicit Mediator(std::string name = NAME, std::any viewComponent = {})
      : ViewComponent(std::move(viewComponent)), mediatorName(std::move(name)) {}

  virtual const std::string& MediatorName() const { return mediatorName; }
  // Renames before registration (windows take the class name they were made
  // by; the currency-bar variants take the plain bar's).
  void SetMediatorName(std::string name) { mediatorName = std::move(name); }
  // A new list on every call.
  virtual std::vector<std::string> ListNotificationInterests() { return {}; }
  virtual void HandleNotification(const Notification& /*notification*/) {}
  virtual void OnRegister() {}
  virtual void OnRemove() {}
  // The answer of a named query; nothing by default.
  virtual std::any GetEvent(const std::string& /*query*/) { return {}; }
  // Hooks that the registry never calls.
  virtual void PublicNotification(const Notification& /*notification*/) {}
  virtual void Blur() {}

  std::any ViewComponent;

 protected:
  std::string mediatorName;
};
