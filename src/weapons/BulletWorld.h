// What the bullets ask of the battle around them, in one place: the entity
// registry and the hero, the sides, the run's kind, reports and the three
// bullet sounds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/MathTypes.h"

class EntityBase;
class EntityManager;
namespace engine {
class GameObject;
}

namespace BulletWorld {

// The run's entity registry, or null.
EntityManager* Entities();
EntityBase* Hero();
// 1 for the hero and its pets, 2 for every other entity, 0 for none.
int32_t Team(const EntityBase* e);
bool SameTeam(const EntityBase* a, const EntityBase* b);
// The entity that owns a touched object on the Player or Fly layer, or null.
EntityBase* ContactEntity(engine::GameObject* o);
bool IsSurvivor();
bool IsParkour();
// An error report under the tag.
void Report(const std::string& tag, const std::string& message);
void PlayCreate(int32_t soundId, engine::Vector3 at);
void PlayDead(int32_t soundId, engine::Vector3 at);
void PlayHitWall(int32_t soundId, engine::Vector3 at);

}  // namespace BulletWorld
