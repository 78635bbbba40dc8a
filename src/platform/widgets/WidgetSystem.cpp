/*
 * Turns the canvases into pixels and carries pointer input the other way. Update handles pointer
 * events and LateUpdate lays the canvases out, while the drawing path lays out again just before
 * it collects graphics, so a draw list does not depend on LateUpdate having run. Draw sets the
 * canvas screen size before it builds the list, and FeedEvent reads that size back from Canvas to
 * pass along with each event. Attaching to a window connects both directions through callbacks.
 */
#include "platform/widgets/WidgetSystem.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Window.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/DebugGui.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RectTransformUtility.h"
#include "platform/widgets/TextMeshDrawing.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetRenderer.h"

namespace engine {
namespace {

// Fitters first (they read their children's preferred sizes), then groups
// place the children, then the children do the same below.
void LayoutTree(Transform* t) {
  GameObject* object = t->gameObject();
  // An inactive object ends the walk here, so its whole subtree keeps its previous layout.
  if (!object->activeInHierarchy()) return;
  if (auto* fitter = object->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
  if (auto* group = object->GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
  // Synced after the object's own fitter and group have run, and before the recursion, so the
  // children are laid out under a parent that is already up to date.
  if (auto* rt = object->GetComponent<RectTransform>()) rt->Sync();
  for (std::size_t i = 0; i < t->childCount(); ++i) LayoutTree(t->GetChild(i));
}

}  // namespace

WidgetSystem& WidgetSystem::Instance() {
  // The initialiser runs once, on the first call. The object is never deleted, so the pointer
  // given to the engine stays valid until the process ends.
  static WidgetSystem* system = [] {
    auto* s = new WidgetSystem();
    Engine::Instance().AddSystem(s);
    InputSystem::Install();
    return s;
  }();
  return *system;
}

void WidgetSystem::UpdateLayout() {
  // By index, not by copy: layout does not add or remove canvases, and the
  // list is read again at each step should it do so.
  const std::vector<Canvas*>& canvases = Canvas::AllCanvases();
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    Canvas* c = canvases[i];
    // A nested canvas is skipped here because the LayoutTree walk from its root canvas reaches it.
    if (!c->isRootCanvas()) continue;
    c->UpdateLayout();
    LayoutTree(c->transform());
  }
}

void WidgetSystem::Update(float) { events_.Process(); }

void WidgetSystem::LateUpdate(float) { UpdateLayout(); }

void WidgetSystem::OnReset() {
  events_.Reset();
  drawList_.Clear();
}

void WidgetSystem::BuildDrawList(UIDrawList& out) {
  out.Clear();
  UpdateLayout();
  std::vector<GraphicEntry> entries;
  EventSystem::CollectGraphics(entries);
  // Fills a graphic's mesh in local space, then moves each vertex through world space to screen
  // pixels and flattens z to 0. Alpha multiplies the vertex's own, so 0.5 on a vertex of 0.8 gives
  // 0.4.
  auto screenMesh = [](Graphic* graphic, Canvas* canvas, float alpha, VertexHelper& mesh) {
    graphic->FillMesh(mesh);
    Transform* t = graphic->transform();
    Camera* camera = canvas->eventCamera();
    for (UIVertex& v : mesh.vertices()) {
      Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, t->TransformPoint(v.position));
      v.position = {s.x, s.y, 0};
      v.color.a *= alpha;
    }
  };
  // The mask mesh is kept while consecutive drawn entries name the same mask, and their items
  // share it. Masks in the order A, A, B, A therefore build three meshes, not four.
  Graphic* lastShape = nullptr;
  std::shared_ptr<const VertexHelper> shape;
  for (const GraphicEntry& e : entries) {
    if (!e.drawn || e.alpha <= 0) continue;
    UIDrawItem item;
    screenMesh(e.graphic, e.canvas, e.alpha, item.mesh);
    if (item.mesh.currentIndexCount() == 0) continue;
    if (e.shapeMask != lastShape) {
      lastShape = e.shapeMask;
      shape = nullptr;
      if (lastShape) {
        auto mesh = std::make_shared<VertexHelper>();
        // The mask is built with alpha 1, so a faded graphic does not fade the shape that masks
        // it.
        screenMesh(lastShape, e.canvas, 1, *mesh);
        shape = std::move(mesh);
      }
    }
    item.shape = shape;
    item.clip = e.clip;
    item.instanceId = e.graphic->gameObject()->GetInstanceID();
    out.items.push_back(std::move(item));
  }
}

void WidgetSystem::Draw(SDL_Renderer* renderer) {
  if (!renderer) return;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer, &w, &h);
  // SDL reports a logical size of 0 by 0 when none has been set; the real output size is used
  // then.
  if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer, &w, &h);
  Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  BuildDrawList(drawList_);
  WidgetRenderer::Draw(renderer, drawList_);
}

void WidgetSystem::FeedEvent(const SDL_Event& event) {
  Vector2 screen = Canvas::screenSize();
  InputFeed::Feed(event, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace engine

namespace engine {

// Nothing here checks for an earlier call, so call it once per window.
bool WidgetSystem::AttachToWindow(Window& window) {
  window.AddEventHandler([](const SDL_Event& e) { WidgetSystem::FeedEvent(e); });
  // World texts over the scene, under the canvases.
  window.AddOverlayDrawer(50, [](SDL_Renderer* r) {
    static UIDrawList texts;
    TextMeshDrawing::Build(texts);
    WidgetRenderer::Draw(r, texts);
  });
  window.AddOverlayDrawer(100, [](SDL_Renderer* r) { WidgetSystem::Instance().Draw(r); });
  // The debug overlays over everything.
  window.AddOverlayDrawer(150, [](SDL_Renderer* r) {
    static UIDrawList gui;
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(r, &w, &h);
    if (w == 0 || h == 0) SDL_GetRendererOutputSize(r, &w, &h);
    DebugGui::BuildDrawList(gui, static_cast<float>(h));
    WidgetRenderer::Draw(r, gui);
  });
  return TextMetrics::LoadBundledFonts();
}

}  // namespace engine
