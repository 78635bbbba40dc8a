// Route search, flood and straight walks on the path grid.
#include "maps/FindPath.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/SideModeLink.h"
#include "framework/pools/NodePool.h"
#include "maps/MapCreator.h"
#include "maps/MapRandom.h"
#include "platform/core/Log.h"

using engine::Vector3;
using Node = Grid::NodeItem;

namespace {

// The three tables are read with the same k: k = 0 is the diagonal (-1, -1) at cost 20, k = 1 the
// straight step (-1, 0) at cost 10. A diagonal costs as much as the two straight steps it
// replaces.
constexpr int kNeighbourX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int kNeighbourY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
// getDistanceNodes from a cell to each of its neighbours.
constexpr int kStepCost[8] = {20, 10, 20, 10, 10, 20, 10, 20};
// The flood stops once it has closed more than this many cells.
constexpr std::size_t kIslandSize = 36;

Vector3 ParkourShift(Vector3 p) {
  if (GameLogic::BattleData().IsEnterParkourMode()) p.x -= SideModeLink::Get().ParkourRoomStartX();
  return p;
}

void PlatformLog(const std::string& text) { engine::Log::Info("GGM.Log: " + text); }

int Sign(int v) { return (v > 0) - (v < 0); }

// Nearest whole number, halves to the even one.
int RoundHalfEven(double v) {
  // Working from the floor keeps negatives right: 2.5 gives 2, 3.5 gives 4, and -0.5 has floor -1,
  // which is odd, so it gives 0.
  const double f = std::floor(v);
  const double d = v - f;
  if (d > 0.5) return static_cast<int>(f) + 1;
  if (d < 0.5) return static_cast<int>(f);
  const int fi = static_cast<int>(f);
  return fi % 2 == 0 ? fi : fi + 1;
}

}  // namespace

FindPath::FindPath() {
  // The run's room changes reload the grid; outside a run there are none.
  if (ReleaseManager* run = GameLogic::Release())
    subscription_ =
        run->Mode().SubscribeGotoNextRoom([this](const RoomGenerateBase::Room& room) { OnGotoNextRoom(room); });
  subscribed_ = true;
  InitData();
}

FindPath::~FindPath() { DeInit(); }

void FindPath::InitData() {
  MapCreator* mc = ReleaseManager::CurrentMap();
  Init(mc ? mc->GetFindPathRect() : RoomGrid<int>{});
}

void FindPath::OnGotoNextRoom(const RoomGenerateBase::Room&) { InitData(); }

void FindPath::Init(const RoomGrid<int>& rects) {
  grid_.Init(rects);
  // The flood's lists: it closes at most one cell past its size, and every
  // closed cell opens at most its eight neighbours.
  island_.reserve(kIslandSize + 1);
  closed_.reserve(kIslandSize + 1);
  open_.reserve(8 * (kIslandSize + 1));
  // Zero means unmarked. It can never match a search's stamp, because NextStamp runs before any
  // marking and leaves stamp_ at 1 or more.
  openMark_.assign(grid_.grid.size(), 0);
  closedMark_.assign(grid_.grid.size(), 0);
  stamp_ = 0;
}

// The subscribed callback holds this object's pointer, so it has to be removed before the object
// dies. The flag makes a second call do nothing, and a run or mode that is already gone is
// skipped.
void FindPath::DeInit() {
  if (!subscribed_) return;
  subscribed_ = false;
  ReleaseManager* run = GameLogic::Release();
  if (run != nullptr && run->ModeIfAny() != nullptr) run->ModeIfAny()->UnsubscribeGotoNextRoom(subscription_);
}

// Raising the stamp makes the marks of earlier searches stale at once, without touching the
// arrays. Only when the counter wraps to 0, the unmarked value, are they really cleared.
void FindPath::NextStamp() {
  if (++stamp_ == 0) {
    std::fill(openMark_.begin(), openMark_.end(), 0);
    std::fill(closedMark_.begin(), closedMark_.end(), 0);
    stamp_ = 1;
  }
}

// The lookup exchanges x and z, then mirrors the first index: on a grid 11 wide, item x = 2
// becomes 11 - 1 - 2 = 8.
Node* FindPath::GetItemByReverseXY(Vector3 vec, bool needOrigin) {
  const Node* item = grid_.getItem(Vector3{vec.z, vec.y, vec.x});
  const int cx = grid_.w - 1 - item->x, cy = item->y;
  return needOrigin ? grid_.getItem(cx, cy) : grid_.NewNode(item->isWall, cx, cy);
}

Node* FindPath::GetItemByReverseXY(int x, int y, bool needOrigin) {
  const Node* item = grid_.getItem(y, x);
  const int cx = grid_.w - 1 - item->x, cy = item->y;
  return needOrigin ? grid_.getItem(cx, cy) : grid_.NewNode(item->isWall, cx, cy);
}

// Does the same mapping as GetItemByReverseXY but returns a value, so the straight walks hold no
// pointer to a node that may be a temporary one.
Node FindPath::SearchCellCopy(Vector3 vec) {
  const Node* item = grid_.getItem(Vector3{vec.z, vec.y, vec.x});
  return Node(item->isWall, grid_.w - 1 - item->x, item->y);
}

// ---------------------------------------------------------------- route search

std::vector<Node> FindPath::FindingPath(Vector3 s, Vector3 e) {
  std::vector<Node> out;
  FindingPath(s, e, out);
  return out;
}

void FindPath::FindingPath(Vector3 s, Vector3 e, std::vector<Node>& out) {
  s = ParkourShift(s);
  e = ParkourShift(e);
  // Must come before the two lookups: start or end may lie outside the grid, and clearing
  // afterwards would drop the nodes just obtained.
  grid_.ClearStrays();
  Node* start = GetItemByReverseXY(s, true);
  Node* end = GetItemByReverseXY(e, true);
  Search(start, end, false, out);
}

std::vector<Node> FindPath::FindingPathForAuto(Vector3 s, Vector3 e) {
  std::vector<Node> out;
  FindingPathForAuto(s, e, out);
  return out;
}

void FindPath::FindingPathForAuto(Vector3 s, Vector3 e, std::vector<Node>& out) {
  grid_.ClearStrays();
  Node* start = GetItemByReverseXY(s, true);
  Node* end = GetItemByReverseXY(e, true);
  Search(start, end, true, out);
}

// The list must not be empty. The result is not simply the lowest f: with (f, h) of (50, 30), (50,
// 20), (40, 25) the second replaces the first, but the third has the larger h and loses despite
// its smaller f.
std::size_t FindPath::PickOpen(const std::vector<Node*>& open) {
  std::size_t pickAt = 0;
  int pickF = open[0]->fCost(), pickH = open[0]->hCost;
  const std::size_t count = open.size();
  Node* const* items = open.data();
  for (std::size_t i = 1; i < count; ++i) {
    const Node* n = items[i];
    const int f = n->gCost + n->hCost;
    if (f <= pickF && n->hCost < pickH) {
      pickAt = i;
      pickF = f;
      pickH = n->hCost;
    }
  }
  return pickAt;
}

void FindPath::OpenList::Clear(std::size_t cells) {
  slots_.clear();
  // One slot per cell, plus one for a start that lies outside the grid and so has no index.
  // slotOf_ needs no reset, since Push writes a node's entry before anything reads it.
  if (slots_.capacity() < cells + 1) slots_.reserve(cells + 1);
  if (slotOf_.size() < cells) slotOf_.resize(cells);
  walk_.clear();
  cursor_ = head_ = live_ = dead_ = 0;
}

void FindPath::OpenList::Lowered(const Node* n) {
  // The node must be open and have an index, which the IsOpen check in Search ensures. Only f is
  // refreshed, since h depends on the end cell alone and that is fixed for the search.
  const std::size_t s = static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(n->index)]);
  Entry& e = slots_[s];
  e.f = n->fCost();
  // Along the walk f never grows and h falls, so the steps the node now
  // dominates come first, and the step after which it lies is the only one
  // whose next step it can take.
  if (walk_.empty() || s >= cursor_) return;
  // Finds the last step at or before the node's slot. With steps 0, 3, 7 and s = 5 that is step 3;
  // if the node now dominates slot 3, the walk becomes 0, 3, 5 and scanning resumes at 6, so slot
  // 7 has to qualify again against slot 5.
  std::size_t k = walk_.size() - 1;
  while (k > 0 && static_cast<std::size_t>(walk_[k]) > s) --k;
  const std::size_t step = static_cast<std::size_t>(walk_[k]);
  if (step == s) {
    // Its own dominators can only be fewer now.
    walk_.resize(k + 1);
    cursor_ = s + 1;
  } else if (step < s && Dominates(e, slots_[step])) {
    walk_.resize(k + 1);
    walk_.push_back(static_cast<int>(s));
    cursor_ = s + 1;
  }
}

// The list must hold a live node, or the search for the first one would run past the end. With (f,
// h) of (50, 30), (50, 20), (40, 25) the walk is 0, 1 and slot 1 is taken. The next call resumes
// from slot 0 at cursor 2 and takes slot 2, just as a full scan would.
Node* FindPath::OpenList::Pop() {
  if (walk_.empty()) {
    while (slots_[head_].f == kDead) ++head_;
    walk_.push_back(static_cast<int>(head_));
    cursor_ = head_ + 1;
  }
  const Entry* slots = slots_.data();
  const std::size_t count = slots_.size();
  // Held by value, because the slot may be removed or moved by Compact before the node is
  // returned.
  Entry top = slots[walk_.back()];
  for (std::size_t i = cursor_; i < count; ++i) {
    if (slots[i].f <= top.f && slots[i].h < top.h) {
      walk_.push_back(static_cast<int>(i));
      top = slots[i];
    }
  }
  const std::size_t at = static_cast<std::size_t>(walk_.back());
  walk_.pop_back();
  // The step before had no dominator older than the one taken.
  cursor_ = at + 1;
  --live_;
  if (at + 1 == count) {
    // Removing the dead slots at the tail too keeps the last slot live, so later scans do not run
    // over them.
    slots_.pop_back();
    while (!slots_.empty() && slots_.back().f == kDead) {
      slots_.pop_back();
      --dead_;
    }
    // Slots handed out again start after the walk's last step.
    cursor_ = std::min(cursor_, slots_.size());
    head_ = std::min(head_, slots_.size());
  } else {
    slots_[at].f = kDead;
    // Compacting only when the dead outnumber the live by more than 16 spreads its cost over many
    // picks: with 4 nodes left it happens at the 21st dead slot.
    if (++dead_ > live_ + 16) Compact();
  }
  return top.node;
}

// Slides the live entries forward in one pass and renumbers everything that refers to a slot: the
// walk, slotOf_ and the cursor. Slots A, dead, B, dead, C with walk 0, 2 and cursor 3 become A, B,
// C with walk 0, 1 and cursor 2.
void FindPath::OpenList::Compact() {
  std::size_t to = 0, step = 0, cursor = 0;
  for (std::size_t from = 0; from < slots_.size(); ++from) {
    // Tested before the dead check, since the cursor may stand on a dead slot; it then moves to
    // the next live one.
    if (from == cursor_) cursor = to;
    if (slots_[from].f == kDead) continue;
    // The walk's slots ascend, so a single running index is enough to match them.
    if (step < walk_.size() && static_cast<std::size_t>(walk_[step]) == from) walk_[step++] = static_cast<int>(to);
    const Node* n = slots_[from].node;
    if (n->index >= 0) slotOf_[static_cast<std::size_t>(n->index)] = static_cast<int>(to);
    slots_[to++] = slots_[from];
  }
  if (cursor_ >= slots_.size()) cursor = to;
  slots_.resize(to);
  cursor_ = cursor;
  head_ = 0;
  dead_ = 0;
}

void FindPath::Search(Node* start, Node* end, bool noCornerSqueeze, std::vector<Node>& out) {
  out.clear();
  NextStamp();
  OpenList& open = routeOpen_;
  open.Clear(grid_.grid.size());
  // The start keeps whatever gCost it already had. That amount is added equally to all costs
  // derived from it, so it does not change which cell wins a comparison.
  open.Push(start);
  SetOpen(start, true);
  const Node* found = nullptr;
  while (!open.Empty()) {
    Node* pick = open.Pop();
    SetOpen(pick, false);
    SetClosed(pick);
    // An end that is a wall or lies outside the grid is never opened from a neighbour. Unless it
    // is the start itself, the loop then closes everything reachable and the route comes back
    // empty.
    if (pick == end) {
      found = end;
      break;
    }
    for (int k = 0; k < 8; ++k) {
      const int cx = pick->x + kNeighbourX[k], cy = pick->y + kNeighbourY[k];
      if (!grid_.Inside(cx, cy)) continue;
      Node* cell = &grid_.At(cx, cy);
      if (cell->isWall || IsClosed(cell)) continue;
      // From (2, 2) to (3, 3) the step is refused only when both (2, 3) and (3, 2) are walls; one
      // wall alone still lets it pass.
      if (noCornerSqueeze && kNeighbourX[k] != 0 && kNeighbourY[k] != 0 && grid_.Inside(pick->x, cy) &&
          grid_.Inside(cx, pick->y) && grid_.At(pick->x, cy).isWall && grid_.At(cx, pick->y).isWall)
        continue;
      const int newG = pick->gCost + kStepCost[k];
      const bool inOpen = IsOpen(cell);
      // The second test also covers cells that still carry a gCost from an earlier search: a cell
      // not yet open is overwritten whatever its old cost. Costs are set before Push or Lowered,
      // because both copy f out of the node.
      if (newG < cell->gCost || !inOpen) {
        cell->gCost = newG;
        cell->hCost = getDistanceNodes(*cell, *end);
        cell->parent = pick;
        if (!inOpen) {
          open.Push(cell);
          SetOpen(cell, true);
        } else {
          // The list keeps its own copy of f, which would stay at the old value without this call.
          open.Lowered(cell);
        }
      }
    }
  }
  generatePath(start, found, out);
}

void FindPath::generatePath(const Node* startNode, const Node* endNode, std::vector<Node>& out) {
  out.clear();
  if (endNode == nullptr) return;
  // Stops at the start node itself, not just at a null parent: the search never resets the start's
  // parent, so it may still point into an older route. When start and end are the same node,
  // nothing is added.
  for (const Node* n = endNode; n != nullptr && n != startNode; n = n->parent) out.push_back(*n);
  std::reverse(out.begin(), out.end());
  // Gets the route while its indices are still the grid's own. The exchange after it turns (3, 5)
  // into (5, 3) and carries over only the wall flag and the indices, not costs or parents.
  grid_.updatePath(out);
  for (Node& n : out) n = reverseItemXY(n);
}

// ---------------------------------------------------------------- island

const std::vector<Node*>& FindPath::FindingPathForAutoIsland(Vector3 s) {
  grid_.ClearStrays();
  std::vector<Node*>& result = island_;
  // The list returned by the previous call is the same object, so a caller that still needs it has
  // to copy it first.
  result.clear();
  Node* start = GetItemByReverseXY(s, true);
  NextStamp();
  std::vector<Node*>* open = &open_;
  std::vector<Node*>* closed = &closed_;
  open->clear();
  closed->clear();
  open->push_back(start);
  SetOpen(start, true);
  while (!open->empty()) {
    // Among equal costs the last one wins.
    std::size_t pickAt = 0;
    for (std::size_t i = 1; i < open->size(); ++i)
      if ((*open)[i]->fCost() <= (*open)[pickAt]->fCost()) pickAt = i;
    Node* pick = (*open)[pickAt];
    open->erase(open->begin() + static_cast<std::ptrdiff_t>(pickAt));
    SetOpen(pick, false);
    SetClosed(pick);
    closed->push_back(pick);
    // Reached when the 37th cell closes. Walls count toward that number but are left out of the
    // result, so 5 walls among them leave 32 cells.
    if (closed->size() > kIslandSize) {
      for (Node* n : *closed)
        if (!n->isWall) result.push_back(n);
      break;
    }
    for (int k = 0; k < 8; ++k) {
      const int cx = pick->x + kNeighbourX[k], cy = pick->y + kNeighbourY[k];
      if (!grid_.Inside(cx, cy)) continue;
      Node* cell = &grid_.At(cx, cy);
      // Unlike the route search, there is no wall test here: the flood passes through walls, so
      // the result can include cells that no route reaches.
      if (IsClosed(cell)) continue;
      const int newG = pick->gCost + getDistanceNodes(*pick, *cell);
      const bool inOpen = IsOpen(cell);
      if (newG < cell->gCost || !inOpen) {
        cell->gCost = newG;
        cell->hCost = 0;
        cell->parent = pick;
        if (!inOpen) {
          open->push_back(cell);
          SetOpen(cell, true);
        }
      }
    }
  }
  open->clear();
  closed->clear();
  return result;
}

// ---------------------------------------------------------------- straight walks

std::vector<Node> FindPath::generateLinePath(const Node& startNode, const Node& endNode, bool onlyTarget, int status) {
  PlatformLog(fmt::format("startNode: x: {} y:{}", startNode.x, startNode.y));
  PlatformLog(fmt::format("endNode: x: {} y:{}", endNode.x, endNode.y));
  std::vector<Node> out;
  // Start and end in one cell: nothing to walk (the sampling would never
  // advance).
  if (startNode.x == endNode.x && startNode.y == endNode.y) return out;
  const int u = status % 10;
  const bool ignoreWalls = u > 1;
  const int dx = endNode.x - startNode.x, dy = endNode.y - startNode.y;
  const int sx = Sign(dx), sy = Sign(dy);
  // Each sample moves x by 0.01 and y by the slope's share: for dx = 4, dy = 2 that is 0.005. A
  // vertical line has no slope, so y moves by 0.01 and x stays.
  const double k = dx == 0 ? 0.01 : std::abs(dy * 0.01 / dx);
  double m = startNode.x, o = startNode.y;
  int hx = startNode.x, hy = startNode.y;
  int curX = startNode.x, curY = startNode.y;
  bool fresh = true;
  std::vector<Node*>* walk = &walk_;
  walk->clear();
  auto wall = [this](int x, int y) { return grid_.getItem(x, y)->isWall; };
  // Ends as soon as either axis has passed the end cell. An axis without movement has sign 0 and
  // always passes its test, leaving the decision to the other.
  while ((endNode.x - m) * sx >= 0 && sy * (endNode.y - o) >= 0) {
    m += sx * 0.01;
    o += sy * k;
    const int r = RoundHalfEven(m), t = RoundHalfEven(o);
    bool blocked = false;
    // A cell takes two samples to enter the walk: the first that rounds into a new cell only notes
    // it in hx and hy, and the next one tests its cell for a wall and adds it. The start cell is
    // therefore not part of the walk.
    if (fresh) {
      if (r == hx || t == hy) {
        if (r != hx || t != hy) {
          hx = r;
          hy = t;
          fresh = false;
        }
      } else {
        hx = r;
        hy = t;
        fresh = false;
        // A diagonal change is blocked when either side cell is a wall: from (1, 1) to (2, 2)
        // these are (2, 1) and (1, 2). This is stricter than the route search, which needs both.
        blocked = !ignoreWalls && (wall(r, curY) || wall(curX, t));
      }
    } else if (!ignoreWalls && (r != hx || t != hy) && (wall(r, curY) || wall(curX, t))) {
      blocked = true;
    } else {
      Node* node = grid_.getItem(r, t);
      if (!ignoreWalls && node->isWall) {
        blocked = true;
      } else {
        fresh = true;
        if (std::find(walk->begin(), walk->end(), node) == walk->end()) {
          walk->push_back(node);
          curX = node->x;
          curY = node->y;
        }
      }
    }
    if (blocked) {
      // Only u = 1 keeps the cells walked before the wall; with 2 or more blocked is never set.
      if (u != 1) walk->clear();
      break;
    }
  }
  if (!walk->empty()) {
    if (onlyTarget) {
      out.push_back(reverseItemXY(*walk->back()));
    } else {
      out.reserve(walk->size());
      for (const Node* n : *walk) out.push_back(reverseItemXY(*n));
    }
  }
  walk->clear();
  return out;
}

std::vector<Node> FindPath::FindRandomLinePath(Vector3 startPos, int stepLen, bool onlyTarget) {
  grid_.ClearStrays();
  const Node start = SearchCellCopy(ParkourShift(startPos));
  const std::vector<Node*> candidates = grid_.getNeibourhoodDis(start, stepLen);
  std::vector<Node> result;
  if (candidates.empty()) return result;
  const int count = static_cast<int>(candidates.size());
  std::vector<char> tried(candidates.size(), 0);
  int left = count;
  // Tries the candidates in random order, each at most once, until one gives a walk. While left is
  // above 0 an untried index exists, so the redraw can find one. If walls stop all the walks, the
  // result is empty.
  while (result.empty() && left > 0) {
    int i = MapRandom::Int(0, count);
    while (tried[static_cast<std::size_t>(i)]) i = MapRandom::Int(0, count);
    tried[static_cast<std::size_t>(i)] = 1;
    --left;
    result = generateLinePath(start, *candidates[static_cast<std::size_t>(i)], onlyTarget, 0);
  }
  return result;
}

std::vector<Node> FindPath::FindTargetLinePath(Vector3 startPos, Vector3 targetPos, int stepLen, bool overTarget) {
  grid_.ClearStrays();
  MapCreator* mc = ReleaseManager::CurrentMap();
  // Cells have no world position without the run's map builder.
  if (mc == nullptr) return {};
  const Node start = SearchCellCopy(startPos);
  const Node target = SearchCellCopy(targetPos);
  const Vector3 a = mc->GetWorldPosition(start.x, start.y);
  Vector3 b = mc->GetWorldPosition(target.x, target.y);
  if (overTarget) {
    const float d = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    // Start and target in one place have no direction to extend along.
    if (d > 0) {
      const float len = static_cast<float>(stepLen);
      // Beyond stepLen by more than 1, or short of it by more than 1, the end is placed stepLen
      // from the start; otherwise it goes 1 past the target. For stepLen 5, d = 2 gives along 3, d
      // = 8 gives -3 and pulls the end back, and d = 4.5 gives 1, so 5.5 from the start.
      const float along = len - 1 <= d && d <= len + 1 ? 1.0f : len - d;
      b = Vector3{b.x + (b.x - a.x) * (along / d), 0, b.z + (b.z - a.z) * (along / d)};
    }
  }
  const Node endCell = *grid_.getItem(b);
  // Status 1 keeps the part before a wall, so the result is the last cell reached, or empty if the
  // first step is already blocked.
  return generateLinePath(start, endCell, true, 1);
}

Vector3 FindPath::getVecTagetPos(Vector3 targetV, Vector3 baseVec, float dis) {
  const float d =
      std::sqrt((targetV.x - baseVec.x) * (targetV.x - baseVec.x) + (targetV.y - baseVec.y) * (targetV.y - baseVec.y) +
                (targetV.z - baseVec.z) * (targetV.z - baseVec.z));
  // Coinciding points give no direction and would divide by zero, so the target itself is
  // returned, with y set to 0 as in the normal case. From (0, 0, 0) through (3, 0, 4) with dis 10,
  // d is 5 and the result is (9, 0, 12).
  if (d <= 0) return Vector3{targetV.x, 0, targetV.z};
  return Vector3{targetV.x + (targetV.x - baseVec.x) * (dis / d), 0, targetV.z + (targetV.z - baseVec.z) * (dis / d)};
}

// ---------------------------------------------------------------- markers

engine::Ref<engine::GameObject> FindPath::GetSphere() { return NodePool::Get("Sphere"); }

// Has to use the same pool name as GetSphere, so that released markers can be handed out again.
void FindPath::CacheSphere(engine::GameObject* o) { NodePool::Release("Sphere", o); }
