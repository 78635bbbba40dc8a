// The battle's narrow link to the window system (subsystem 9) until it
// lands: opening windows, the game start and end hooks, and the
// notifications with their optional bodies. The window system fills the
// hooks when it installs; the defaults do nothing.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

class WindowLink {
 public:
  struct Hooks {
    // Opens a window by id (3 = Battle).
    std::function<void(int)> ShowWindow;
    // The window system's game start and game end hooks.
    std::function<void()> GameBegin;
    std::function<void()> GameOver;
    // Delivers a notification (name, optional body) to the mediators.
    std::function<void(const std::string&, const std::any&)> SendNotification;
    // The meta-game screens' controllers on an object made for them: the
    // intro cut-scene (end action, first scene, last scene) and the
    // power-change display (before, after).
    std::function<void(engine::GameObject*, std::function<void()>, int, int)> PlayCutScene;
    std::function<void(engine::GameObject*, int64_t, int64_t)> InitPowerUpdate;
  };
  static Hooks& Get();
  static void Reset();
};
