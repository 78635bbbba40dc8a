/*
 * Sizes and places root canvases for the current screen, then syncs the rectangles below them.
 * Enabled canvases sit in one shared registry, which OnEnable and OnDisable maintain and the
 * layout and event code read. Scale and camera are taken from the outermost enabled canvas, so a
 * nested one follows its root. A root needs a RectTransform for layout, which Awake adds.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"

namespace engine {
namespace {

// Built on first use, so it exists whenever the first canvas enables itself.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Parents sync before their children, so a child works from a parent that is already up to date.
void SyncTree(Transform* t) {
  if (auto* rt = t->GetComponent<RectTransform>()) rt->Sync();
  for (std::size_t i = 0; i < t->childCount(); ++i) SyncTree(t->GetChild(i));
}

}  // namespace

void Canvas::SetScreenSize(Vector2 pixels) {
  if (std::isfinite(pixels.x) && std::isfinite(pixels.y) && pixels.x >= 1 && pixels.y >= 1)
    Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

Vector2 Canvas::screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

const std::vector<Canvas*>& Canvas::AllCanvases() { return Registry(); }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  auto& r = Registry();
  // Guards against a double entry, which would make the canvas draw and take hits twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
  auto& r = Registry();
  // The remaining canvases keep their order, which decides ties between equal sorting orders.
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool Canvas::isRootCanvas() const {
  Transform* parent = transform()->parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  // The walk does not stop at the first match: the outermost enabled canvas wins, and disabled
  // ones are passed over.
  const Canvas* top = this;
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->GetComponent<Canvas>(); c && c->enabled()) top = c;
  return const_cast<Canvas*>(top);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // The recursion ends after one step, because the root is its own root.
  if (root != this) return root->scaleFactor();
  return CanvasScaling::ScaleFactor(scaleMode_, screenSize(), referenceResolution_, match_, constantScale_,
                                    screenMatch_);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceCamera ? root->camera_.Get() : nullptr;
}

void Canvas::UpdateLayout() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  if (isRootCanvas()) {
    float scale = scaleFactor();
    Vector2 screen = screenSize();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Dividing by the scale here and multiplying by it below makes the canvas fill the screen:
    // 1920 x 1080 at scale 1.5 gives 1280 x 720 units, centred at (960, 540) in overlay.
    rt->SetSizeDelta(screen / scale);
    Camera* camera = eventCamera();
    if (camera) {
      // On the camera's axis at the plane distance, facing it, one canvas
      // unit covering scale screen pixels there.
      float k = camera->Projection().UnitsPerPixel(planeDistance_);
      Transform* ct = camera->transform();
      transform()->SetPosition(ct->position() + ct->forward() * planeDistance_);
      transform()->SetRotation(ct->rotation());
      // k is world units per pixel at the plane distance, so scale * k is the world size of one
      // canvas unit.
      transform()->SetLocalScale({scale * k, scale * k, scale * k});
    } else {
      transform()->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
      transform()->SetRotation(Quaternion::Identity());
      transform()->SetLocalScale({scale, scale, scale});
    }
    // The root's own rectangle must be current before the tree below is brought up to date from
    // it.
    rt->Sync();
  }
  SyncTree(transform());
}

void Canvas::ForceUpdateCanvases() {
  // Roots first, so that nested canvases see their parents placed.
  auto canvases = Registry();
  // The loop runs over a copy, so canvases enabled or disabled meanwhile cannot invalidate it.
  // Nested ones are reached through their root's tree walk.
  for (Canvas* c : canvases)
    if (c->isRootCanvas()) c->UpdateLayout();
}

namespace {
const bool kCanvasRegistered = [] {
  ComponentTypes::Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
      .Field("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
      .Field("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
      .Field("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
      .Field("sortingLayerName", &Canvas::sortingLayerName, &Canvas::SetSortingLayerName)
      .Field("scaleMode", &Canvas::scaleMode, &Canvas::SetScaleMode)
      .Field("referenceResolution", &Canvas::referenceResolution, &Canvas::SetReferenceResolution)
      .Field("screenMatchMode", &Canvas::screenMatchMode, &Canvas::SetScreenMatchMode)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight, &Canvas::SetMatchWidthOrHeight)
      .Field("constantScaleFactor", &Canvas::constantScaleFactor, &Canvas::SetConstantScaleFactor);
  return true;
}();
}  // namespace

}  // namespace engine
