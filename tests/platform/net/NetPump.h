// Runs engine frames until a condition holds, at most `frames` of them, with
// a short pause between frames so that the local server's thread gets its
// turn. The transfers advance inside the frames (WebRequestSystem).
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Engine.h"

namespace engine::test {

inline bool PumpUntil(const std::function<bool()>& done, int frames = 3000) {
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    Engine::Instance().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

}  // namespace engine::test
