// SurvivorPatterns: the recurring steps of the survivor-style AIs, which
// think in crowds: the distance and chance tests their lists branch on,
// aimed and dropped shots, the sprint strike, strikes from points drawn
// around the target, spawning a monster as a stopped crowd agent, and the
// animation mark. A step that needs the target does nothing of that part
// when the target is missing or dead.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"

class EntityBase;
namespace engine {
class Transform;
}

class SurvivorPatterns {
 public:
  // The points of a body that shots and effects start from.
  enum class BodyPoint { Position, LeftBullet, FirstBullet, Head, Foot, LeftWeapon, RightWeapon };

  // The body point's node; null for the entity's own position or when the
  // entity has no body (the entity's position stands for it then).
  static engine::Transform* Node(EntityBase* entity, BodyPoint point);
  static engine::Vector3 PointOf(EntityBase* entity, BodyPoint point);
  // The entity's hatred target when set and alive, else null.
  static EntityBase* LiveTarget(EntityBase* entity);

  // ---- Tests ----------------------------------------------------------------------------
  // Within d of its hatred target (false without one).
  static bool Within(EntityBase* entity, float d);
  // One half: 50 above a draw from 0 to 99.
  static bool EvenChance();
  // 49 in 100: a draw from 0 to 99 above 50.
  static bool Coin();

  // ---- Shots ----------------------------------------------------------------------------
  // Bullet B from the point at the target's current position.
  static void AimedShot(EntityBase* entity, int32_t bulletId, BodyPoint from);
  static void AimedShotFrom(EntityBase* entity, int32_t bulletId, engine::Vector3 from);
  // Bullet B at the position with the yaw in degrees.
  static void DroppedBullet(EntityBase* entity, int32_t bulletId, engine::Vector3 at, float yaw);
  // The sprint effect at the body point with its rotation, then a dash of
  // 10 units toward the target's current position at `speed` units a second.
  static void SprintStrike(EntityBase* entity, BodyPoint from, float speed);
  // n points at least `spacing` apart within `radius` of the target; none
  // without a target.
  static std::vector<engine::Vector3> PointsAroundTarget(EntityBase* entity, int32_t n, float spacing, float radius);
  // Bullet B from each point toward the world origin, aimed at the target,
  // while the target lives.
  static void StrikeFromPoints(EntityBase* entity, const std::vector<engine::Vector3>& points, int32_t bulletId);

  // ---- Spawns and looks -----------------------------------------------------------------
  // Monster X on the point, made a crowd agent that stands until its own AI
  // moves it; null when none was made.
  static EntityBase* SpawnMonster(int32_t classId, engine::Vector3 at);
  // The "Run" state forced on, and the survivor animation flag when asked.
  static void AnimationMark(EntityBase* entity, bool survivorAnimation);

  // Effect of the sprint strike.
  static constexpr int32_t kSprintEffect = 6000053;
  // Length of the sprint strike's dash in world units.
  static constexpr float kSprintDistance = 10.0f;
};
