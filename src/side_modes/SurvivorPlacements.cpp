/*
 * Turns a room rectangle, the hero's position and the caller's random draws into lists of ground
 * points with y at 0. EventPoints picks one of four layouts by number, while WallBands is a
 * separate entry with its own margin and depth. No state is kept between calls, so the same inputs
 * and the same sequence of draws give the same points. ApplyLowMonsterRate stands apart: it
 * changes a monster's attributes and places nothing.
 */
#include "side_modes/SurvivorPlacements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"

using engine::Vector3;

namespace {
// Keeps points one unit off the walls; Ring and SquareEdges measure and clamp against this smaller
// rectangle.
SurvivorPlacements::Room Inner(const SurvivorPlacements::Room& r) {
  return {r.minX + 1, r.minZ + 1, r.maxX - 1, r.maxZ - 1};
}
}  // namespace

// Only the ring honours `excepted`; the other layouts ignore it. The ring may also return fewer
// points than asked, so callers must go by the size of the result.
std::vector<Vector3> SurvivorPlacements::EventPoints(int32_t type, int32_t count, const Room& room, Vector3 hero,
                                                     const Draw& draw, const std::vector<Vector3>* excepted) {
  switch (type) {
    case 0:
      return OppositeCorners(count, room, hero, draw);
    case 1:
      return Ring(count, kEventRadius, room, hero, draw, excepted);
    case 2:
      return SquareEdges(count, kEventRadius, room, hero, draw);
    case 3:
      return OriginBox(count, draw);
    default:
      return {};
  }
}

std::vector<Vector3> SurvivorPlacements::OppositeCorners(int32_t count, const Room& r, Vector3 hero, const Draw& draw) {
  // Diagonal partners sit next to each other, 0 with 1 and 2 with 3, and the test `nearest < 2`
  // below depends on this order.
  const Vector3 corners[4] = {{r.minX, 0, r.minZ}, {r.maxX, 0, r.maxZ}, {r.minX, 0, r.maxZ}, {r.maxX, 0, r.minZ}};
  int nearest = 0;
  float best = 0;
  for (int i = 0; i < 4; ++i) {
    const float dx = corners[i].x - hero.x, dz = corners[i].z - hero.z;
    const float d = dx * dx + dz * dz;
    if (i == 0 || d < best) {
      best = d;
      nearest = i;
    }
  }
  const float o = kCornerOffset, e = kCornerEdge;
  std::vector<Vector3> out;
  for (int32_t i = 0; i < count; ++i) {
    const bool first = draw(0, 1) < 0.5f;
    // The points go to the two corners of the diagonal the hero is not on. With the hero nearest
    // to (minX, minZ), index 0, each point falls by an even draw near (minX, maxZ) or (maxX,
    // minZ), between 1.5 and 10 from both walls.
    if (nearest < 2) {
      out.push_back(first ? Vector3{draw(r.minX + o, r.minX + e), 0, draw(r.maxZ - e, r.maxZ - o)}
                          : Vector3{draw(r.maxX - e, r.maxX - o), 0, draw(r.minZ + o, r.minZ + e)});
    } else {
      out.push_back(first ? Vector3{draw(r.minX + o, r.minX + e), 0, draw(r.minZ + o, r.minZ + e)}
                          : Vector3{draw(r.maxX - e, r.maxX - o), 0, draw(r.maxZ - e, r.maxZ - o)});
    }
  }
  return out;
}

// Angles run from +x towards +z, so 180 to 360 points away from the max z wall. Near one wall half
// a circle stays open, near a corner a quarter. When both walls of an axis are near, the max side
// decides.
void SurvivorPlacements::OpenArc(const Room& b, Vector3 hero, float d, float& from, float& to) {
  const bool nearMaxZ = b.maxZ - hero.z < d, nearMinZ = hero.z - b.minZ < d;
  const bool nearMaxX = b.maxX - hero.x < d, nearMinX = hero.x - b.minX < d;
  from = 0;
  to = 360;
  if (nearMaxZ) {
    if (nearMaxX)
      from = 180, to = 270;
    else if (nearMinX)
      from = 270, to = 360;
    else
      from = 180, to = 360;
  } else if (nearMinZ) {
    if (nearMaxX)
      from = 90, to = 180;
    else if (nearMinX)
      from = 0, to = 90;
    else
      from = 0, to = 180;
  } else if (nearMaxX) {
    from = 90, to = 270;
  } else if (nearMinX) {
    from = -90, to = 90;
  }
}

std::vector<Vector3> SurvivorPlacements::Ring(int32_t count, float radius, const Room& room, Vector3 hero,
                                              const Draw& draw, const std::vector<Vector3>* excepted) {
  const Room b = Inner(room);
  std::vector<Vector3> out;
  // Successive candidates step through ten equal sectors of the arc, which spreads the points
  // around the hero. On a full circle candidate 0 falls in 0 to 36 degrees and candidate 1 in 36
  // to 72. A dropped candidate is not retried in its sector; the next one moves on.
  for (int32_t k = 0; k < 200 && static_cast<int32_t>(out.size()) < count; ++k) {
    const float d = draw(radius - 1, radius + 1);
    float from = 0, to = 360;
    OpenArc(b, hero, d, from, to);
    const float sector = (to - from) / 10;
    const float a = draw(from + sector * static_cast<float>(k % 10), from + sector * static_cast<float>(k % 10 + 1));
    const float rad = a * std::numbers::pi_v<float> / 180;
    const Vector3 p{std::clamp(hero.x + d * std::cos(rad), b.minX, b.maxX), 0,
                    std::clamp(hero.z + d * std::sin(rad), b.minZ, b.maxZ)};
    // The distance is tested after the clamp, because a point pulled back to a wall may have moved
    // towards an excepted one.
    bool near = false;
    if (excepted != nullptr)
      for (const Vector3& e : *excepted) near = near || std::hypot(p.x - e.x, p.z - e.z) < 2;
    if (!near) out.push_back(p);
  }
  return out;
}

std::vector<Vector3> SurvivorPlacements::SquareEdges(int32_t count, float radius, const Room& room, Vector3 hero,
                                                     const Draw& draw) {
  const Room b = Inner(room);
  const float x0 = std::max(hero.x - radius, b.minX), x1 = std::min(hero.x + radius, b.maxX);
  const float z0 = std::max(hero.z - radius, b.minZ), z1 = std::min(hero.z + radius, b.maxZ);
  // A side counts only if the clamp left it short of the wall. With the hero at x 0, radius 25 and
  // an inner maxX of 19, x1 becomes 19 and the right side is out.
  const bool up = z1<b.maxZ, down = z0> b.minZ, left = x0 > b.minX, right = x1 < b.maxX;
  std::vector<Vector3> out;
  // With no edge inside the room there is nowhere to stand: nothing is placed.
  if (!up && !down && !left && !right) return out;
  for (int32_t i = 0; i < count; ++i) {
    // A missing side hands its share to the next open one: with only up and right open, up gets a
    // quarter and right the rest. If right is closed, a value that fits no side is drawn again,
    // and the early return above keeps this from looping forever.
    for (;;) {
      const float v = draw(0, 1);
      if (up && v < 0.25f) {
        out.push_back({draw(x0, x1), 0, z1});
      } else if (down && v < 0.5f) {
        out.push_back({draw(x0, x1), 0, z0});
      } else if (left && v < 0.75f) {
        out.push_back({x0, 0, draw(z0, z1)});
      } else if (right) {
        out.push_back({x1, 0, draw(z0, z1)});
      } else {
        continue;
      }
      break;
    }
  }
  return out;
}

std::vector<Vector3> SurvivorPlacements::OriginBox(int32_t count, const Draw& draw) {
  std::vector<Vector3> out;
  // Each coordinate lies within 7.5 of the origin. The braces fix the order of the draws, x before
  // z.
  for (int32_t i = 0; i < count; ++i) out.push_back({draw(-15, 15) / 2, 0, draw(-15, 15) / 2});
  return out;
}

void SurvivorPlacements::ApplyLowMonsterRate(EntityBase& monster, float rate) {
  if (monster.m_Type != EntityType::Soldier || monster.IsSurvivorElite() || monster.m_EntityData == nullptr) return;
  EntityAttributeBase* a = monster.m_EntityData->attribute.get();
  if (a == nullptr) return;
  auto raise = [rate](int64_t percent) {
    // Percentages count in ten-thousandths, and the result is the increase that multiplies the
    // whole factor by `rate`. At rate 1.25 and 2000 it is 0.25 * 1.2 * 10000 = 3000, and 2000 +
    // 3000 means 1.5, which is 1.2 * 1.25.
    return static_cast<int64_t>(std::lround((rate - 1) * (1 + static_cast<double>(percent) / 10000) * 10000));
  };
  a->Monster_ExpPercent.UpdateValuePercent(raise(a->Monster_ExpPercent.ValuePercent()));
  a->HPValue.UpdateValuePercent(raise(a->HPValue.ValuePercent()));
}

std::vector<engine::Vector3> SurvivorPlacements::WallBands(int32_t count, float margin, float depth, const Room& room,
                                                           engine::Vector3 hero, const Draw& draw) {
  const Room r{room.minX + margin, room.minZ + margin, room.maxX - margin, room.maxZ - margin};
  // A room from -20 to 20 with margin 2 and depth 3 gives r at ±18 and i at ±15, so the left band
  // spans x -18 to -15 and z -15 to 15. The room must be wider than twice margin plus depth on
  // both axes.
  const Room i{r.minX + depth, r.minZ + depth, r.maxX - depth, r.maxZ - depth};
  const float midX = (r.minX + r.maxX) / 2, midZ = (r.minZ + r.maxZ) / 2;
  // Left, right, top (max z), bottom (min z); the first nearest one on ties.
  const engine::Vector3 mids[4] = {{r.minX, 0, midZ}, {r.maxX, 0, midZ}, {midX, 0, r.maxZ}, {midX, 0, r.minZ}};
  int32_t excluded = 0;
  float best = 0;
  for (int32_t side = 0; side < 4; ++side) {
    const float dx = mids[side].x - hero.x, dz = mids[side].z - hero.z;
    const float d = dx * dx + dz * dz;
    if (side == 0 || d < best) {
      best = d;
      excluded = side;
    }
  }
  std::vector<engine::Vector3> points;
  for (int32_t n = 0; n < count; ++n) {
    // Starting at the excluded side makes the loop draw at least once. A draw may return exactly
    // 4, hence the cap at 3.
    int32_t side = excluded;
    while (side == excluded) side = std::min(3, static_cast<int32_t>(draw(0, 4)));
    switch (side) {
      case 0:
        points.push_back({draw(r.minX, i.minX), 0, draw(i.minZ, i.maxZ)});
        break;
      case 1:
        points.push_back({draw(i.maxX, r.maxX), 0, draw(i.minZ, i.maxZ)});
        break;
      case 2:
        points.push_back({draw(i.minX, i.maxX), 0, draw(i.maxZ, r.maxZ)});
        break;
      default:
        points.push_back({draw(i.minX, i.maxX), 0, draw(r.minZ, i.minZ)});
        break;
    }
  }
  return points;
}
