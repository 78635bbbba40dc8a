// The mask components' template fields (the classes themselves are plain
// flags that the widget drawer and the pointer read).
#include "platform/widgets/Mask.h"

#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectMask2D.h"

namespace engine {

namespace {
const bool kMaskRegistered = [] {
  ComponentTypes::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
  ComponentTypes::Register<RectMask2D>("RectMask2D");
  return true;
}();
}  // namespace

}  // namespace engine
