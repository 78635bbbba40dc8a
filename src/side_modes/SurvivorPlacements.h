// Where a survivor wave's special event puts its monsters (opposite corners,
// a ring around the hero, the edges of a square around the hero, the wall
// bands away from the hero, a box at the origin), and low-monster mode's
// stronger soldiers. Plain geometry on the room rectangle; the draws come
// from the caller's generator.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/MathTypes.h"

class EntityBase;

class SurvivorPlacements {
 public:
  // The room rectangle on the ground: minimum and maximum x and z.
  struct Room {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  };
  // A uniform draw in [a, b].
  using Draw = std::function<float(float a, float b)>;

  static constexpr float kCornerOffset = 1.5f;
  static constexpr float kCornerEdge = 10;
  static constexpr float kEventRadius = 25;

  // The points of an event of `type` (0 to 3); none for any other type.
  // The ring keeps 2 away from the `excepted` points when there are any.
  static std::vector<engine::Vector3> EventPoints(int32_t type, int32_t count, const Room& room, engine::Vector3 hero,
                                                  const Draw& draw,
                                                  const std::vector<engine::Vector3>* excepted = nullptr);
  static std::vector<engine::Vector3> OppositeCorners(int32_t count, const Room& room, engine::Vector3 hero,
                                                      const Draw& draw);
  // Up to `count` points on the ring, from at most 200 candidates; a
  // candidate nearer than 2 to an `excepted` point is dropped.
  static std::vector<engine::Vector3> Ring(int32_t count, float radius, const Room& room, engine::Vector3 hero,
                                           const Draw& draw, const std::vector<engine::Vector3>* excepted = nullptr);
  static std::vector<engine::Vector3> SquareEdges(int32_t count, float radius, const Room& room, engine::Vector3 hero,
                                                  const Draw& draw);
  static std::vector<engine::Vector3> OriginBox(int32_t count, const Draw& draw);
  // Points in the wall bands `depth` wide inside the room shrunk by
  // `margin`, the corner squares left out, away from the wall nearest the
  // hero: each point draws one of the four bands until it is another one.
  static std::vector<engine::Vector3> WallBands(int32_t count, float margin, float depth, const Room& room,
                                                engine::Vector3 hero, const Draw& draw);
  // The arc (degrees) open away from the walls nearer than `d`.
  static void OpenArc(const Room& inner, engine::Vector3 hero, float d, float& from, float& to);

  // Low-monster mode: a soldier's experience and HP factors times `rate`.
  static void ApplyLowMonsterRate(EntityBase& monster, float rate);
};
