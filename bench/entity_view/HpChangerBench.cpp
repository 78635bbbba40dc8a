// Floating numbers once the pool is warm: one frame with 150 numbers alive
// (their drift and countdown, and the numbers shown anew as others return),
// with the allocations per frame, which a warm pool must keep at zero.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "entities/EntityBase.h"
#include "entity_view/HpChangerFlow.h"
#include "entity_view/HpChangerManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kAlive = 150;

struct Scene {
  Scene() {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    Zek::Util::Updater::GetUpdater();
    Zek::link::GameLogic::SetRandomSeed(5);
    engine::Resources::SetContentRoot(ROOMFALL_CONTENT_DIR);
    engine::GameObject* root = engine::GameObject::Create("UIRoot2").Get();
    engine::GameObject::Create("HpChangeParent", root->transform());
    HpChangerFlow::Pool() = [this] { return &pool; };
    engine::GameObject* o = engine::GameObject::Create("dummy").Get();
    target = o->AddComponent<EntityBase>();
    pool.Prewarm(HpChangerManager::kBattleKey, 200);
    used = &pool.mUseList.find(HpChangerManager::kBattleKey)->second;
  }
  ~Scene() {
    HpChangerFlow::ResetPool();
    engine::Engine::Instance().Reset();
  }
  // Keeps 150 numbers shown, with changing values so their texts are
  // rewritten.
  void TopUp() {
    while (static_cast<int>(used->size()) < kAlive) {
      HpChangerFlow::CreateHpChanger(target, (value & 1) != 0 ? "eNone" : "eFire", -(value % 99991), "Normal");
      ++value;
    }
  }
  HpChangerManager pool;
  std::vector<engine::Ref<engine::GameObject>>* used = nullptr;
  EntityBase* target = nullptr;
  long long value = 1;
};

void BM_FloatingNumbersFrame(benchmark::State& state) {
  Scene scene;
  // Warm: several lifetimes of numbers shown and returned.
  for (int i = 0; i < 200; ++i) {
    scene.TopUp();
    engine::Engine::Instance().Step();
  }
  const long long before = benchsupport::AllocationCount();
  for (auto _ : state) {
    scene.TopUp();
    engine::Engine::Instance().Step();
  }
  const long long allocations = benchsupport::AllocationCount() - before;
  state.counters["alive"] = static_cast<double>(scene.used->size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}
BENCHMARK(BM_FloatingNumbersFrame);

}  // namespace
