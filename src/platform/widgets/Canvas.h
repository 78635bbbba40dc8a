// The root of a widget tree: it sizes its rectangle to the screen (divided by
// its scale factor, from a reference resolution when scaling with the screen)
// and places it in front of the screen (overlay) or in a UI camera's view.
// A nested canvas with overrideSorting draws in its own sorting order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/widgets/CanvasScaling.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class RectTransform;

class Canvas : public Component {
 public:
  // The drawable's size in pixels: the engine Screen's size. The desktop
  // window sets it; headless it is what tests set (1280 x 720 by default).
  static void SetScreenSize(Vector2 pixels);
  static Vector2 screenSize();

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return camera_.Get(); }
  void SetWorldCamera(Camera* camera) { camera_ = camera; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  CanvasScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  CanvasScreenMatchMode screenMatchMode() const { return screenMatch_; }
  void SetScreenMatchMode(CanvasScreenMatchMode mode) { screenMatch_ = mode; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m; }
  // The factor used when scaleMode is ConstantPixelSize.
  float constantScaleFactor() const { return constantScale_; }
  void SetConstantScaleFactor(float f) { constantScale_ = f; }
  // Screen pixels per canvas unit (a nested canvas uses its root's).
  float scaleFactor() const;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera used for this canvas' screen points; null for overlay.
  Camera* eventCamera() const;

  // Sizes and places a root canvas for the current screen; then brings every
  // rectangle below it up to date. The widget system calls it every frame.
  void UpdateLayout();

  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& AllCanvases();
  // Brings every canvas up to date now (tests, after changing sizes).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::string sortingLayerName_ = "Default";
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{800, 600};
  CanvasScreenMatchMode screenMatch_ = CanvasScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constantScale_ = 1;
};

}  // namespace engine
