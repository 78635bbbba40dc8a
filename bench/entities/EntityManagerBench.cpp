// The registry's hot queries: the hero's per-frame target search (a sphere
// query plus a line-of-sight ray per candidate) with 60 monsters among 2,000
// room colliders, and the k-nearest query for k = 5 over 300 entities.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"

namespace {

using engine::Vector3;

// Builds a random but repeatable room and runs one registry query on it over and over, with
// nothing moving between iterations. Room only borrows its pointers: no reference to the objects
// is kept here, and the engine reset that ends each benchmark makes the pointers unusable. The
// layers must be named before bodies or walls are made, and the physics is synchronised once after
// the last collider is placed.
struct Room {
  EntityManager* manager = nullptr;
  EntityBase* hero = nullptr;
};

// Makes a minimal entity with no move, aim or hit controllers. The hero has to be an EntityHero
// because the search radius is set on that type; the others are plain EntityBase objects.
EntityBase* Body(Vector3 pos, EntityType type) {
  engine::GameObject* o = engine::GameObject::Create("entity").Get();
  o->transform()->SetPosition(pos);
  o->SetLayer(engine::LayerMask::NameToLayer("Player"));
  auto* c = o->AddComponent<engine::SphereCollider>();
  c->SetRadius(0.4f);
  c->SetTrigger(true);
  EntityBase* e = nullptr;
  if (type == EntityType::Hero) {
    auto* hero = o->AddComponent<EntityHero>();
    hero->attackRange = 10;  // the target search's radius
    e = hero;
  } else {
    e = o->AddComponent<EntityBase>();
  }
  e->m_Type = type;
  // The entity serves as its own child object, as no separate body is made.
  e->child = engine::Ref<engine::GameObject>(o);
  e->m_EntityData = std::make_unique<EntityData>();
  e->m_EntityData->CurrentHP = 100;
  e->SetPosition(pos);
  return e;
}

// A 60 x 60 room: `walls` small stones and outer-wall pieces, `monsters`
// monsters spread over the hero's surroundings.
Room MakeRoom(int walls, int monsters, float spread) {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.Reset();
  int i = 8;
  for (const char* name : {"Player", "Map", "MapOutWall", "Stone", "Waters", "Bullet2Map"})
    layers.SetLayerName(i++, name);
  Room room;
  room.manager = EntityManager::Create();
  // The fixed seed repeats the same layout on each call. Walls and monsters draw from one
  // generator, so changing the wall count also moves the monsters.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> room_xz(-30, 30);
  for (int w = 0; w < walls; ++w) {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    Vector3 p(room_xz(rng), 0, room_xz(rng));
    // Keeps walls off the hero at the origin. A wall at (0.5, 0.5) has a squared distance of 0.5
    // and moves to (2.5, 0.5); x lies between -1 and 1 here, so it always ends above 1.
    if (p.x * p.x + p.z * p.z < 1.0f) p.x += 2;
    o->transform()->SetPosition(p);
    // Every fourth wall is an outer-wall piece: 500 of 2,000, with the other 1,500 being stones.
    o->SetLayer(engine::LayerMask::NameToLayer(w % 4 == 0 ? "MapOutWall" : "Stone"));
    o->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 1, 0.3f});
  }
  room.hero = Body({0, 0, 0}, EntityType::Hero);
  room.manager->SetSelf(room.hero);
  std::uniform_real_distribution<float> near_xz(-spread, spread);
  for (int m = 0; m < monsters; ++m) room.manager->Add(Body({near_xz(rng), 0, near_xz(rng)}, EntityType::Soldier));
  engine::Physics::SyncTransforms();
  return room;
}

void BM_HeroTargetSearch(benchmark::State& state) {
  // Monsters fall in a 30 x 30 square, while the hero's radius is 10. That circle covers about 35%
  // of the square, so roughly 21 of the 60 are in reach.
  Room room = MakeRoom(2000, 60, 15);
  for (auto _ : state) benchmark::DoNotOptimize(room.manager->FindTargetInCamera());
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_HeroTargetSearch);

void BM_NearestFive(benchmark::State& state) {
  Room room = MakeRoom(0, 300, 30);
  for (auto _ : state) {
    // The result vector is created and destroyed inside the timed loop, so its memory cost is part
    // of the figure.
    std::vector<EntityBase*> near = room.manager->GetNearEntitiesWithNum(*room.hero, 100, false, 5);
    benchmark::DoNotOptimize(near.data());
  }
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_NearestFive);

}  // namespace
