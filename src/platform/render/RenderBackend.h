// Where the frame's Render phase goes. The headless backend (the default)
// draws and records nothing; the desktop window draws in Present instead.
#pragma once

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render() = 0;
};

class HeadlessBackend : public RenderBackend {
 public:
  void Render() override {}
};

}  // namespace engine
