// Hierarchy helpers for screens and battle code: re-parenting under a new
// parent with a reset local pose, anchoring UI rects to the left or top of
// their parent, destroying all children, collecting components of the
// children, and the reinsertion shuffle. Stateless.
#pragma once

#include <vector>

#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {
class RectTransform;
}

class GameTools {
 public:
  // Parent set without keeping the world pose; then local position 0, local
  // scale 1, local rotation angles 0 and, for a UI rect, anchored position 0.
  static void SetParentNormal(engine::Transform* child, engine::Transform* parent);
  static void SetParentNormal(engine::GameObject* child, engine::GameObject* parent);
  static void SetParentNormal(engine::GameObject* child, engine::Transform* parent);
  static void SetParentNormal(engine::Transform* child, engine::GameObject* parent);
  static void SetParentNormalInternal(engine::Transform* child, engine::Transform* parent);

  // Anchors at the parent's upper-left corner (min and max), pivot at the
  // middle of the left edge.
  static void SetLeft(engine::RectTransform* rect);
  static void SetLeft(engine::Transform* transform);
  static void SetLeft(engine::GameObject* obj);
  static void SetLeftInternal(engine::RectTransform* rect);
  // Anchors and pivot at the upper-left corner.
  static void SetLeftTop(engine::RectTransform* rect);
  static void SetLeftTop(engine::Transform* transform);
  static void SetLeftTop(engine::GameObject* obj);
  static void SetLeftTopInternal(engine::RectTransform* rect);
  // Anchors and pivot at the middle of the top edge.
  static void SetTop(engine::RectTransform* rect);
  static void SetTop(engine::Transform* transform);
  static void SetTop(engine::GameObject* obj);
  static void SetTopInternal(engine::RectTransform* rect);

  // While the game runs each child is detached at once and destroyed at the
  // end of the frame, so the transform has no children right away.
  static void DestroyChildren(engine::Transform* transform);

  // Each direct child's T (when it has one), followed by the same collected
  // from that child's children; the object itself is not included.
  template <class T>
  static std::vector<T*> GetComponentsInChildrens(engine::GameObject* obj) {
    std::vector<T*> out;
    if (obj != nullptr) Collect(obj->transform(), out);
    return out;
  }

  // Each element in turn is removed and reinserted at a uniform position of
  // the shortened list (never the last one). The draws depend only on the
  // length, so the moves are played on the positions first (in n log n)
  // and the elements then put in their places once.
  template <class T>
  static void RandomSort(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    if (n < 2) return;
    const std::vector<int> order = ReinsertOrder(n);
    std::vector<T> out;
    out.reserve(list.size());
    for (int from : order) out.push_back(std::move(list[static_cast<std::size_t>(from)]));
    list = std::move(out);
  }
  // The order RandomSort leaves n elements in: entry k is the index of the
  // element that ends at position k. Draws one number per element, in turn.
  static std::vector<int> ReinsertOrder(int n);

 private:
  template <class T>
  static void Collect(engine::Transform* t, std::vector<T*>& out) {
    for (std::size_t i = 0; i < t->childCount(); ++i) {
      engine::Transform* c = t->GetChild(i);
      if (T* comp = c->gameObject()->template GetComponent<T>()) out.push_back(comp);
      Collect(c, out);
    }
  }
};
