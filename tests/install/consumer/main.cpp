// Builds a tiny scene through the installed headers and libraries.
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

int main() {
  engine::Engine& engine = engine::Engine::Instance();
  engine.Reset();
  engine::Ref<engine::GameObject> wall = engine::GameObject::Create("wall");
  wall->transform()->SetPosition({0, 0, 12});
  for (int i = 0; i < 60; ++i) engine.Step();
  std::printf("%d frames, object %s alive\n", engine::Time::frameCount(), wall ? "is" : "is not");
  return wall && engine::Time::frameCount() == 60 ? 0 : 1;
}
