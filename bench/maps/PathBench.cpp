// Cost of one route search on the room's path grid, corner to corner, on a
// 40 x 60 room and an 11 x 19 room with a quarter of the cells walls, next to
// a textbook A* (binary heap, same step costs) on the same grids. Each
// benchmark reports the heap allocations per search once warm (should be 0)
// and the route length.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "battle/ReleaseManager.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/AllocationCounter.h"

namespace {

// A w x h grid with a quarter of the cells walls (seeded), both corners open
// and a route between them.
RoomGrid<int> Walls(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> roll(0, 99);
  RoomGrid<int> g(w, h, 0);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) g.At(x, y) = roll(rng) < 25 ? 1001 : 0;
  g.At(0, 0) = 0;
  g.At(w - 1, h - 1) = 0;
  return g;
}

// A textbook A*: binary heap keyed by f (then h, then insertion order),
// g-costs and closed marks in flat arrays, 8 neighbours, 10 a side step and
// 20 a diagonal, Manhattan x 10 as the estimate. Buffers are kept between
// searches.
class TextbookAStar {
 public:
  explicit TextbookAStar(const RoomGrid<int>& g) : w_(g.width()), h_(g.height()), wall_(g.width() * g.height()) {
    for (int x = 0; x < w_; ++x)
      for (int y = 0; y < h_; ++y) wall_[Idx(x, y)] = g.At(x, y) > 0;
    gCost_.resize(wall_.size());
    parent_.resize(wall_.size());
    closed_.resize(wall_.size());
    open_.Reserve(wall_.size() * 8);
  }

  // Route length in cells from (sx, sy) to (ex, ey), 0 when there is none.
  int Search(int sx, int sy, int ex, int ey) {
    std::fill(gCost_.begin(), gCost_.end(), kUnseen);
    std::fill(closed_.begin(), closed_.end(), 0);
    open_.Clear();
    unsigned seq = 0;
    const int start = Idx(sx, sy), end = Idx(ex, ey);
    gCost_[start] = 0;
    open_.push({H(sx, sy, ex, ey), H(sx, sy, ex, ey), seq++, start});
    while (!open_.empty()) {
      const Entry e = open_.top();
      open_.pop();
      if (closed_[e.cell]) continue;
      closed_[e.cell] = 1;
      if (e.cell == end) {
        int n = 0;
        for (int c = end; c != start; c = parent_[c]) ++n;
        return n;
      }
      const int cx = e.cell / h_, cy = e.cell % h_;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          const int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
          const int n = Idx(nx, ny);
          if (wall_[n] || closed_[n]) continue;
          const int g = gCost_[e.cell] + 10 * (std::abs(dx) + std::abs(dy));
          if (g >= gCost_[n]) continue;
          gCost_[n] = g;
          parent_[n] = e.cell;
          const int h = H(nx, ny, ex, ey);
          open_.push({g + h, h, seq++, n});
        }
      }
    }
    return 0;
  }

 private:
  static constexpr int kUnseen = 1 << 30;
  struct Entry {
    int f, h;
    unsigned seq;
    int cell;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      if (a.f != b.f) return a.f > b.f;
      if (a.h != b.h) return a.h > b.h;
      return a.seq > b.seq;
    }
  };
  struct Heap : std::priority_queue<Entry, std::vector<Entry>, Later> {
    void Clear() { c.clear(); }
    void Reserve(std::size_t n) { c.reserve(n); }
  };
  int Idx(int x, int y) const { return x * h_ + y; }
  static int H(int x, int y, int ex, int ey) { return 10 * (std::abs(x - ex) + std::abs(y - ey)); }

  int w_, h_;
  std::vector<char> wall_;
  std::vector<int> gCost_;
  std::vector<int> parent_;
  std::vector<char> closed_;
  Heap open_;
};

struct Room {
  MapCreator* map = nullptr;  // the run's map builder
  std::unique_ptr<FindPath> path;
  Room(int w, int h, unsigned seed) {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    map = &engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->MapCreatorCtrl();
    map->findpathRect = Walls(w, h, seed);
    map->width = w;
    map->height = h;
    map->CombineOffset = {-(w - 1) / 2.0f, (h - 1) / 2.0f};
    path = std::make_unique<FindPath>();
  }
  ~Room() { path.reset(); }
  // The world position whose search cell is grid cell (x, y) (rooms 40
  // cells wide and wider convert positions in the turned frame).
  engine::Vector3 Pos(int x, int y) const {
    const int w = map->width;
    if (w < 40) return map->GetReverseWorldPosition(y, x);
    return {-(map->CombineOffset.x + static_cast<float>(w - 1 - x)) * MapCreator::kScaleX, 0,
            map->CombineOffset.y - static_cast<float>(y)};
  }
};

// The first seed from 1 whose grid has a route corner to corner.
unsigned RoutedSeed(int w, int h) {
  for (unsigned seed = 1;; ++seed)
    if (TextbookAStar(Walls(w, h, seed)).Search(0, 0, w - 1, h - 1) > 0) return seed;
}

void RunFindPath(benchmark::State& state, int w, int h, unsigned seed) {
  Room room(w, h, seed);
  const engine::Vector3 s = room.Pos(0, 0), e = room.Pos(w - 1, h - 1);
  if (room.path->GetItemByReverseXY(s, true) != &room.path->GetGrid().At(0, 0) ||
      room.path->GetItemByReverseXY(e, true) != &room.path->GetGrid().At(w - 1, h - 1))
    state.SkipWithError("corner positions do not meet the corner cells");
  std::vector<Grid::NodeItem> route;
  room.path->FindingPath(s, e, route);  // warm the pools and the list
  if (route.empty()) state.SkipWithError("no route on this grid");
  const long long before = benchsupport::AllocationCount();
  for (auto _ : state) {
    room.path->FindingPath(s, e, route);
    benchmark::DoNotOptimize(route.data());
  }
  state.counters["allocs/search"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["route"] = static_cast<double>(route.size());
}

void RunTextbook(benchmark::State& state, int w, int h, unsigned seed) {
  TextbookAStar astar(Walls(w, h, seed));
  int length = astar.Search(0, 0, w - 1, h - 1);
  if (length == 0) state.SkipWithError("no route on this grid");
  const long long before = benchsupport::AllocationCount();
  for (auto _ : state) {
    length = astar.Search(0, 0, w - 1, h - 1);
    benchmark::DoNotOptimize(length);
  }
  state.counters["allocs/search"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["route"] = length;
}

void BM_FindPath40x60(benchmark::State& state) { RunFindPath(state, 40, 60, RoutedSeed(40, 60)); }
void BM_FindPath11x19(benchmark::State& state) { RunFindPath(state, 11, 19, RoutedSeed(11, 19)); }
void BM_TextbookAStar40x60(benchmark::State& state) { RunTextbook(state, 40, 60, RoutedSeed(40, 60)); }
void BM_TextbookAStar11x19(benchmark::State& state) { RunTextbook(state, 11, 19, RoutedSeed(11, 19)); }
BENCHMARK(BM_FindPath40x60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookAStar40x60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPath11x19)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookAStar11x19)->Unit(benchmark::kMicrosecond);

}  // namespace
