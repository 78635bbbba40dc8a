// Walking routes of computer-controlled entities on the room's cell grid: an
// A* route between two world positions (and a variant for the hero's
// automatic pilot that does not squeeze between two walls), the flood of the
// cells around a position, and straight walks toward a random cell or a
// target. Routes come back as nodes with their two indices exchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/RoomGenerateBase.h"
#include "maps/Grid.h"
#include "maps/RoomGrid.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class FindPath {
 public:
  using Node = Grid::NodeItem;

  // Subscribes to the room changes, then loads the current room's grid.
  FindPath();
  ~FindPath();
  FindPath(const FindPath&) = delete;
  FindPath& operator=(const FindPath&) = delete;

  // The path grid of the run's map builder (an empty grid outside a run).
  void InitData();
  void OnGotoNextRoom(const RoomGenerateBase::Room& room);
  // The given array: every positive cell is a wall.
  void Init(const RoomGrid<int>& rects);
  void DeInit();

  // A* route from s to e: the cells after the start up to the end, empty
  // when there is none or s and e share their cell. The forms with `out`
  // fill a list the caller keeps, so a warm search allocates nothing.
  std::vector<Node> FindingPath(engine::Vector3 s, engine::Vector3 e);
  void FindingPath(engine::Vector3 s, engine::Vector3 e, std::vector<Node>& out);
  // The same without the parkour shift, never stepping diagonally between
  // two walls.
  std::vector<Node> FindingPathForAuto(engine::Vector3 s, engine::Vector3 e);
  void FindingPathForAuto(engine::Vector3 s, engine::Vector3 e, std::vector<Node>& out);
  // The open cells among the 37 or more nearest to s (the grid's own nodes,
  // not exchanged); empty when fewer than 37 cells can be reached. The list
  // is kept here and refilled by the next call.
  const std::vector<Node*>& FindingPathForAutoIsland(engine::Vector3 s);
  // A straight walk toward a random cell about stepLen cells away.
  std::vector<Node> FindRandomLinePath(engine::Vector3 startPos, int stepLen, bool onlyTarget);
  // A straight walk toward a target; its last cell reached only.
  std::vector<Node> FindTargetLinePath(engine::Vector3 startPos, engine::Vector3 targetPos, int stepLen,
                                       bool overTarget);
  // The point dis beyond targetV on the line from baseVec through targetV.
  static engine::Vector3 getVecTagetPos(engine::Vector3 targetV, engine::Vector3 baseVec, float dis);

  // The search cell of a world position: the map builder's mirrored cell.
  // needOrigin: the grid's own node; else a new node. Nodes outside the grid
  // live until the next search or grid load.
  Node* GetItemByReverseXY(engine::Vector3 vec, bool needOrigin);
  Node* GetItemByReverseXY(int x, int y, bool needOrigin);
  Node* GetNodeItem(engine::Vector3 vec) { return grid_.getItem(vec); }
  Node* GetNodeItem(int x, int y) { return grid_.getItem(x, y); }
  static Node reverseItemXY(const Node& item) { return Node(item.isWall, item.y, item.x); }
  static int getDistanceNodes(const Node& a, const Node& b) {
    return 10 * ((a.x > b.x ? a.x - b.x : b.x - a.x) + (a.y > b.y ? a.y - b.y : b.y - a.y));
  }
  // The route of a finished search, from the first step to endNode, each
  // node exchanged; empty without endNode.
  void generatePath(const Node* startNode, const Node* endNode, std::vector<Node>& out);
  // status mod 10: 0 a wall ends the walk with nothing, 1 a wall ends it with
  // what it has, 2 and more walls are ignored.
  std::vector<Node> generateLinePath(const Node& startNode, const Node& endNode, bool onlyTarget, int status);

  // The open node the route search expands next: the first one, replaced
  // by a later one only when its f is not greater and its h strictly smaller.
  // The search itself keeps the walk of these replacements between picks
  // (OpenList) and makes the same picks without scanning the whole list.
  static std::size_t PickOpen(const std::vector<Node*>& open);

  engine::Ref<engine::GameObject> GetSphere();
  void CacheSphere(engine::GameObject* o);

  Grid& GetGrid() { return grid_; }

 private:
  void Search(Node* start, Node* end, bool noCornerSqueeze, std::vector<Node>& out);
  Node SearchCellCopy(engine::Vector3 vec);
  void NextStamp();
  bool IsOpen(const Node* n) const { return n->index >= 0 && openMark_[n->index] == stamp_; }
  bool IsClosed(const Node* n) const { return n->index >= 0 && closedMark_[n->index] == stamp_; }
  void SetOpen(const Node* n, bool on) {
    if (n->index >= 0) openMark_[n->index] = on ? stamp_ : 0;
  }
  void SetClosed(const Node* n) {
    if (n->index >= 0) closedMark_[n->index] = stamp_;
  }

  // The route search's open list in insertion order with the walk of
  // PickOpen kept between picks. The walk's k-th step is the oldest open
  // node dominating step k-1 (f not greater, h smaller): no node older than
  // a step dominates it, so the oldest dominator of the last step is the
  // same whether the scan starts at the list's front or past that step.
  // Picked nodes leave a dead slot behind; a node enters the list once per
  // search, so the list never holds more slots than the grid has cells.
  class OpenList {
   public:
    void Clear(std::size_t cells);
    bool Empty() const { return live_ == 0; }
    void Push(Node* n) {
      if (n->index >= 0) slotOf_[static_cast<std::size_t>(n->index)] = static_cast<int>(slots_.size());
      slots_.push_back({n, n->fCost(), n->hCost});
      ++live_;
    }
    // The node's f has just dropped (a shorter way to it): the walk is cut
    // where the node now takes a step's place.
    void Lowered(const Node* n);
    // Takes the node PickOpen would choose out of the list.
    Node* Pop();

   private:
    struct Entry {
      Node* node;
      int f;
      int h;
    };
    static constexpr int kDead = 0x7fffffff;
    bool Dominates(const Entry& a, const Entry& b) const { return a.f <= b.f && a.h < b.h; }
    // Drops the dead slots, keeping the order of the live ones.
    void Compact();
    std::vector<Entry> slots_;
    std::vector<int> slotOf_;  // by node index, valid while the node is open
    std::vector<int> walk_;    // slots of the walk's steps
    // No slot between the walk's last step and this one dominates that step.
    std::size_t cursor_ = 0;
    std::size_t head_ = 0;  // no live slot before this one
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
  };

  Grid grid_;
  int subscription_ = 0;
  bool subscribed_ = false;
  // Open and closed marks of the current search, by node index.
  std::vector<uint32_t> openMark_;
  std::vector<uint32_t> closedMark_;
  uint32_t stamp_ = 0;
  // Working lists, kept between searches so a warm search allocates nothing.
  std::vector<Node*> open_;
  OpenList routeOpen_;
  std::vector<Node*> closed_;
  std::vector<Node*> walk_;
  std::vector<Node*> island_;
};
