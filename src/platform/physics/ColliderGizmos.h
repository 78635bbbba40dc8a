// The collider view for debugging: while on, every enabled collider is
// submitted each frame to the debug shapes (solid ones green, triggers
// amber; a capsule lying on the plane as its two end circles and sides), which
// the desktop view draws over the scene. The desktop switches it with F3.
#pragma once

namespace engine {

class Collider;
class Window;

class ColliderGizmos {
 public:
  static bool enabled();
  static void SetEnabled(bool on);
  // The debug shapes of one collider, drawn this frame.
  static void Submit(const Collider& collider);
  // Submits every enabled collider now (the frame does so in LateUpdate while on).
  static void SubmitAll();
  // F3 in the window turns the view on and off.
  static void InstallSwitch(Window& window);
};

}  // namespace engine
