// Controller: one core's commands by notification name. The first command of
// a name adds the controller as that name's observer in the core's view.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/mvc/Command.h"
#include "ui/mvc/View.h"

class Controller : public std::enable_shared_from_this<Controller> {
 public:
  static std::shared_ptr<Controller> GetInstance(const std::string& key);
  // Throws std::logic_error "Controller instance for this Multiton key
  // already constructed!" when the key has one.
  static std::shared_ptr<Controller> Create(const std::string& key);
  static void RemoveController(const std::string& key);

  // A kind entry is made afresh at every run; an object entry is used itself.
  void ExecuteCommand(const Notification& notification);
  void RegisterCommand(const std::string& name, CommandEntry command);
  template <class T>
  void RegisterCommand(const std::string& name) {
    RegisterCommand(name, CommandEntry(CommandClass<T>()));
  }
  void RemoveCommand(const std::string& name);
  bool HasCommand(const std::string& name) const { return commandMap_.count(name) != 0; }
  std::vector<std::string> ListNotificationNames() const;

  explicit Controller(std::string key) : multitonKey_(std::move(key)) {}

 private:
  std::string multitonKey_;
  std::shared_ptr<View> view_;
  std::map<std::string, CommandEntry> commandMap_;
};
