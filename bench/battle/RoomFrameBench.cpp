// One frame of a chapter-1 room in the headless game: the game starts through
// its scripts on the assembled content, the room with the most spawn points
// of the chapter is put first, the hero's auto-pilot walks into it, and the
// benchmark steps the frame with all its monsters alive: there the hero holds
// its fire and cannot fall, so the monsters live and shoot at it throughout.
// It reports the heap allocations of the stepped frames: per frame on
// average, the share of frames that allocate at all and the most in one.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "support/HeadlessGame.h"

namespace {

// The busiest layouts of chapter 1 have five spawn points; this one also
// has walls to path around.
constexpr const char* kBusiestRoom = "Lv_01_N11";

void BM_ChapterOneRoomFrame(benchmark::State& state) {
  benchsupport::HeadlessGame game("roomfall-bench-room-frame");
  if (!game.Start(state)) return;
  PlayerPrefsEncrypt::SetString("TestTMXID", kBusiestRoom);
  // Start-up, the landing, the start room and the walk into the busy room.
  int32_t busiest = 0;
  for (int frame = 0; frame < 60 * 30 && busiest < 5; ++frame) {
    game.Step();
    busiest = std::max(busiest, GameLogic::EnemyCount());
  }
  EntityBase* hero = benchsupport::Hero();
  if (hero == nullptr) {
    state.SkipWithError("no hero in the room");
    return;
  }
  benchsupport::HoldFireAndStand(*hero);
  state.counters["monsters"] = static_cast<double>(GameLogic::EnemyCount());
  // Thirty seconds of the fight first, so the pools have what a steady
  // frame asks of them: the bullets in flight at once, their models and
  // their sounds reach their most only after the monsters' volleys have
  // lined up a few times.
  game.Steps(60 * 30);
  game.StepCountingAllocations(state, true);
}
BENCHMARK(BM_ChapterOneRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
