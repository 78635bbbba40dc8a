/*
 * Forwards the engine's end-of-frame and reset calls to Input's static state; the objects
 * themselves hold nothing, and Install's static flag prevents double registration.
 */
#include "platform/input/InputSystem.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace engine {

void InputSystem::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::Instance().AddSystem(std::make_unique<InputSystem>(), SystemSlot::Input);
}

void InputSystem::EndOfFrame() { Input::EndFrame(); }

void InputSystem::OnReset() { Input::Reset(); }

}  // namespace engine
