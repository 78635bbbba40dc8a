// Commands run by the controller for the notification they are registered
// under: the plain command (does nothing), the macro (its sub-commands once,
// in order) and the delegate (a callback).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <variant>

#include "ui/mvc/Notification.h"
#include "ui/mvc/Notifier.h"

class ICommand : public Notifier {
 public:
  virtual void Execute(const Notification& notification) = 0;
};

class SimpleCommand : public ICommand {
 public:
  void Execute(const Notification& /*notification*/) override {}
};

// A command kind (made afresh for each use) or a command object.
using CommandFactory = std::function<std::unique_ptr<ICommand>()>;
using CommandEntry = std::variant<CommandFactory, std::shared_ptr<ICommand>>;

template <class T>
CommandFactory CommandClass() {
  return [] { return std::unique_ptr<ICommand>(new T()); };
}

class MacroCommand : public ICommand {
 public:
  // Takes the entries off the front one at a time and runs each with the
  // macro's key: a macro runs its sub-commands only once.
  void Execute(const Notification& notification) override;
  void AddSubCommand(CommandEntry entry) { subCommands.push_back(std::move(entry)); }

 protected:
  // Subclasses add their sub-commands here; runs before the first Execute.
  virtual void InitializeMacroCommand() {}
  std::deque<CommandEntry> subCommands;

 private:
  bool initialized_ = false;
};

class DelegateCommand : public ICommand {
 public:
  explicit DelegateCommand(std::function<void(const Notification&)> callback) : callback_(std::move(callback)) {}
  void Execute(const Notification& notification) override {
    if (callback_) callback_(notification);
  }

 private:
  std::function<void(const Notification&)> callback_;
};

// Reads the notification's name and body and does nothing else.
class MainModuleCommand : public SimpleCommand {
 public:
  void Execute(const Notification& notification) override {
    lastName = notification.Name;
    lastBody = notification.Body;
  }
  std::string lastName;
  std::any lastBody;
};
