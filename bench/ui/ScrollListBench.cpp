// The recycling grid's frame cost: a list of 10,000 items on 40 children
// scrolled for 600 frames, with the allocations per frame once warm, which
// recycling must keep at the engine's own (the same scene standing still).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "support/AllocationCounter.h"
#include "ui/widgets/InfinityScrollContent.h"
#include "ui/widgets/InfinityScrollGroup.h"

namespace {

// Three benchmarks share one scene and differ in what they drive: the scroll view plus an engine
// step, the grid alone, or the engine step alone. Each builds a ListScene, warms it up for 120
// frames, and only then reads the allocation counter, so that construction and first fills stay
// out of the result. An iteration is 600 frames, so the reported time is for 600 frames while
// allocs_per_frame is already divided.
constexpr int32_t kItems = 10000;
constexpr int kFrames = 600;

struct ListScene {
  ListScene() {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    const std::string json = R"({"name": "Cell", "components": [{"type": "RectTransform"}]})";
    std::string error;
    cell = engine::AssetRef<engine::ObjectTemplate>(
        engine::ObjectTemplate::Read("Cell", "bench", std::vector<std::uint8_t>(json.begin(), json.end()), &error));
    engine::GameObject* root = engine::GameObject::Create("Scroll").Get();
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 1000});
    view = root->AddComponent<engine::ScrollRect>();
    view->SetHorizontal(false);
    // With no edge limit and no inertia, the list's position should follow from Frame's offset
    // alone, which keeps the runs repeatable.
    view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    view->SetInertia(false);
    engine::GameObject* content = engine::GameObject::Create("Content", root->transform()).Get();
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the top left, so the content's anchored y is the distance
    // scrolled down from the top.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    view->SetContent(rect);
    grid = content->AddComponent<Zek::UI::InfinityScrollGroup>();
    grid->BindScrollRect(view);
    grid->cellSize = {400, 50};
    content->AddComponent<Zek::UI::InfinityScrollContent>();
    // The callback keeps this scene's address, so a ListScene must not be copied or moved while
    // its grid lives.
    grid->RegUpdateCallback(Zek::UI::InfinityScrollGroup::ChildCallback(
        this, "fill", [this](int32_t index, engine::GameObject*) { filled += index; }));
    grid->Init(40, kItems, cell);
  }
  // The reset ends the scene's objects, so view and grid must not be used afterwards; cell is
  // released after it, as members are destroyed once this body has run.
  ~ListScene() { engine::Engine::Instance().Reset(); }
  // One frame: the list moves 37 units on, back to the top at the end.
  void Frame() {
    // The content is 50 * 10000 = 500000 units high and the view 1000, so the offset may reach
    // 499000. Steps of 37 get to 498982 after 13486 frames, and the next one wraps to 0.
    at = at + 37 > 50.0f * kItems - 1000 ? 0 : at + 37;
    // The normalized position runs from 1 at the top to 0 at the bottom: an offset of 249500 gives
    // 0.5.
    view->SetVerticalNormalizedPosition(1 - at / (50.0f * kItems - 1000));
    engine::Engine::Instance().Step(1.0f / 60);
  }
  engine::AssetRef<engine::ObjectTemplate> cell;
  engine::ScrollRect* view = nullptr;
  Zek::UI::InfinityScrollGroup* grid = nullptr;
  float at = 0;
  // Sum of the indices filled in; the scrolling benchmarks pass it to DoNotOptimize so that the
  // callback's work has a visible result.
  long long filled = 0;
};

void BM_InfinityScroll600Frames(benchmark::State& state) {
  ListScene scene;
  // 120 frames cover 4440 units, or 88 whole rows, more than twice the 40 children, so recycling
  // is well under way before counting starts.
  for (int i = 0; i < 120; ++i) scene.Frame();
  const long long before = benchsupport::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) scene.Frame();
    frames += kFrames;
  }
  const long long allocations = benchsupport::AllocationCount() - before;
  benchmark::DoNotOptimize(scene.filled);
  state.counters["children"] = static_cast<double>(scene.grid->displayItemCount());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1);
}
BENCHMARK(BM_InfinityScroll600Frames)->Unit(benchmark::kMillisecond);

// The grid's own pass alone: the content moved and the grid told, without
// the scroll view's position queries (which size their rectangles anew).
void BM_InfinityGridPass600Frames(benchmark::State& state) {
  ListScene scene;
  engine::RectTransform* content = scene.view->content();
  float at = 0;
  // Uses its own offset and leaves scene.at alone. No engine step runs here, so the grid has to be
  // told of the move by calling Scroll directly.
  auto frame = [&] {
    at = at + 37 > 50.0f * kItems - 1000 ? 0 : at + 37;
    content->SetAnchoredPosition({0, at});
    scene.grid->Scroll({});
  };
  for (int i = 0; i < 120; ++i) frame();
  const long long before = benchsupport::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) frame();
    frames += kFrames;
  }
  const long long allocations = benchsupport::AllocationCount() - before;
  benchmark::DoNotOptimize(scene.filled);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1);
}
BENCHMARK(BM_InfinityGridPass600Frames)->Unit(benchmark::kMillisecond);

// The same scene standing still: what the engine's frame itself costs.
void BM_InfinityStill600Frames(benchmark::State& state) {
  ListScene scene;
  // Same time step as Frame but no scrolling, so subtracting this benchmark's allocs_per_frame
  // from the scrolling one's leaves what scrolling adds.
  for (int i = 0; i < 120; ++i) engine::Engine::Instance().Step(1.0f / 60);
  const long long before = benchsupport::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) engine::Engine::Instance().Step(1.0f / 60);
    frames += kFrames;
  }
  const long long allocations = benchsupport::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1);
}
BENCHMARK(BM_InfinityStill600Frames)->Unit(benchmark::kMillisecond);

}  // namespace
