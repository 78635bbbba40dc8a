// Builds the frame's draw list: every drawn renderer and the debug shapes,
// seen through the main camera at the given window size, sorted by sorting
// layer and order. Nothing without a main camera.
#pragma once

#include "platform/render/DrawList.h"

namespace engine {

class Camera;

void GatherScene(DrawList& list, float windowWidth, float windowHeight);
// The same through one camera: before each drawn renderer's shapes, its
// object's components hear OnWillRenderObject (Camera::current is the
// camera); after the renderers, the camera's AfterForwardOpaque buffers run.
void GatherScene(DrawList& list, Camera* camera, float windowWidth, float windowHeight);

}  // namespace engine
