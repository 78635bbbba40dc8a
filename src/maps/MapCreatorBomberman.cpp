// The bomb-laying challenge's grids: which cell holds a bomb of which blast
// length, which cells a blast would reach, the nearest safe cells and routes
// that keep out of the blasts.
#include <algorithm>

#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "maps/MapRandom.h"

using engine::Vector3;

namespace {
// Danger values above this are blocks kept from the layout.
constexpr int kPermanentBlock = 10;
}  // namespace

void MapCreator::Bomberman_Init() {
  // No bomb lies in a freshly read room; the layout's blocks stay in the
  // danger grid (a copy of the tile grid would make every tile a bomb whose
  // blast length is its tile value).
  bomberman_rect.Reset(tiledata.width(), tiledata.height(), 0);
  bomberman_danger = tiledata;
  Bomberman_path.reset();
  Bomberman_path = std::make_unique<FindPath>();
  Bomberman_danger_reset();
}

void MapCreator::Bomberman_Use(Vector3 position, int length) {
  const Cell c = GetRoomXY(position);
  bomberman_rect.Set(c.x, c.y, length);
}

void MapCreator::Bomberman_Cache(Vector3 position) {
  const Cell c = GetRoomXY(position);
  bomberman_rect.Set(c.x, c.y, 0);
}

bool MapCreator::Bomberman_is_empty(Vector3 position) const {
  const Cell c = GetRoomXY(position);
  return bomberman_rect.Get(c.x, c.y) == 0;
}

void MapCreator::Bomberman_danger_reset() {
  for (int x = 0; x < bomberman_danger.width(); ++x)
    for (int y = 0; y < bomberman_danger.height(); ++y)
      if (bomberman_danger.At(x, y) <= kPermanentBlock) bomberman_danger.At(x, y) = 0;
}

void MapCreator::Bomberman_set_danger(int length, int x, int y) {
  const int w = bomberman_danger.width(), h = bomberman_danger.height();
  if (x >= 0 && x < w) {
    for (int j = std::max(0, y - length); j <= std::min(h - 1, y + length); ++j) bomberman_danger.At(x, j) = 1;
  }
  if (y >= 0 && y < h) {
    for (int i = std::max(0, x - length); i <= std::min(w - 1, x + length); ++i) bomberman_danger.At(i, y) = 1;
  }
}

void MapCreator::Bomberman_update_danger() {
  Bomberman_danger_reset();
  for (int x = 0; x < bomberman_rect.width(); ++x)
    for (int y = 0; y < bomberman_rect.height(); ++y)
      if (const int length = bomberman_rect.At(x, y); length > 0) Bomberman_set_danger(length, x, y);
  if (Bomberman_path) Bomberman_path->Init(bomberman_danger);
}

bool MapCreator::Bomberman_is_danger(int x, int y) {
  Bomberman_update_danger();
  return bomberman_danger.Get(x, y) > 0;
}

Cell MapCreator::Bomberman_get_safe_near(Vector3 position) {
  const Cell c = GetRoomXY(position);
  Bomberman_update_danger();
  std::vector<Cell> safe;
  for (int x = 0; x < bomberman_danger.width(); ++x)
    for (int y = 0; y < bomberman_danger.height(); ++y)
      if (bomberman_danger.At(x, y) == 0) safe.push_back({x, y});
  if (safe.empty()) return RandomRoomXY();
  auto dist2 = [c](Cell a) { return (a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y); };
  // Equal distances keep the listing order, so a seeded run picks the same.
  std::stable_sort(safe.begin(), safe.end(), [&](Cell a, Cell b) { return dist2(a) < dist2(b); });
  const int n = static_cast<int>(safe.size());
  return safe[static_cast<std::size_t>(MapRandom::Int(0, std::min(n, 3)))];
}

std::vector<Grid::NodeItem> MapCreator::Bomberman_find_path(Vector3 start, Vector3 end) {
  if (!Bomberman_path) return {};
  return Bomberman_path->FindingPath(start, end);
}
