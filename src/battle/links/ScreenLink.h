// What the run asks of the meta screens around it (the hub, the equipment
// and hero screens, the shops and their guides) until those land. Each
// default answers as a run started with no screen around it does; the
// screens fill the hooks when they install.
#pragma once

#include <functional>

class ScreenLink {
 public:
  struct Hooks {};
  static Hooks& Get();
  static void Reset();
};
