/*
 * Keeps a rectangle's anchors, pivot, size delta and anchored position in step with its
 * transform's local position. Sync does this in both directions, and the setters call it before a
 * change, to take in a direct move, and again after it, to write the new place. Sizes are not
 * stored but worked out through the parents on each query. A change here does not reach the
 * children; they follow at their own next Sync.
 */
#include "platform/widgets/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectLayout.h"

namespace engine {
namespace {

// One bad component rejects the whole vector, so x and y are never mixed from old and new values.
Vector2 Finite(Vector2 v, Vector2 fallback) { return (std::isfinite(v.x) && std::isfinite(v.y)) ? v : fallback; }

}  // namespace

RectTransform* RectTransform::Of(const Component* c) { return c ? c->GetComponent<RectTransform>() : nullptr; }

// Looks at the direct parent only: a plain transform in between makes this rectangle act as a
// root.
RectTransform* RectTransform::parentRectTransform() const {
  Transform* parent = transform()->parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  RectTransform* parent = parentRectTransform();
  if (parent) return parent->rect();
  return RectLayout::LocalRect(Vector2::Zero(), pivot_);
}

// Asks the parent for its rectangle, which asks its own parent in turn, up to the root, where the
// size delta is the size itself.
Vector2 RectTransform::size() const {
  if (!parentRectTransform()) return sizeDelta_;
  return RectLayout::Size(parentRect(), anchorMin_, anchorMax_, sizeDelta_);
}

Rect RectTransform::rect() const { return RectLayout::LocalRect(size(), pivot_); }

namespace {
// Syncs `r` after its own ancestors, the root first.
void SyncDown(RectTransform* r) {
  if (r == nullptr) return;
  SyncDown(r->parentRectTransform());
  r->Sync(false);
}
}  // namespace

void RectTransform::Sync(bool up) {
  // The ancestors first, from the root down; walked by recursion so that
  // the frequent position queries make no list on the heap.
  if (up) SyncDown(parentRectTransform());
  // Kept so that the write below changes x and y but leaves z alone.
  Vector3 local = transform()->localPosition();
  Vector2 current{local.x, local.y};
  RectTransform* parent = parentRectTransform();
  if (!parent) {
    // A root rectangle (a canvas) is placed by its owner; its anchored
    // position is its local position.
    anchored_ = current;
    lastApplied_ = current;
    applied_ = true;
    return;
  }
  Rect parentArea = parent->rect();
  Vector2 reference = RectLayout::PivotPosition(parentArea, anchorMin_, anchorMax_, pivot_, Vector2::Zero());
  // The local position was moved directly since the last write: it wins.
  if (applied_ && current != lastApplied_) anchored_ = current - reference;
  // With reference 100 and anchored 10 the place is 110. If the parent grows and the reference
  // becomes 150, the place follows to 160; if other code had moved the local position to 130 under
  // the old reference, anchored would have become 30. Before the first write the stored anchored
  // position wins over the local one.
  Vector2 place = reference + anchored_;
  transform()->SetLocalPosition({place.x, place.y, local.z});
  // Must match what was just written, or the next Sync would take its own write for a direct move.
  lastApplied_ = place;
  applied_ = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
  // A direct move has to be turned into an anchored position under the old anchors; after the
  // change it would be measured from the wrong reference.
  Sync();
  anchorMin_ = Finite(v, anchorMin_);
  Sync();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Sync();
  anchorMax_ = Finite(v, anchorMax_);
  Sync();
}

// Sets both anchors with one write, so no place is computed from a mix of old and new.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  anchorMin_ = Finite(min, anchorMin_);
  anchorMax_ = Finite(max, anchorMax_);
  Sync();
}

// The anchored position stays, so the rectangle shifts around it: with point anchors, a width of
// 100 and the pivot going from 0 to 1, it moves 100 to the left.
void RectTransform::SetPivot(Vector2 v) {
  Sync();
  pivot_ = Finite(v, pivot_);
  Sync();
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  v = Finite(v, anchored_);
  // For a root, Sync reads the anchored position back from the transform, so the value has to be
  // written there first or it would be lost.
  if (!parentRectTransform()) {
    Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({v.x, v.y, local.z});
  }
  anchored_ = v;
  Sync();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = Finite(v, sizeDelta_);
  Sync();
}

Vector2 RectTransform::offsetMin() { return RectLayout::OffsetMin(anchoredPosition(), sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() { return RectLayout::OffsetMax(anchoredPosition(), sizeDelta_, pivot_); }

// Moves the lower-left corner and holds the other. Offsets 0 and 100 with pivot 0.5, the lower one
// set to 20, give size delta 80 and anchored position 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 a, s;
  RectLayout::FromOffsets(Finite(v, offsetMin()), offsetMax(), pivot_, &a, &s);
  sizeDelta_ = s;
  SetAnchoredPosition(a);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 a, s;
  RectLayout::FromOffsets(offsetMin(), Finite(v, offsetMax()), pivot_, &a, &s);
  sizeDelta_ = s;
  SetAnchoredPosition(a);
}

// Solves the size formula for the size delta: 150 wanted in a parent 200 wide with anchors 0 and 1
// gives -50. Other axes are ignored, and SetSizeDelta drops a value that is not finite.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
  if (axis != 0 && axis != 1) return;
  Rect parent = parentRect();
  Vector2 d = sizeDelta_;
  if (parentRectTransform()) {
    if (axis == 0)
      d.x = value - parent.width * (anchorMax_.x - anchorMin_.x);
    else
      d.y = value - parent.height * (anchorMax_.y - anchorMin_.y);
  } else {
    (axis == 0 ? d.x : d.y) = value;
  }
  SetSizeDelta(d);
}

// Starts at the lower left and goes clockwise.
void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) {
  // World corners depend on where the ancestors stand, so those are synced first.
  Sync(true);
  GetLocalCorners(corners);
  for (auto& c : corners) c = transform()->TransformPoint(c);
}

int RectTransform::GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }
void RectTransform::SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
void RectTransform::SetAsLastSibling() { transform()->SetAsLastSibling(); }

namespace {
// Registered through the setters, so loaded values get the finite check and the sync too.
const bool kRectTransformRegistered = [] {
  ComponentTypes::Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Field("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Field("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  return true;
}();
}  // namespace

}  // namespace engine
