// The base's face of the battle flow's service point: static calls under the
// battle's own name that forward to GameLogicLink, so base code reads as the
// game's (link::GameLogic::Random) without including the battle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/links/GameLogicLink.h"
#include "platform/core/Callback.h"

namespace Zek::link {

// Forwards static calls to the hooks in GameLogicLink and keeps no state of its own. Get() is
// looked up on each call, so a hook replaced later is used from the next call on. A hook set to an
// empty std::function would throw std::bad_function_call here.
class GameLogic {
 public:
  static bool Paused() { return GameLogicLink::Get().Paused(); }
  // Pair each true with one false: with the default hooks, two true calls and one false leave the
  // counter at 1, still paused.
  static void SetPause(bool pause) { GameLogicLink::Get().SetPause(pause); }
  static void ResetPause() { GameLogicLink::Get().ResetPause(); }
  static float TimeScale() { return GameLogicLink::Get().TimeScale(); }
  static void SetTimeScale(float scale) { GameLogicLink::Get().SetTimeScale(scale); }

  // The upper bound is excluded: with the default hook Random(0, 3) gives 0, 1 or 2, and Random(4,
  // 4) gives 4.
  static int32_t Random(int32_t min, int32_t max) { return GameLogicLink::Get().Random(min, max); }
  static void SetRandomSeed(uint64_t seed) { GameLogicLink::Get().SetRandomSeed(seed); }

  static bool InGame() { return GameLogicLink::Get().InGame(); }
  static void SetInGame(bool inGame) { GameLogicLink::Get().SetInGame(inGame); }

  static int32_t EffectQualityLevel() { return GameLogicLink::Get().EffectQualityLevel(); }
  static void SetEffectQualityLevel(int32_t level) { GameLogicLink::Get().SetEffectQualityLevel(level); }

  static int32_t Width() { return GameLogicLink::Get().Width(); }
  static int32_t Height() { return GameLogicLink::Get().Height(); }
  static void SetScreenSize(int32_t width, int32_t height) { GameLogicLink::Get().SetScreenSize(width, height); }

  static void ResetMaxResolution() { GameLogicLink::Get().ResetMaxResolution(); }
  static void SetResolution(int width, int height) { GameLogicLink::Get().SetResolution(width, height); }
  static void RegApplicationEvent(const engine::Callback<void(bool)>& handler) {
    GameLogicLink::Get().RegApplicationEvent(handler);
  }
  static void setDebugLogView(bool show) { GameLogicLink::Get().setDebugLogView(show); }
  // The default passes level - 1 on, so 3 becomes performance level 2, while 0 or 4 returns before
  // any setting changes.
  static void SetDebugQualityLevel(int level) { GameLogicLink::Get().SetDebugQualityLevel(level); }
  static void PlayBattle_Main() { GameLogicLink::Get().PlayBattle_Main(); }
};

}  // namespace Zek::link
