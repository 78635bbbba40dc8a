// A list of extra draws a camera runs at a fixed point of its frame: each
// draws one renderer again with another material (in this renderer, its
// shapes in that material's "_Color"), for passes such as outlines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Material;
class Renderer;

// Where in a camera's frame its command buffers run.
enum class CameraEvent { AfterForwardOpaque = 0 };

class CommandBuffer {
 public:
  struct DrawCommand {
    Ref<Renderer> renderer;
    std::shared_ptr<Material> material;
    int submeshIndex = 0;
    int shaderPass = 0;
  };

  std::string name;

  void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int submeshIndex = 0, int shaderPass = 0);
  void Clear() { commands_.clear(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
