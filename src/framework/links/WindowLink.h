// The base's link to the window framework: the counted input mask that
// blocks touches while windows change. The window subsystem fills the hook
// when it installs; until then showing or hiding the mask does nothing.
#pragma once

#include <functional>

namespace Zek::link {

class WindowLink {
 public:
  struct Hooks {
    // Shows (true) or hides (false) the counted input mask; every show is
    // matched by one hide.
    std::function<void(bool)> ShowMask;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};

}  // namespace Zek::link
