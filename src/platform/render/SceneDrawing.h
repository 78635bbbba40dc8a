// Builds the frame's draw list: every drawn renderer and the debug shapes,
// seen through the main camera at the given window size, sorted by sorting
// layer and order. Nothing without a main camera.
#pragma once

#include "platform/render/DrawList.h"

namespace engine {

void GatherScene(DrawList& list, float windowWidth, float windowHeight);

}  // namespace engine
