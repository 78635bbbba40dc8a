/*
 * Holds one process-wide set of stage-table hooks and fills it with neutral answers. Defaults()
 * builds a complete Hooks value, Get() creates the shared set from it on first use, and Reset()
 * writes a new set of defaults over the same object. Battle code calls through Get(), so whatever
 * was assigned to a hook last is what answers. Hooks assigned before a reset are lost and must be
 * assigned again after it.
 */
#include "battle/links/StageTableLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
// Passes each hook through engine::StandIn with a "header:hook" name and a lambda that ignores its
// arguments.
StageTableLink::Hooks Defaults() {
  using S = StageTableLink;
  S::Hooks h;
  // The one numeric default that is 1 rather than 0, so the chapter table counts as having one
  // chapter.
  h.maxChapter = engine::StandIn("battle/links/StageTableLink.h:maxChapter", [] { return 1; });
  h.GetBeanByChapter = engine::StandIn("battle/links/StageTableLink.h:GetBeanByChapter",
                                       [](int32_t) { return std::optional<S::ChapterRow>(); });
  h.GetCurrentStageLevel = engine::StandIn("battle/links/StageTableLink.h:GetCurrentStageLevel",
                                           [] { return std::optional<S::ChapterRow>(); });
  h.is_survivor_room = engine::StandIn("battle/links/StageTableLink.h:is_survivor_room", [] { return false; });
  h.GetHereMode = engine::StandIn("battle/links/StageTableLink.h:GetHereMode", [](int32_t) { return std::string(); });
  h.GetCurrentMaxLevel = engine::StandIn("battle/links/StageTableLink.h:GetCurrentMaxLevel", [](int32_t) { return 0; });
  h.GetEasyModeByChapter =
      engine::StandIn("battle/links/StageTableLink.h:GetEasyModeByChapter", [](int32_t) { return false; });
  h.GetStageLevelMapAttributes = engine::StandIn("battle/links/StageTableLink.h:GetStageLevelMapAttributes",
                                                 [](int32_t, int32_t) { return std::vector<std::string>(); });
  h.GetStageLevelStandardDefence = engine::StandIn("battle/links/StageTableLink.h:GetStageLevelStandardDefence",
                                                   [](int32_t, int32_t) { return int64_t{0}; });
  h.GetStageLevel_Attributes = engine::StandIn("battle/links/StageTableLink.h:GetStageLevel_Attributes",
                                               [](int32_t, int32_t) { return std::vector<std::string>(); });
  h.GetStageLevel_RoomIds =
      engine::StandIn("battle/links/StageTableLink.h:GetStageLevel_RoomIds",
                      [](int32_t, int32_t, int32_t, bool, bool, int32_t) { return std::vector<std::string>(); });
  h.GetSurvivorTotalWave =
      engine::StandIn("battle/links/StageTableLink.h:GetSurvivorTotalWave", [](int32_t) { return 0; });
  h.GetActivity = engine::StandIn("battle/links/StageTableLink.h:GetActivity",
                                  [](int32_t) { return std::optional<S::ActivityRow>(); });
  h.GetActivityLevel = engine::StandIn("battle/links/StageTableLink.h:GetActivityLevel",
                                       [](const std::string&) { return std::optional<S::ActivityLevelRow>(); });
  h.GetActivityMaxLayer = engine::StandIn("battle/links/StageTableLink.h:GetActivityMaxLayer", [] { return 0; });
  // An empty optional lets the caller tell a missing row from a rate of 0.
  h.GetSecretWorldOutputRate = engine::StandIn("battle/links/StageTableLink.h:GetSecretWorldOutputRate",
                                               [](int32_t) { return std::optional<float>(); });
  return h;
}
// Registers Reset under this name during static initialisation.
const engine::ResetRegistry::Entry kReset("battle.StageTableLink", &StageTableLink::Reset);
}  // namespace

// The function-local static is built at the first call, so callers do not depend on the
// initialisation order of source files.
StageTableLink::Hooks& StageTableLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the existing object, so references obtained from Get() stay valid but see the
// default hooks.
void StageTableLink::Reset() { Get() = Defaults(); }
