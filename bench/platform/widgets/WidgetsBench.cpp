// Costs of the widget frame: the pointer ray cast over a screen of widgets,
// building the draw list, the layout pass, and text measuring.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetSystem.h"

namespace {

using namespace engine;

// A canvas with a grid of `cells` cells, each an image with a label.
void BuildScreen(int cells) {
  Log::SetConsole(false);
  // The benchmarks here leave their screen standing, so each build first drops the previous one;
  // otherwise the 200-cell run would also carry the 50 cells before it.
  Engine::Instance().Reset();
  WidgetSystem::Install();
  Canvas::SetScreenSize({1080, 1920});
  Ref<GameObject> root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  Ref<GameObject> gridObject = GameObject::Create("Grid", root->transform());
  auto* grid = gridObject->AddComponent<RectTransform>();
  // Anchors at opposite corners with a zero size delta stretch the grid over its whole parent.
  grid->SetAnchors({0, 0}, {1, 1});
  grid->SetSizeDelta({0, 0});
  auto* layout = gridObject->AddComponent<GridLayoutGroup>();
  // Ten cells to a row take 10 x 100 + 9 x 4 = 1036 of the 1080 width, and the 20 rows of 200
  // cells take 20 x 80 + 19 x 4 = 1676 of the 1920 height.
  layout->cellSize = {100, 80};
  layout->spacing = {4, 4};
  for (int i = 0; i < cells; ++i) {
    Ref<GameObject> cell = GameObject::Create("Cell", grid->transform());
    cell->AddComponent<RectTransform>();
    cell->AddComponent<Image>();
    Ref<GameObject> label = GameObject::Create("Label", cell->transform());
    auto* rt = label->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    label->AddComponent<Text>()->SetText("Item " + std::to_string(i));
  }
  // One frame runs before timing, so that first-frame work on the new objects stays out of the
  // measurements.
  Engine::Instance().Step();
}

void BM_RaycastAll(benchmark::State& state) {
  BuildScreen(static_cast<int>(state.range(0)));
  PointerEventData data;
  // The centre of the 1080 x 1920 screen, the same point for both cell counts.
  data.position = {540, 960};
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    EventSystem::current()->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_RaycastAll)->Arg(50)->Arg(200);

void BM_BuildDrawList(benchmark::State& state) {
  BuildScreen(static_cast<int>(state.range(0)));
  UIDrawList list;
  for (auto _ : state) {
    // The screen does not change between iterations, so this is the cost of rebuilding an
    // identical list.
    WidgetSystem::Instance().BuildDrawList(list);
    benchmark::DoNotOptimize(list.items.data());
  }
}
BENCHMARK(BM_BuildDrawList)->Arg(50)->Arg(200);

void BM_LayoutPass(benchmark::State& state) {
  BuildScreen(static_cast<int>(state.range(0)));
  // Nothing is altered between passes, so this times the pass over a settled screen, not one after
  // a change.
  for (auto _ : state) WidgetSystem::Instance().UpdateLayout();
}
BENCHMARK(BM_LayoutPass)->Arg(50)->Arg(200);

void BM_TextPreferredSize(benchmark::State& state) {
  // Argument 0 measures without a loaded font and 1 with it; loading happens before the timed
  // loop.
  bool font = state.range(0) != 0;
  if (font) TextMetrics::LoadFont(ROOMFALL_FONT_FILE);
  const std::string text = "Defeat 30 enemies in the <color=#FF0000>third</color> room without taking damage";
  for (auto _ : state) benchmark::DoNotOptimize(TextMetrics::PreferredSize(text, 24, 300));
  // The font is state shared through TextMetrics, so it is dropped here to keep it from reaching a
  // later run that measures without one.
  TextMetrics::UnloadFont();
}
BENCHMARK(BM_TextPreferredSize)->Arg(0)->Arg(1);

}  // namespace
