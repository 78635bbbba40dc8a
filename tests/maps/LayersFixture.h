// Set-up of the layer and ray-cast tests: an empty engine whose layer table holds
// the game project's layers, and walls on named layers.
#pragma once

#include <gtest/gtest.h>

#include "maps/LayerManager.h"
#include "maps/ProjectLayers.h"
#include "maps/RayCastManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace layerstest {

class LayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Physics::layers().Reset();
    ProjectLayers::Apply();
    LayerManager::Reset();
    RayCastManager::Reset();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Physics::layers().Reset();
    LayerManager::Reset();
    RayCastManager::Reset();
    engine::Log::SetConsole(true);
  }

  // A box of `size` at `position` on `layer`, seen by queries at once.
  engine::BoxCollider* Wall(const char* name, engine::Vector3 position, engine::Vector3 size, const char* layer) {
    engine::GameObject* o = engine::GameObject::Create(name).Get();
    o->transform()->SetPosition(position);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    engine::Physics::SyncTransforms();
    return box;
  }
};

}  // namespace layerstest
