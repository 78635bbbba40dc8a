#include "HeadlessGame.h"

#include <stdlib.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "app/AppOptions.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/HeroAttackControl.h"

namespace benchsupport {

namespace {

// A new folder below the temporary directory, named after `name`: made by
// mkdtemp, so that no other benchmark process (nor a second game in this
// one) shares it or removes it from under the game.
std::filesystem::path FreshDataFolder(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

HeadlessGame::HeadlessGame(const std::string& name, const std::string& mode, int32_t chapter)
    : data_(FreshDataFolder(name)) {
  app::AppOptions options;
  options.headless = true;
  options.autopilot = true;
  options.seed = 1;
  options.seedGiven = true;
  options.mode = mode;
  options.chapter = chapter;
  options.contentDir = ROOMFALL_RUNTIME_CONTENT_DIR;
  options.dataDir = data_.string();
  // The benchmark's own output stays machine-readable.
  options.printSummary = false;
  game_ = std::make_unique<app::GameApp>(options);
}

HeadlessGame::~HeadlessGame() {
  if (started_) game_->Stop();
  game_.reset();
  std::error_code ignored;
  if (!data_.empty()) std::filesystem::remove_all(data_, ignored);
}

bool HeadlessGame::Start(benchmark::State& state) {
  if (data_.empty()) {
    state.SkipWithError("no data folder could be made");
    return false;
  }
  started_ = game_->StartHeadless();
  if (!started_) state.SkipWithError("the game did not start");
  return started_;
}

void HeadlessGame::StepCountingAllocations(benchmark::State& state, bool detail) {
  long long allocations = 0, frames = 0, allocatingFrames = 0, most = 0;
  const long long allBefore = AllocationCount();
  for (auto _ : state) {
    const long long before = AllocationCountOnThisThread();
    TraceAllocations(true);
    Step();
    TraceAllocations(false);
    const long long made = AllocationCountOnThisThread() - before;
    allocations += made;
    ++frames;
    allocatingFrames += made > 0 ? 1 : 0;
    most = std::max(most, made);
  }
  if (frames == 0) return;
  // The count of all threads also holds the frames' own (and the loop's,
  // which makes none).
  const long long others = std::max(0LL, AllocationCount() - allBefore - allocations);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["other_threads_allocs_per_frame"] = static_cast<double>(others) / static_cast<double>(frames);
  if (!detail) return;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / static_cast<double>(frames);
  state.counters["allocs_most"] = static_cast<double>(most);
}

EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  auto* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  return hero != nullptr && hero->m_EntityData != nullptr ? hero : nullptr;
}

void HoldFireAndStand(EntityBase& hero) {
  if (auto* attack = dynamic_cast<HeroAttackControl*>(hero.m_AttackCtrl.get())) attack->attackForbiden = true;
  hero.m_EntityData->MaxHP = hero.m_EntityData->CurrentHP = int64_t{1} << 40;
}

}  // namespace benchsupport
