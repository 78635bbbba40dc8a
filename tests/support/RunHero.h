// Test helper: makes a scene object the hero of the running battle, as the
// run's registry holds it (the run holder is made when there is none). An
// object without an entity gets a plain one; null leaves the battle without
// a hero.
#pragma once

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"

namespace roomfall::test {

inline EntityBase* SetRunHero(engine::GameObject* o) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  EntityBase* hero = nullptr;
  if (o != nullptr) {
    hero = o->GetComponent<EntityBase>();
    if (hero == nullptr) hero = o->AddComponent<EntityBase>();
  }
  release->Entity().SetSelf(hero);
  return hero;
}

}  // namespace roomfall::test
