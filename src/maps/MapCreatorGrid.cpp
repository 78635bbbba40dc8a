// Map builder: the cell questions of the current room (free cells, rings,
// lines, random picks, the summon grid and directions along a row or column).
#include <cstdlib>

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "maps/MapRandom.h"
#include "platform/core/Transform.h"

using engine::Vector3;

namespace {

// Does not test for null; the callers in this file do so before they ask.
Vector3 PositionOf(const engine::GameObject* entity) { return entity->transform()->position(); }

template <class T>
const T& Pick(const std::vector<T>& list) {
  // The upper bound is excluded, so the draw runs from 0 to size - 1. The list must not be empty,
  // which every caller checks first.
  return list[static_cast<std::size_t>(MapRandom::Int(0, static_cast<int>(list.size())))];
}

}  // namespace

// Free here means that TmxGoodsList has nothing in the cell, while the ring and line searches
// below look for 0 in findpathRect. A cell outside the room is never free.
bool MapCreator::IsEmpty(int x, int y) const {
  if (!IsValid(x, y)) return false;
  return TmxGoodsList.At(x, y).IsEmpty();
}

// Each flag lifts one kind of obstacle: flystone lets Obstacle_GroundUp pass and flywater lets
// Obstacle_GroundDown pass. With both set, every cell inside the room passes.
bool MapCreator::IsEmpty(bool flystone, bool flywater, int x, int y) const {
  if (!IsValid(x, y)) return false;
  const TMXGoodsParentType parent = TmxGoodsList.At(x, y).ParentType;
  if (!flystone && parent == TMXGoodsParentType::Obstacle_GroundUp) return false;
  if (flywater) return true;
  return parent != TMXGoodsParentType::Obstacle_GroundDown;
}

bool MapCreator::GetStage3MiddleWater() const {
  // Looks at the three middle columns over the full height; a width of 11 gives columns 4 to 6.
  for (int x = width / 2 - 1; x <= width / 2 + 1; ++x)
    for (int y = 0; y < height; ++y)
      if (findpathRect.Get(x, y) == 1006 && findpathRect.Inside(x, y)) return true;
  return false;
}

// Lists the whole square around p and not just its border. The pairs are stored as {y, x}, so they
// go with GetReverseWorldPosition, as in RandomItem. The list is a member shared with GetRoundFly,
// and the next call to either one overwrites it.
const std::vector<Cell>& MapCreator::GetRoundEmpty(Vector3 p, int size) {
  GetRoundEmpty_list.clear();
  const Cell c = GetReverseRoomXY(p);
  GetRoundEmpty_v = c;
  for (int x = c.x - size; x <= c.x + size; ++x)
    for (int y = c.y - size; y <= c.y + size; ++y)
      if (findpathRect.Inside(x, y) && findpathRect.At(x, y) == 0) GetRoundEmpty_list.push_back({y, x});
  return GetRoundEmpty_list;
}

const std::vector<Cell>& MapCreator::GetRoundFly(Vector3 p, int size) {
  GetRoundEmpty_list.clear();
  const Cell c = GetRoomXY(p);
  GetRoundEmpty_v = c;
  for (int x = c.x - size; x <= c.x + size; ++x) {
    for (int y = c.y - size; y <= c.y + size; ++y) {
      if (!findpathRect.Inside(x, y)) continue;
      const int v = findpathRect.At(x, y);
      // Only these four ids stop a flyer; every other value, water (1006) included, counts as
      // open. The pairs are stored as {x, y}, the other way round from GetRoundEmpty.
      if (v != 1001 && v != 1007 && v != 1008 && v != 1009) GetRoundEmpty_list.push_back({x, y});
    }
  }
  return GetRoundEmpty_list;
}

// Lists only the border of the square, the cells exactly size steps away along at least one axis.
// The grid is a parameter because the item searches pass findpathRect and the summon searches
// mCallRect. The result is a shared member that the next call overwrites.
const std::vector<Cell>& MapCreator::GetRoundSideEmpty(const RoomGrid<int>& grid, Vector3 p, int size) {
  sides_resultlist.clear();
  if (GameLogic::BattleData().IsEnterParkourMode()) p.x -= SideModeLink::Get().ParkourRoomStartX();
  const Cell c = GetRoomXY(p);
  // The loops are cut to the room, but the ring test uses the uncut bounds, so a side of the ring
  // beyond the wall disappears and does not slide onto the wall. Around column 1 with size 2 the
  // left side would be column -1, and column 0 is listed only where the top or bottom side crosses
  // it.
  for (int x = std::max(0, c.x - size); x < std::min(width, c.x + size + 1); ++x) {
    for (int y = std::max(0, c.y - size); y < std::min(height, c.y + size + 1); ++y) {
      const bool onRing = x == c.x - size || x == c.x + size || y == c.y - size || y == c.y + size;
      if (onRing && grid.Get(x, y) == 0 && grid.Inside(x, y)) sides_resultlist.push_back({x, y});
    }
  }
  return sides_resultlist;
}

std::vector<Cell> MapCreator::GetHorizontalEmpty(const engine::GameObject* entity) const {
  std::vector<Cell> out;
  if (entity == nullptr) return out;
  const Cell c = GetRoomXY(PositionOf(entity));
  for (int x = 0; x < width; ++x)
    if (findpathRect.Get(x, c.y) == 0 && findpathRect.Inside(x, c.y)) out.push_back({x, c.y});
  return out;
}

std::vector<Cell> MapCreator::GetVerticalEmpty(const engine::GameObject* entity) const {
  std::vector<Cell> out;
  if (entity == nullptr) return out;
  const Cell c = GetRoomXY(PositionOf(entity));
  for (int y = 0; y < height; ++y)
    if (findpathRect.Get(c.x, y) == 0 && findpathRect.Inside(c.x, y)) out.push_back({c.x, y});
  return out;
}

// Searches one square ring at distance count, and the cell itself when count is 0. On failure v
// holds the cell that was asked for.
bool MapCreator::GetNearestEmpty(Cell c, int count, Cell& v) const {
  v = c;
  if (count == 0 && IsEmpty(c)) return true;
  const int x0 = std::max(0, c.x - count), x1 = std::min(width, c.x + count);
  const int y0 = std::max(0, c.y - count), y1 = std::min(height, c.y + count);
  if (x0 >= width || y0 >= height) return false;
  std::vector<Cell> ring;
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      // Drops the inside of the square, which smaller counts have already covered. The bounds
      // above may reach x = width or y = height; IsEmpty refuses such cells.
      if (std::abs(x - c.x) < count && std::abs(y - c.y) < count) continue;
      if (IsEmpty(x, y)) ring.push_back({x, y});
    }
  }
  if (ring.empty()) return false;
  int best = -1;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // Cells of one ring are compared by steps along both axes, so straight neighbours win over
    // corners: on ring 2 an offset of (2, 0) counts 2 and one of (2, 2) counts 4. Equal cells keep
    // the first one found.
    const int d = std::abs(ring[i].x - c.x) + std::abs(ring[i].y - c.y);
    if (best < 0 || d < std::abs(ring[static_cast<std::size_t>(best)].x - c.x) +
                            std::abs(ring[static_cast<std::size_t>(best)].y - c.y))
      best = static_cast<int>(i);
  }
  v = ring[static_cast<std::size_t>(best)];
  return true;
}

Cell MapCreator::GetNearestEmpty(Cell c) const {
  Cell v;
  for (int k = 0; k <= 20; ++k)
    if (GetNearestEmpty(c, k, v)) return v;
  // With nothing free up to ring 20 the cell itself comes back, so the answer is not certain to be
  // free.
  return c;
}

std::vector<Cell> MapCreator::GetNearEmptyList(Vector3 p, Cell& centre, int radius, bool isUseCenter) const {
  const Cell c = GetRoomXY(p);
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  std::vector<Cell> out;
  for (bool first = true;; first = false) {
    // A survivor run stays on the cell of p. Otherwise only the first pass may use it, when
    // isUseCenter is set; later passes move to the nearest free cell. The caller receives the last
    // centre used.
    centre = (survivor || (first && isUseCenter)) ? c : GetNearestEmpty(c);
    for (int x = std::max(0, centre.x - radius); x <= std::min(width - 1, centre.x + radius); ++x)
      for (int y = std::max(0, centre.y - radius); y <= std::min(height - 1, centre.y + radius); ++y)
        if (IsEmpty(x, y)) out.push_back({x, y});
    // Ends the loop in a room without a free cell: the radius grows with each pass until the
    // square covers the whole room. In an 11 by 11 room with its centre at (5, 5) that happens at
    // radius 5, and the list comes back empty.
    const bool coversAll = centre.x - radius <= 0 && centre.y - radius <= 0 && centre.x + radius >= width - 1 &&
                           centre.y + radius >= height - 1;
    if (!out.empty() || coversAll) return out;
    ++radius;
  }
}

void MapCreator::RandomItem(Vector3 p, int range, float& x, float& z) {
  // Tries up to eleven squares, each containing the one before, and draws from the first that has
  // a free cell. If all are empty, the point itself is the answer.
  for (int r = range; r <= range + 10; ++r) {
    const auto& list = GetRoundEmpty(p, r);
    if (list.empty()) continue;
    const Cell rc = Pick(list);  // (row, column)
    const Vector3 w = GetReverseWorldPosition(rc.x, rc.y);
    x = w.x;
    z = w.z;
    return;
  }
  x = p.x;
  z = p.z;
}

void MapCreator::RandomItem(const engine::GameObject* entity, int range, float& x, float& z) {
  if (entity != nullptr) {
    RandomItem(PositionOf(entity), range, x, z);
    return;
  }
  const Vector3 r = RandomPosition();
  x = r.x;
  z = r.z;
}

void MapCreator::RandomFly(const engine::GameObject* entity, int range, float& x, float& z) {
  if (entity == nullptr) {
    const Vector3 r = RandomPosition();
    x = r.x;
    z = r.z;
    return;
  }
  const Vector3 p = PositionOf(entity);
  for (int r = range; r <= range + 10; ++r) {
    const auto& list = GetRoundFly(p, r);
    if (list.empty()) continue;
    const Vector3 w = GetWorldPosition(Pick(list));
    x = w.x;
    z = w.z;
    return;
  }
  x = p.x;
  z = p.z;
}

void MapCreator::RandomItemSide(const engine::GameObject* entity, int range, float& x, float& z) {
  if (entity == nullptr) return;
  const Vector3 p = PositionOf(entity);
  const auto& list = GetRoundSideEmpty(findpathRect, p, range);
  if (list.empty()) {
    x = p.x;
    z = p.z;
    return;
  }
  const Vector3 w = GetWorldPosition(Pick(list));
  x = w.x;
  z = w.z;
}

void MapCreator::RandomItemSides(const engine::GameObject* entity, int rangemin, int rangemax, float& x, float& z) {
  // The rings are copied into sides_list because each GetRoundSideEmpty call overwrites its own
  // result. If the wanted rings hold nothing, up to ten wider ones are tried until one has a free
  // cell: a rangemax of 3 goes on with rings 4 to 13.
  sides_list.clear();
  if (entity != nullptr) {
    const Vector3 p = PositionOf(entity);
    for (int r = rangemin; r <= rangemax; ++r) {
      const auto& ring = GetRoundSideEmpty(findpathRect, p, r);
      sides_list.insert(sides_list.end(), ring.begin(), ring.end());
    }
    for (int extra = 0; sides_list.empty() && extra < 10; ++extra) {
      ++rangemax;
      const auto& ring = GetRoundSideEmpty(findpathRect, p, rangemax);
      sides_list.insert(sides_list.end(), ring.begin(), ring.end());
    }
  }
  if (sides_list.empty()) {
    const Vector3 r = RandomPosition();
    x = r.x;
    z = r.z;
    return;
  }
  const Vector3 w = GetWorldPosition(Pick(sides_list));
  x = w.x;
  z = w.z;
}

bool MapCreator::RandomItemLine(const engine::GameObject* entity, bool dir, int rangemin, int rangemax, float& x,
                                float& z) {
  x = z = 0;
  if (entity == nullptr) return false;
  const Cell c = GetRoomXY(PositionOf(entity));
  std::vector<Cell> list = dir ? GetHorizontalEmpty(entity) : GetVerticalEmpty(entity);
  // Goes from the back so that erasing an entry does not shift those still to be checked. All
  // cells share the entity's row or column, so the sum is the plain distance along that line.
  for (std::size_t i = list.size(); i-- > 0;) {
    const int d = std::abs(list[i].x - c.x) + std::abs(list[i].y - c.y);
    if (d < rangemin || d > rangemax) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (list.empty()) return false;
  const Vector3 w = GetWorldPosition(Pick(list));
  x = w.x;
  z = w.z;
  return true;
}

Cell MapCreator::RandomItemSide(const engine::GameObject* entity) {
  if (entity == nullptr) return {};
  const Vector3 p = PositionOf(entity);
  const auto& list = GetRoundSideEmpty(findpathRect, p, 1);
  if (list.empty()) return GetRoomXY(p);
  return Pick(list);
}

// Any cell of the room can come out, blocked or not; RandomPosition is the one that looks for a
// free cell.
Cell MapCreator::RandomRoomXY() const { return {MapRandom::Int(0, width), MapRandom::Int(0, height)}; }

Cell MapCreator::GetRandomRoomXY() const {
  const int x = MapRandom::Int(0, width);
  return {x, MapRandom::Int(0, height)};
}

Vector3 MapCreator::RandomPosition() {
  for (int i = 0; i < kDrawLimit; ++i) {
    const int x = MapRandom::Int(0, width);
    const int y = MapRandom::Int(0, height);
    if (IsEmpty(x, y)) return GetWorldPosition(x, y);
  }
  // The room has no free cell (or almost none): say so and answer its middle
  // instead of drawing for ever.
  Zek::link::SdkManager::Bugly_Report(
      "MapCreator.RandomPosition", fmt::format("{0}: no free cell found in {1} draws", GetTmxPath(MapID), kDrawLimit));
  return GetWorldPosition(width / 2, height / 2);
}

Vector3 MapCreator::RandomPosition(int area) {
  // Areas 0 and 1 are the lower row numbers, 2 and 3 the higher, with the lower columns first. An
  // odd size gives the extra line to the higher half: a width of 11 splits into columns 0 to 4 and
  // 5 to 10.
  const int hw = width / 2, hh = height / 2;
  int x = 0, y = 0;
  switch (area) {
    case 0:
      x = MapRandom::Int(0, hw);
      y = MapRandom::Int(0, hh);
      break;
    case 1:
      x = MapRandom::Int(hw, width);
      y = MapRandom::Int(0, hh);
      break;
    case 2:
      x = MapRandom::Int(0, hw);
      y = MapRandom::Int(hh, height);
      break;
    case 3:
      x = MapRandom::Int(hw, width);
      y = MapRandom::Int(hh, height);
      break;
    default:
      return RandomPosition();
  }
  return GetWorldPosition(x, y);
}

// Picks one of the four sides first and then a cell on it, so the sides are equally likely
// whatever their length, and a corner can come from two of them.
Vector3 MapCreator::RandomOutPosition() const {
  switch (MapRandom::Int(0, 4)) {
    case 0:
      return GetWorldPosition(0, MapRandom::Int(0, height));
    case 1:
      return GetWorldPosition(width - 1, MapRandom::Int(0, height));
    case 2:
      return GetWorldPosition(MapRandom::Int(0, width), 0);
    default:
      return GetWorldPosition(MapRandom::Int(0, width), height - 1);
  }
}

std::vector<Vector3> MapCreator::RandomOutPositions(int /*count*/) const {
  std::vector<Vector3> out;
  for (int i = 0; i < kDrawLimit && out.size() < 7; ++i) {
    const Vector3 p = RandomOutPosition();
    bool seen = false;
    // The positions are computed from whole cells, so the same cell gives equal floats and an
    // exact comparison finds the repeats.
    for (const auto& q : out) seen = seen || (q.x == p.x && q.z == p.z);
    if (!seen) out.push_back(p);
  }
  if (out.size() < 7)
    Zek::link::SdkManager::Bugly_Report(
        "MapCreator.RandomOutPositions",
        fmt::format("{0}: only {1} distinct edge cells", GetTmxPath(MapID), out.size()));
  return out;
}

Vector3 MapCreator::RandomPositionRange(const engine::GameObject* entity, int range) const {
  if (entity == nullptr) return {};
  const Cell c = GetRoomXY(PositionOf(entity));
  // std::clamp needs a lower bound that is not above the upper one; max keeps that true in a
  // narrow room, where a width of 3 would otherwise give the bounds 2 and 1.
  const int x = std::clamp(MapRandom::Int(c.x - range, c.x + range), 2, std::max(2, width - 2));
  const int y = std::clamp(MapRandom::Int(c.y - range, c.y + range), 2, std::max(2, height - 2));
  return GetWorldPosition(x, y);
}

std::vector<Vector3> MapCreator::GetRoundNotSame(Vector3 p, int range, int count) {
  // The cell of p goes in first so that draws equal to it count as repeats, and it is taken out
  // again at the end. The result can hold fewer than count positions.
  std::vector<Vector3> out{GetWorldPosition(GetRoomXY(p))};
  for (int i = 0; i < count; ++i) {
    // The caller asks for no more picks than there are; a room that has
    // fewer stops after the draw limit instead of drawing for ever.
    for (int tries = 0; tries < kDrawLimit; ++tries) {
      float x = 0, z = 0;
      RandomItem(p, range, x, z);
      bool same = false;
      for (const auto& q : out) same = same || (q.x == x && q.z == z);
      if (!same) {
        out.push_back({x, 0, z});
        break;
      }
    }
  }
  out.erase(out.begin());
  return out;
}

// Only asks whether some ring still has an open summon cell; nothing is reserved until
// RandomCallSide picks one.
bool MapCreator::GetCanCall(const engine::GameObject* entity, int radiusmin, int radiusmax) {
  if (entity == nullptr) return false;
  for (int r = radiusmin; r <= radiusmax; ++r)
    if (!GetRoundSideEmpty(mCallRect, PositionOf(entity), r).empty()) return true;
  return false;
}

bool MapCreator::RandomCallSide(const engine::GameObject* entity, int range, float& x, float& z) {
  if (entity == nullptr) return false;
  const auto& ring = GetRoundSideEmpty(mCallRect, PositionOf(entity), range);
  if (ring.empty()) {
    // With no open cell on the ring, the position comes from the ordinary item search and is not
    // reserved in mCallRect, which false tells the caller.
    RandomItem(entity, range, x, z);
    return false;
  }
  const Vector3 w = GetWorldPosition(Pick(ring));
  x = w.x;
  z = w.z;
  const Cell c = GetRoomXY(Vector3{x, 0, z});
  // Marks the cell as taken so that later summons skip it, until CallPositionRecover sets it back
  // to 0 for that position.
  mCallRect.Set(c.x, c.y, 1);
  return true;
}

bool MapCreator::RandomCallSide(const engine::GameObject* entity, int radiusmin, int radiusmax, float& x, float& z) {
  for (int r = radiusmin; r <= radiusmax; ++r)
    if (RandomCallSide(entity, r, x, z)) return true;
  // Every ring is taken: the answer is still true, with the origin.
  x = z = 0;
  return true;
}

void MapCreator::CallPositionRecover(Vector3 position) {
  const Cell c = GetRoomXY(position);
  mCallRect.Set(c.x, c.y, 0);
}

bool MapCreator::ExcuteRelativeDirection(Cell from, Cell to, Cell& dir, bool fly) const {
  if (from.x == to.x) {
    if (!fly && from.x >= 0 && from.x < width && from.y >= 0 && from.y < height && to.y >= 0 && to.y < height) {
      // Only the cells strictly between the two are tested, so an entity standing on a blocked
      // cell does not close the line. From y = 2 to y = 5 these are 3 and 4. Flyers skip the test.
      for (int y = std::min(from.y, to.y) + 1; y < std::max(from.y, to.y); ++y) {
        if (findpathRect.At(from.x, y) != 0) {
          dir = {0, 0};
          return false;
        }
      }
    }
    // Row numbers grow downwards while the direction's y points up, so a target in a higher row
    // gives -1. Columns need no such turn.
    dir = from.y < to.y ? Cell{0, -1} : Cell{0, 1};
    return true;
  }
  if (from.y == to.y) {
    if (!fly && IsValid(from) && to.x >= 0 && to.x < width) {
      for (int x = std::min(from.x, to.x) + 1; x < std::max(from.x, to.x); ++x) {
        if (findpathRect.At(x, from.y) != 0) {
          dir = {0, 0};
          return false;
        }
      }
    }
    dir = from.x < to.x ? Cell{1, 0} : Cell{-1, 0};
    return true;
  }
  dir = {0, 0};
  return false;
}
