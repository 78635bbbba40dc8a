// NativeAdClickHandler: known to the templates by its name.
#include "services/ads/NativeAdClickHandler.h"

#include "platform/res/ComponentTypes.h"

namespace {
const bool kNativeAdClickHandlerRegistered = [] {
  engine::ComponentTypes::Register<NativeAdClickHandler>("NativeAdClickHandler");
  return true;
}();
}  // namespace
