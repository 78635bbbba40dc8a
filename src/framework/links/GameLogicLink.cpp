/*
 * Supplies the working defaults behind GameLogicLink. One shared state record holds the pause
 * counter, time scale, run flag, effect quality, screen size and random generator, and the simple
 * hooks read and write it. Pause and time scale meet in the engine clock: a pausing call gives it
 * 0, and the stored scale returns when the counter drops below 1. Resolution, focus event, log
 * view and debug quality go to the startup functions instead. Reset restores the state first and
 * then builds the hooks afresh.
 */
#include "framework/links/GameLogicLink.h"

#include <random>

#include "framework/driver/EngineClock.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace Zek::link {

// The start-up services' defaults (GameLogicStartup.cpp).
namespace startup {
// Declared by hand, without a shared header, so a signature changed in one place and not the other
// may show up only when linking.
void ResetMaxResolution();
// Sets the remembered width to 0. Without it, a screen capped at 1920 before a reset would be
// skipped as unchanged by the next ResetMaxResolution.
void ForgetAppliedResolution();
void SetResolution(int width, int height);
void RegApplicationEvent(const engine::Callback<void(bool)>& handler);
void setDebugLogView(bool show);
void SetDebugQualityLevel(int level);
}  // namespace startup

namespace {

// A fixed seed makes a fresh start and a reset give the same sequence of draws.
constexpr uint64_t kFirstSeed = 20240601u;

// The state behind the defaults.
struct DefaultState {
  // A counter and not a flag, so overlapping pauses nest.
  int32_t pause = 0;
  // The scale wanted by the battle, kept through a pause while the engine clock is given 0.
  float timeScale = 1;
  bool inGame = false;
  int32_t effectQuality = 2;
  int32_t width = 0;
  int32_t height = 0;
  std::mt19937_64 generator{kFirstSeed};
};

// Built on the first call, so it can be used during static initialization whatever the order of
// the source files.
DefaultState& TheDefaultState() {
  static DefaultState state;
  return state;
}

int32_t DefaultRandom(int32_t min, int32_t max) {
  // Returns without using up a draw, and keeps the range below from being 0, which % could not
  // take.
  if (max <= min) return min;
  // Unbiased: rejection on the 64-bit draw, so sequences do not depend on
  // the standard library's distribution code.
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // The largest multiple of range that fits, so each remainder is equally likely among the
  // accepted draws. For range 10, UINT64_MAX % 10 is 5, so the top six values, from limit up, are
  // drawn again.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t r;
  do r = TheDefaultState().generator();
  while (r >= limit);
  // Added in 64 bits, since the range may exceed int32_t. With min -5, max 5 and r % 10 equal to 3
  // the result is -2.
  return static_cast<int32_t>(min + static_cast<int64_t>(r % range));
}

GameLogicLink::Hooks MakeGameLogicLinkDefaults() {
  GameLogicLink::Hooks h;
  h.Paused = engine::StandIn("framework/links/GameLogicLink.h:Paused", [] { return TheDefaultState().pause > 0; });
  // With a scale of 0.5, two true calls take the counter to 2 and the clock to 0; the first false
  // leaves it at 1 and the clock at 0, the second brings back 0.5.
  h.SetPause = engine::StandIn("framework/links/GameLogicLink.h:SetPause", [](bool pause) {
    TheDefaultState().pause += pause ? 1 : -1;
    Zek::EngineClock::SetTimeScale(TheDefaultState().pause < 1 ? TheDefaultState().timeScale : 0.0f);
  });
  h.ResetPause = engine::StandIn("framework/links/GameLogicLink.h:ResetPause", [] { TheDefaultState().pause = 0; });
  h.TimeScale =
      engine::StandIn("framework/links/GameLogicLink.h:TimeScale", [] { return TheDefaultState().timeScale; });
  // During a pause the new scale is only stored, so changing it does not set the game moving;
  // SetPause applies it when the counter falls below 1.
  h.SetTimeScale = engine::StandIn("framework/links/GameLogicLink.h:SetTimeScale", [](float scale) {
    TheDefaultState().timeScale = scale;
    if (TheDefaultState().pause < 1) Zek::EngineClock::SetTimeScale(scale);
  });
  h.Random = engine::StandIn("framework/links/GameLogicLink.h:Random", DefaultRandom);
  h.SetRandomSeed = engine::StandIn("framework/links/GameLogicLink.h:SetRandomSeed",
                                    [](uint64_t seed) { TheDefaultState().generator.seed(seed); });
  h.InGame = engine::StandIn("framework/links/GameLogicLink.h:InGame", [] { return TheDefaultState().inGame; });
  h.SetInGame = engine::StandIn("framework/links/GameLogicLink.h:SetInGame",
                                [](bool inGame) { TheDefaultState().inGame = inGame; });
  h.EffectQualityLevel = engine::StandIn("framework/links/GameLogicLink.h:EffectQualityLevel",
                                         [] { return TheDefaultState().effectQuality; });
  h.SetEffectQualityLevel = engine::StandIn("framework/links/GameLogicLink.h:SetEffectQualityLevel",
                                            [](int32_t level) { TheDefaultState().effectQuality = level; });
  h.Width = engine::StandIn("framework/links/GameLogicLink.h:Width", [] { return TheDefaultState().width; });
  h.Height = engine::StandIn("framework/links/GameLogicLink.h:Height", [] { return TheDefaultState().height; });
  h.SetScreenSize = engine::StandIn("framework/links/GameLogicLink.h:SetScreenSize", [](int32_t width, int32_t height) {
    TheDefaultState().width = width;
    TheDefaultState().height = height;
  });
  // A 2560 by 1440 screen gives 1440 * 1920 / 2560, so 1920 by 1080 is applied.
  h.ResetMaxResolution =
      engine::StandIn("framework/links/GameLogicLink.h:ResetMaxResolution", startup::ResetMaxResolution);
  h.SetResolution = engine::StandIn("framework/links/GameLogicLink.h:SetResolution", startup::SetResolution);
  // The framework's own answers (the launcher's focus event and log view,
  // the device performance settings), not stand-ins: the battle calls them
  // through the link as the scripts do.
  h.RegApplicationEvent = startup::RegApplicationEvent;
  h.setDebugLogView = startup::setDebugLogView;
  h.SetDebugQualityLevel = startup::SetDebugQualityLevel;
  h.PlayBattle_Main = engine::StandIn("framework/links/GameLogicLink.h:PlayBattle_Main", [] {
    engine::Log::Warning("GameLogic.PlayBattle_Main: no battle in this build");
  });
  return h;
}

const engine::ResetRegistry::Entry kGameLogicLinkReset("GameLogicLink", &GameLogicLink::Reset);

}  // namespace

// Returns the one shared object by mutable reference: assigning to a member installs a hook for
// all callers.
GameLogicLink::Hooks& GameLogicLink::Get() {
  static Hooks hooks = MakeGameLogicLinkDefaults();
  return hooks;
}

// Hooks installed earlier are lost and must be installed again. Do not call this from inside a
// hook, because the assignment replaces the std::function that is still running.
void GameLogicLink::Reset() {
  TheDefaultState() = DefaultState{};
  startup::ForgetAppliedResolution();
  Get() = MakeGameLogicLinkDefaults();
}

}  // namespace Zek::link
