#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"

namespace engine {
namespace {

Vector2& ScreenPixels() {
  static Vector2 pixels{1280, 720};
  return pixels;
}

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void SyncTree(Transform* t) {
  if (auto* rt = t->GetComponent<RectTransform>()) rt->Sync();
  for (std::size_t i = 0; i < t->childCount(); ++i) SyncTree(t->GetChild(i));
}

}  // namespace

void Canvas::SetScreenSize(Vector2 pixels) {
  if (std::isfinite(pixels.x) && std::isfinite(pixels.y) && pixels.x > 0 && pixels.y > 0) ScreenPixels() = pixels;
}

Vector2 Canvas::screenSize() { return ScreenPixels(); }

const std::vector<Canvas*>& Canvas::AllCanvases() { return Registry(); }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool Canvas::isRootCanvas() const {
  Transform* parent = transform()->parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* top = this;
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->GetComponent<Canvas>(); c && c->enabled()) top = c;
  return const_cast<Canvas*>(top);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  return CanvasScaling::ScaleFactor(scaleMode_, screenSize(), referenceResolution_, match_, constantScale_);
}

UICamera* Canvas::eventCamera() const {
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
    rt->SetSizeDelta(screen / scale);
    UICamera* camera = eventCamera();
    if (camera) {
      float k = camera->unitsPerPixel();
      Vector3 at = camera->transform()->position();
      transform()->SetPosition({at.x, at.y, at.z + planeDistance_});
      transform()->SetRotation(Quaternion::Identity());
      transform()->SetLocalScale({scale * k, scale * k, scale * k});
    } else {
      transform()->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
      transform()->SetRotation(Quaternion::Identity());
      transform()->SetLocalScale({scale, scale, scale});
    }
    rt->Sync();
  }
  SyncTree(transform());
}

void Canvas::ForceUpdateCanvases() {
  // Roots first, so that nested canvases see their parents placed.
  auto canvases = Registry();
  for (Canvas* c : canvases)
    if (c->isRootCanvas()) c->UpdateLayout();
}

}  // namespace engine
