// One frame of a chapter-1 room in the headless game: the game starts through
// its scripts on the assembled content, the room with the most spawn points
// of the chapter is put first, the hero's auto-pilot walks into it, and the
// benchmark steps the frame with all its monsters alive: there the hero holds
// its fire and cannot fall, so the monsters live and shoot at it throughout.
// It reports the heap allocations of the stepped frames: per frame on
// average, the share of frames that allocate at all and the most in one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/HeroAttackControl.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "support/AllocationCounter.h"

namespace {

// The busiest layouts of chapter 1 have five spawn points; this one also
// has walls to path around.
constexpr const char* kBusiestRoom = "Lv_01_N11";

void BM_ChapterOneRoomFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "roomfall-bench-room-frame";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  app::AppOptions options;
  options.headless = true;
  options.autopilot = true;
  options.seed = 1;
  options.seedGiven = true;
  options.contentDir = ROOMFALL_RUNTIME_CONTENT_DIR;
  options.dataDir = data.string();
  // The benchmark's own output stays machine-readable.
  options.printSummary = false;
  app::GameApp game(options);
  if (!game.StartHeadless()) {
    state.SkipWithError("the game did not start");
    return;
  }
  PlayerPrefsEncrypt::SetString("TestTMXID", kBusiestRoom);
  // Start-up, the landing, the start room and the walk into the busy room.
  int32_t busiest = 0;
  for (int frame = 0; frame < 60 * 30 && busiest < 5; ++frame) {
    game.StepHeadless();
    busiest = std::max(busiest, GameLogic::EnemyCount());
  }
  engine::GameObject* self = GameLogic::Self();
  auto* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (hero == nullptr || hero->m_EntityData == nullptr) {
    state.SkipWithError("no hero in the room");
    return;
  }
  if (auto* attack = dynamic_cast<HeroAttackControl*>(hero->m_AttackCtrl.get())) attack->attackForbiden = true;
  hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = int64_t{1} << 40;
  state.counters["monsters"] = static_cast<double>(GameLogic::EnemyCount());
  // Five seconds of the fight first, so the pools have what a steady frame
  // asks of them.
  for (int frame = 0; frame < 300; ++frame) game.StepHeadless();
  long long allocations = 0, frames = 0, allocatingFrames = 0, most = 0;
  for (auto _ : state) {
    const long long before = benchsupport::AllocationCount();
    game.StepHeadless();
    const long long made = benchsupport::AllocationCount() - before;
    allocations += made;
    ++frames;
    allocatingFrames += made > 0 ? 1 : 0;
    most = std::max(most, made);
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / static_cast<double>(frames);
  state.counters["allocs_most"] = static_cast<double>(most);
  game.Stop();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ChapterOneRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
