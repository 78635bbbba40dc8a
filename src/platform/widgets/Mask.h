// Clips everything below it to its rectangle (the SDL2 drawer clips to the
// rectangle's screen bounds) and keeps the pointer from hitting what lies
// outside. The graphic on the mask's own object is drawn unless
// showMaskGraphic is off.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
