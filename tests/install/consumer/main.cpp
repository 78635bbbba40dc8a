// Builds a tiny scene through the installed headers and libraries, and
// reaches the design-table registry through its installed (partly
// generated) headers.
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "tables/QueryTables.h"
#include "tables/generated/LocalModelManager.h"

int main() {
  engine::Engine& engine = engine::Engine::Instance();
  engine.Reset();
  engine::Ref<engine::GameObject> wall = engine::GameObject::Create("wall");
  wall->transform()->SetPosition({0, 0, 12});
  for (int i = 0; i < 60; ++i) engine.Step();
  std::printf("%d frames, object %s alive\n", engine::Time::frameCount(), wall ? "is" : "is not");

  // A registry of the program's own answers the queries until it is let go.
  TableTool::LocalModelManager own;
  TableTool::QueryTables::Use(&own);
  const bool tablesReached = &TableTool::QueryTables::Get() == &own;
  TableTool::QueryTables::Use(nullptr);
  std::printf("table registry %s\n", tablesReached ? "reached" : "not reached");
  return wall && engine::Time::frameCount() == 60 && tablesReached ? 0 : 1;
}
