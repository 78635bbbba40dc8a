// The data of the chest wheel window: the argument texts of the current
// activity level, of which the first two are drop-table ids (entry 0 the
// small equipment, entry 1 the big one). The material mode's room sequencer
// registers it when the hero enters a room; the window retrieves it by name.
#pragma once

#include <string>
#include <vector>

#include "ui/mvc/Proxy.h"

class EventChest1Proxy : public Proxy {
 public:
  static constexpr const char* NAME = "EventChest1Proxy";
  explicit EventChest1Proxy(std::vector<std::string> args) : Proxy(NAME, std::move(args)) {}
};
