/*
 * Maps notification names to commands and keeps one controller per key in a static map. A name's
 * first command also puts an observer in the view of the same key. ExecuteCommand looks the
 * command up at each run, so a replaced command takes effect without a new observer.
 */
#include "ui/mvc/Controller.h"

#include <stdexcept>

namespace {
std::map<std::string, std::shared_ptr<Controller>>& Controllers() {
  static std::map<std::string, std::shared_ptr<Controller>> controllers;
  return controllers;
}
}  // namespace

std::shared_ptr<Controller> Controller::GetInstance(const std::string& key) {
  auto it = Controllers().find(key);
  return it != Controllers().end() ? it->second : Create(key);
}

std::shared_ptr<Controller> Controller::Create(const std::string& key) {
  if (Controllers().count(key) != 0)
    throw std::logic_error("Controller instance for this Multiton key already constructed!");
  auto controller = std::make_shared<Controller>(key);
  // RegisterCommand uses view_ unchecked and needs shared ownership for weak_from_this, so both
  // are in place before the controller enters the map.
  controller->view_ = View::GetInstance(key);
  Controllers()[key] = controller;
  return controller;
}

void Controller::RemoveController(const std::string& key) {
  auto it = Controllers().find(key);
  if (it == Controllers().end()) return;
  // Keeps the controller alive past the erase, so that its commands can still be cleared.
  std::shared_ptr<Controller> controller = it->second;
  Controllers().erase(it);
  controller->commandMap_.clear();
}

void Controller::ExecuteCommand(const Notification& notification) {
  auto it = commandMap_.find(notification.Name);
  if (it == commandMap_.end()) return;
  // This own reference keeps a command object alive until Execute returns, even if it removes or
  // replaces its own name meanwhile.
  std::shared_ptr<ICommand> command;
  if (auto* factory = std::get_if<CommandFactory>(&it->second)) {
    if (*factory) command = (*factory)();
  } else {
    command = std::get<std::shared_ptr<ICommand>>(it->second);
  }
  if (!command) return;
  command->InitializeNotifier(multitonKey_);
  command->Execute(notification);
}

void Controller::RegisterCommand(const std::string& name, CommandEntry command) {
  // A second command for a name only replaces the map entry; another observer would run the
  // command twice for one notification.
  if (commandMap_.count(name) == 0)
    view_->RegisterObserver(name, std::make_shared<Observer>("executeCommand", weak_from_this()));
  if (auto* object = std::get_if<std::shared_ptr<ICommand>>(&command)) {
    if (*object) (*object)->InitializeNotifier(multitonKey_);
  }
  commandMap_[name] = std::move(command);
}

void Controller::RemoveCommand(const std::string& name) {
  if (commandMap_.count(name) == 0) return;
  view_->RemoveObserver(name, this);
  commandMap_.erase(name);
}

std::vector<std::string> Controller::ListNotificationNames() const {
  std::vector<std::string> names;
  for (const auto& entry : commandMap_) names.push_back(entry.first);
  return names;
}
