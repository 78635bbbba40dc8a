/*
 * Records draws in call order for later use; nothing is drawn and no argument is checked here.
 */
#include "platform/render/CommandBuffer.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace engine {

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int submeshIndex,
                                 int shaderPass) {
  commands_.push_back({renderer, std::move(material), submeshIndex, shaderPass});
}

}  // namespace engine
