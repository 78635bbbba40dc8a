/*
 * Runs a macro's queued sub-commands in order, giving each the macro's key and the same
 * notification.
 */
#include "ui/mvc/Command.h"

void MacroCommand::Execute(const Notification& notification) {
  if (!initialized_) {
    initialized_ = true;
    InitializeMacroCommand();
  }
  while (!subCommands.empty()) {
    CommandEntry entry = std::move(subCommands.front());
    // The entry leaves the queue before it runs, so one that throws is not run again by a later
    // Execute.
    subCommands.pop_front();
    std::shared_ptr<ICommand> command;
    if (auto* factory = std::get_if<CommandFactory>(&entry)) {
      if (*factory) command = (*factory)();
    } else {
      command = std::get<std::shared_ptr<ICommand>>(entry);
    }
    if (!command) continue;
    command->InitializeNotifier(multitonKey);
    command->Execute(notification);
  }
}
