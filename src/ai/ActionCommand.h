// Static commands shared by the AIs: the start conditions of action trees
// (distance and chance tests) and the tweened sprint attack of the
// survivor-mode AIs.
#pragma once

#include <functional>

#include "platform/core/MathTypes.h"

class EntityBase;

namespace Commands::BehaviorTree {

class ActionCommand {
 public:
  // False when either entity is missing or a has no current target; else
  // whether a and b are at most `distance` apart.
  static bool GetDistanceLessCondition(EntityBase* a, EntityBase* b, float distance);
  static bool GetDistanceLessCondition(engine::Vector3 a, engine::Vector3 b, float distance);
  // A draw from [0, 100) above 50.
  static bool RandomCondition();
  // v x 100 above a draw from [0, 100): a chance of about v.
  static bool RandomCondition(float v);
};

}  // namespace Commands::BehaviorTree

namespace Commands::Battle {

class ActionCommand {
 public:
  // How far a sprint goes: to the target point, or a set distance.
  enum class SprintWay { ToPoint = 0, Distance = 1 };

  // Turns the entity toward the target and tweens it there (ToPoint) or the
  // given distance that way (Distance), stopped by walls outside
  // survivor-style runs; `finished` runs when the tween completes. Any other
  // way throws std::out_of_range naming "sprintWay".
  static void SprintAttack(EntityBase* entity, SprintWay sprintWay, engine::Vector3 targetPos, void* startNode,
                           bool isFly, float sprintDistance, float sprintSpeed, bool spawnBullet,
                           std::function<void()> finished);
  static void SprintAttackWithDistance(EntityBase* entity, engine::Vector3 targetPos, void* startNode, bool isFly,
                                       float sprintDistance, float sprintSpeed, bool spawnBullet,
                                       std::function<void()> finished) {
    SprintAttack(entity, SprintWay::Distance, targetPos, startNode, isFly, sprintDistance, sprintSpeed, spawnBullet,
                 std::move(finished));
  }
  static void SprintAttackToPoint(EntityBase* entity, engine::Vector3 targetPos, void* startNode, bool isFly,
                                  float sprintDistance, float sprintSpeed, bool spawnBullet,
                                  std::function<void()> finished) {
    SprintAttack(entity, SprintWay::ToPoint, targetPos, startNode, isFly, sprintDistance, sprintSpeed, spawnBullet,
                 std::move(finished));
  }
};

}  // namespace Commands::Battle
