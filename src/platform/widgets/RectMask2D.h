// Clips everything below it to its rectangle, with no graphic of its own, and
// keeps the pointer from hitting what lies outside.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
