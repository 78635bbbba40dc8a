// Overrides what layout groups read of an object: left out of layout, or set
// minimum, preferred and flexible sizes (a negative value leaves the one the
// object's widgets give).
#pragma once

#include "platform/core/Component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

}  // namespace engine
