// The scripts' side of the facade: the hand-over of every delivered
// notification as message 999, and the mediator and proxy kinds that the
// scripts register (a handler function and a data value of their own).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/script/LuaRef.h"
#include "ui/mvc/Mediator.h"
#include "ui/mvc/Proxy.h"

class NotificationScript {
 public:
  // {"funcid":999} with the notification as the second argument.
  static void HandToScripts(const Notification& notification);
  // Also hands each copy to `tap` (tests watch the messages so); null to stop.
  static void SetTap(std::function<void(const Notification&)> tap);
};

// A mediator made by the scripts: its interests are a list they give, its
// handler a function of theirs called with each notification.
class ScriptMediator : public Mediator {
 public:
  ScriptMediator(std::string name, std::vector<std::string> interests, engine::LuaRef handler)
      : Mediator(std::move(name)), interests_(std::move(interests)), handler_(std::move(handler)) {}
  std::vector<std::string> ListNotificationInterests() override { return interests_; }
  void HandleNotification(const Notification& notification) override;

 private:
  std::vector<std::string> interests_;
  engine::LuaRef handler_;
};
