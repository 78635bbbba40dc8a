// The window notifications the save sends when the screen must follow a
// change ("PUB_UI_UPDATE_CURRENCY", "MainUI_UpdateExp", ...). The window
// system forwards them to its mediators by subscribing to Sent().
#pragma once

#include <string>

#include "platform/core/Event.h"

class SaveNotifications {
 public:
  static void Send(const std::string& name) { Sent().Invoke(name); }
  static engine::Event<const std::string&>& Sent() {
    static engine::Event<const std::string&> event;
    return event;
  }
};
