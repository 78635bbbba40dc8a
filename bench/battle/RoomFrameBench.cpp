// One frame of the busiest room of a chapter in the headless game: the game
// starts the chapter through its scripts on the assembled content, the
// room's layout is put in place of every room after the landing, the hero's
// auto-pilot walks into it, and the benchmark steps the frame with all its
// monsters alive: there the hero holds its fire and cannot fall, so the
// monsters live and shoot at it throughout. It reports the heap allocations
// of the stepped frames: per frame on average, the share of frames that
// allocate at all and the most in one. (The survivor arena, the second
// chapter, is one room: bench_side_modes steps it at its live-monster cap.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "battle/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "support/HeadlessGame.h"

namespace {

struct BusiestRoom {
  int32_t chapter;     // --chapter of the run
  const char* layout;  // the room's layout
  int32_t monsters;    // monsters that meet the hero as it walks in
};

// Measured over every layout of each chapter's room pools (monsters alive in
// a steady frame, time per frame). Chapter 1: the busiest layouts have five
// spawn points; this one also has walls to path around.
constexpr BusiestRoom kChapterOne{1, "Lv_01_N11", 5};
// The shrine: its last plain layout meets five monsters, the most of its
// rooms (the event rooms hold none, the boss room one).
constexpr BusiestRoom kChapterThree{3, "C01R06N", 5};
// The wave halls: twelve monsters once the three waves are in, the most time
// per frame of the four halls.
constexpr BusiestRoom kChapterFour{4, "C01R32N", 1};
// The sunken vaults: the last of the twelve plain layouts, seven monsters,
// the most of the pool and the most time per frame (the boss room holds one).
constexpr BusiestRoom kChapterFive{5, "Lv_05_N12", 7};

void StepBusiestRoom(benchmark::State& state, const BusiestRoom& room) {
  benchsupport::HeadlessGame game("roomfall-bench-room-frame", "", room.chapter);
  if (!game.Start(state)) return;
  PlayerPrefsEncrypt::SetString("TestTMXID", room.layout);
  // Start-up, the landing, the start room and the walk into the busy room.
  int32_t busiest = 0;
  for (int frame = 0; frame < 60 * 30 && busiest < room.monsters; ++frame) {
    game.Step();
    busiest = std::max(busiest, GameLogic::EnemyCount());
  }
  EntityBase* hero = benchsupport::Hero();
  if (hero == nullptr || busiest < room.monsters) {
    state.SkipWithError("the hero did not meet the room's monsters");
    return;
  }
  benchsupport::HoldFireAndStand(*hero);
  // Forty seconds of the fight first, so the waves are in and the pools have
  // what a steady frame asks of them: the bullets in flight at once, their
  // models and their sounds reach their most only after the monsters'
  // volleys have lined up a few times.
  game.Steps(60 * 40);
  state.counters["monsters"] = static_cast<double>(GameLogic::EnemyCount());
  game.StepCountingAllocations(state, true);
}

void BM_ChapterOneRoomFrame(benchmark::State& state) { StepBusiestRoom(state, kChapterOne); }
BENCHMARK(BM_ChapterOneRoomFrame)->Unit(benchmark::kMicrosecond);
void BM_ChapterThreeRoomFrame(benchmark::State& state) { StepBusiestRoom(state, kChapterThree); }
BENCHMARK(BM_ChapterThreeRoomFrame)->Unit(benchmark::kMicrosecond);
void BM_ChapterFourRoomFrame(benchmark::State& state) { StepBusiestRoom(state, kChapterFour); }
BENCHMARK(BM_ChapterFourRoomFrame)->Unit(benchmark::kMicrosecond);
void BM_ChapterFiveRoomFrame(benchmark::State& state) { StepBusiestRoom(state, kChapterFive); }
BENCHMARK(BM_ChapterFiveRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
