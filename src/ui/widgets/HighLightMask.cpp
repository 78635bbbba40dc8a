// The tutorial pointer's dimming mask with its hole.
#include "ui/widgets/HighLightMask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetFields.h"

// _cacheTrans stays null until this runs. Refresh called before then leaves the mask without a
// hole, and OnPopulateMesh falls back to the base mesh.
void HighLightMask::Awake() {
  Graphic::Awake();
  _cacheTrans = gameObject()->GetComponent<engine::RectTransform>();
}

void HighLightMask::SetTarget(engine::RectTransform* target) {
  // Permission has to come back before the call below, because Refresh uses it up. Otherwise a
  // second SetTarget would return at Refresh's first test and keep the old hole.
  _canRefresh = true;
  _target = engine::Ref<engine::RectTransform>(target);
  Refresh();
}

void HighLightMask::Refresh() {
  if (!_canRefresh) return;
  _canRefresh = false;
  engine::RectTransform* target = _target.Get();
  if (target == nullptr || _cacheTrans == nullptr) {
    // Two zero corners are the mark for "no hole" that HasHole tests. This path bypasses
    // SetCorners, so a redraw is counted even when the hole was already empty.
    _targetMin = _targetMax = {0, 0, 0};
    ++redraws_;
    return;
  }
  // The target's world corners, measured in the mask's own space.
  engine::Vector3 corners[4];
  target->GetWorldCorners(corners);
  engine::Vector3 lo{0, 0, 0}, hi{0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const engine::Vector3 p = _cacheTrans->transform()->InverseTransformPoint(corners[i]);
    if (i == 0) {
      // The box starts from the first corner, not from zero. With corners at x 100 and 200,
      // starting from zero would stretch it to 0..200.
      lo = hi = p;
      continue;
    }
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  SetCorners(lo, hi);
}

void HighLightMask::SetCorners(engine::Vector3 min, engine::Vector3 max) {
  // An unchanged box is no redraw, so pointing at the same unmoved target again leaves the counter
  // alone.
  if (min == _targetMin && max == _targetMax) return;
  _targetMin = min;
  _targetMax = max;
  ++redraws_;
}

bool HighLightMask::HasHole() const {
  const engine::Vector3 zero{0, 0, 0};
  return !(_targetMin == zero && _targetMax == zero);
}

// Tests the target's live rectangle through world space instead of the stored corners, so the
// answer doesn't depend on when Refresh last ran. A rotated target is tested along its own axes,
// while the drawn hole is the upright box around it.
bool HighLightMask::IsRaycastLocationValid(engine::Vector2 localPoint) const {
  engine::RectTransform* target = _target.Get();
  if (target == nullptr) return true;
  // Caught only outside the target's rectangle.
  const engine::Vector3 world = _cacheTrans != nullptr
                                    ? _cacheTrans->transform()->TransformPoint({localPoint.x, localPoint.y, 0})
                                    : engine::Vector3{localPoint.x, localPoint.y, 0};
  const engine::Vector3 inTarget = target->transform()->InverseTransformPoint(world);
  return !target->rect().Contains({inTarget.x, inTarget.y});
}

void HighLightMask::OnPopulateMesh(engine::VertexHelper& mesh) {
  if (!HasHole() || _cacheTrans == nullptr) {
    Graphic::OnPopulateMesh(mesh);
    return;
  }
  mesh.Clear();
  const engine::Rect r = _cacheTrans->rect();
  const engine::Color c = drawColor();
  // Outer corners 0..3 and the hole's 4..7: top-left, top-right,
  // bottom-right, bottom-left.
  const engine::Vector3 points[8] = {{r.xMin(), r.yMax(), 0},         {r.xMax(), r.yMax(), 0},
                                     {r.xMax(), r.yMin(), 0},         {r.xMin(), r.yMin(), 0},
                                     {_targetMin.x, _targetMax.y, 0}, {_targetMax.x, _targetMax.y, 0},
                                     {_targetMax.x, _targetMin.y, 0}, {_targetMin.x, _targetMin.y, 0}};
  for (const engine::Vector3& p : points) mesh.AddVert(p, c, {0, 0});
  // Two triangles for each side, going round from the top: {4, 0, 1} and {4, 1, 5} fill the strip
  // above the hole. No triangle uses only the corners 4..7, which is what leaves the middle open.
  const int triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6}, {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
  for (const auto& t : triangles) mesh.AddTriangle(t[0], t[1], t[2]);
}

namespace {
// Initialising this constant runs the registration during static initialisation, so no other code
// has to call it.
const bool kHighLightMaskRegistered = [] {
  auto type = engine::ComponentTypes::Register<HighLightMask>("HighLightMask");
  engine::GraphicFields(type);
  return true;
}();
}  // namespace
