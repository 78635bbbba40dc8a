/*
 * Re-parents, anchors and empties transforms, and works out the order of the reinsertion shuffle.
 * The public overloads reduce objects and transforms to one pointer type, null where there is
 * none, and hand it to a single Internal method that holds the steps. The shuffle plays its moves
 * on a treap of indexes, so the elements themselves are moved once, by RandomSort, from the
 * finished order.
 */
#include "framework/scene/GameTools.h"

#include <cstdint>
#include <utility>

#include "platform/core/Object.h"
#include "platform/widgets/RectTransform.h"

namespace {

engine::RectTransform* RectOf(engine::Transform* t) { return t ? t->GetComponent<engine::RectTransform>() : nullptr; }
engine::RectTransform* RectOf(engine::GameObject* obj) {
  return obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
}

// A null rect is skipped here, so callers can pass on what RectOf found unchecked. One point
// serves as both anchors.
void Anchor(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 pivot) {
  if (rect == nullptr) return;
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(pivot);
}

}  // namespace

// The local values are written after SetParent because they are relative to the new parent. A null
// child is ignored; a null parent is passed on.
void GameTools::SetParentNormalInternal(engine::Transform* child, engine::Transform* parent) {
  if (child == nullptr) return;
  child->SetParent(parent, false);
  child->SetLocalPosition(engine::Vector3{0, 0, 0});
  child->SetLocalScale(engine::Vector3{1, 1, 1});
  child->SetLocalEulerAngles(engine::Vector3{0, 0, 0});
  if (engine::RectTransform* rect = RectOf(child)) rect->SetAnchoredPosition(engine::Vector2{0, 0});
}

void GameTools::SetParentNormal(engine::Transform* child, engine::Transform* parent) {
  SetParentNormalInternal(child, parent);
}
void GameTools::SetParentNormal(engine::GameObject* child, engine::GameObject* parent) {
  SetParentNormalInternal(child ? child->transform() : nullptr, parent ? parent->transform() : nullptr);
}
void GameTools::SetParentNormal(engine::GameObject* child, engine::Transform* parent) {
  SetParentNormalInternal(child ? child->transform() : nullptr, parent);
}
void GameTools::SetParentNormal(engine::Transform* child, engine::GameObject* parent) {
  SetParentNormalInternal(child, parent ? parent->transform() : nullptr);
}

void GameTools::SetLeftInternal(engine::RectTransform* rect) { Anchor(rect, {0, 1}, {0, 0.5f}); }
void GameTools::SetLeft(engine::RectTransform* rect) { SetLeftInternal(rect); }
void GameTools::SetLeft(engine::Transform* transform) { SetLeftInternal(RectOf(transform)); }
void GameTools::SetLeft(engine::GameObject* obj) { SetLeftInternal(RectOf(obj)); }

void GameTools::SetLeftTopInternal(engine::RectTransform* rect) { Anchor(rect, {0, 1}, {0, 1}); }
void GameTools::SetLeftTop(engine::RectTransform* rect) { SetLeftTopInternal(rect); }
void GameTools::SetLeftTop(engine::Transform* transform) { SetLeftTopInternal(RectOf(transform)); }
void GameTools::SetLeftTop(engine::GameObject* obj) { SetLeftTopInternal(RectOf(obj)); }

void GameTools::SetTopInternal(engine::RectTransform* rect) { Anchor(rect, {0.5f, 1}, {0.5f, 1}); }
void GameTools::SetTop(engine::RectTransform* rect) { SetTopInternal(rect); }
void GameTools::SetTop(engine::Transform* transform) { SetTopInternal(RectOf(transform)); }
void GameTools::SetTop(engine::GameObject* obj) { SetTopInternal(RectOf(obj)); }

void GameTools::DestroyChildren(engine::Transform* transform) {
  if (transform == nullptr) return;
  // Detaching lowers childCount at once, which ends the loop. Destroy alone acts at the end of the
  // frame, so the same child would be fetched again.
  while (transform->childCount() > 0) {
    engine::Transform* child = transform->GetChild(0);
    child->SetParent(nullptr);
    engine::Destroy(child->gameObject());
  }
}

namespace {

// A sequence of positions as a treap keyed by place: each node is one
// element's index, each subtree knows its size, so taking out or putting in
// at a place costs log n. The priorities come from a fixed hash, never from
// the game's draws.
class PlaceTreap {
 public:
  // All priorities must be set before the first Merge compares them. Appending each one-node tree
  // on the right gives the places 0 to n - 1.
  explicit PlaceTreap(int n) : left_(n, -1), right_(n, -1), size_(n, 1), prio_(n) {
    for (int i = 0; i < n; ++i) prio_[i] = Mix(static_cast<std::uint64_t>(i));
    for (int i = 0; i < n; ++i) root_ = Merge(root_, i);
  }
  // Takes out the node at `place` and returns it.
  int TakeAt(int place) {
    auto [before, rest] = Split(root_, place);
    // The taken node comes out with no children and size 1, so PutAt can merge it back without
    // resetting it.
    auto [one, after] = Split(rest, 1);
    root_ = Merge(before, after);
    return one;
  }
  void PutAt(int place, int node) {
    auto [before, after] = Split(root_, place);
    root_ = Merge(Merge(before, node), after);
  }
  void InOrder(std::vector<int>& out) const { Walk(root_, out); }

 private:
  static std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  }
  int Size(int t) const { return t < 0 ? 0 : size_[t]; }
  void Pull(int t) { size_[t] = 1 + Size(left_[t]) + Size(right_[t]); }
  // The first `count` nodes and the rest.
  std::pair<int, int> Split(int t, int count) {
    if (t < 0) return {-1, -1};
    if (Size(left_[t]) >= count) {
      auto [a, b] = Split(left_[t], count);
      left_[t] = b;
      Pull(t);
      return {a, t};
    }
    // Node t and its left subtree go to the first part, so they come off the count: with 3 nodes
    // on the left and count 5, the right subtree still has to give 5 - 3 - 1 = 1.
    auto [a, b] = Split(right_[t], count - Size(left_[t]) - 1);
    right_[t] = a;
    Pull(t);
    return {t, b};
  }
  // Every node of a must stand before every node of b. The root with the higher priority stays on
  // top, which keeps the expected depth, and so the recursion, logarithmic.
  int Merge(int a, int b) {
    if (a < 0) return b;
    if (b < 0) return a;
    if (prio_[a] > prio_[b]) {
      right_[a] = Merge(right_[a], b);
      Pull(a);
      return a;
    }
    left_[b] = Merge(a, left_[b]);
    Pull(b);
    return b;
  }
  void Walk(int t, std::vector<int>& out) const {
    // Iterative, so a long list cannot run the stack out.
    std::vector<int> stack;
    while (t >= 0 || !stack.empty()) {
      while (t >= 0) {
        stack.push_back(t);
        t = left_[t];
      }
      t = stack.back();
      stack.pop_back();
      out.push_back(t);
      t = right_[t];
    }
  }

  std::vector<int> left_, right_, size_;
  std::vector<std::uint64_t> prio_;
  int root_ = -1;
};

}  // namespace

std::vector<int> GameTools::ReinsertOrder(int n) {
  std::vector<int> order;
  if (n <= 0) return order;
  PlaceTreap places(n);
  for (int i = 0; i < n; ++i) {
    // Here i is a place, not an element, so an element moved forward can be taken again. With n =
    // 3 and draws 1, 0, 1 the order goes 0 1 2, then 1 0 2, 0 1 2 and 0 2 1: element 0 moves
    // twice, element 1 not at all.
    const int node = places.TakeAt(i);
    places.PutAt(Zek::link::GameLogic::Random(0, n - 1), node);
  }
  order.reserve(static_cast<std::size_t>(n));
  places.InOrder(order);
  return order;
}
