// Observer: one entry of a notification's listener list. Its context is a
// mediator (told through HandleNotification) or a command controller (told
// through ExecuteCommand); the method name is recorded for reading only.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <variant>

class Notification;
class Mediator;
class Controller;

class Observer {
 public:
  Observer(std::string method, std::shared_ptr<Mediator> mediator)
      : NotifyMethod(std::move(method)), NotifyContext(std::move(mediator)) {}
  Observer(std::string method, std::weak_ptr<Controller> controller)
      : NotifyMethod(std::move(method)), NotifyContext(std::move(controller)) {}

  void NotifyObserver(const Notification& notification);
  // True when the context is `object`.
  bool CompareNotifyContext(const void* object) const;

  std::string NotifyMethod;
  std::variant<std::shared_ptr<Mediator>, std::weak_ptr<Controller>> NotifyContext;

 private:
  mutable std::mutex lock_;
};
