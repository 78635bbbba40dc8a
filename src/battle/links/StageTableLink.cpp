#include "battle/links/StageTableLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
StageTableLink::Hooks Defaults() {
  using S = StageTableLink;
  S::Hooks h;
  h.maxChapter = [] { return 1; };
  h.GetBeanByChapter = [](int32_t) { return std::optional<S::ChapterRow>(); };
  h.GetCurrentStageLevel = [] { return std::optional<S::ChapterRow>(); };
  h.is_survivor_room = [] { return false; };
  h.GetHereMode = [](int32_t) { return std::string(); };
  h.GetCurrentMaxLevel = [](int32_t) { return 0; };
  h.GetEasyModeByChapter = [](int32_t) { return false; };
  h.GetStageLevelMapAttributes = [](int32_t, int32_t) { return std::vector<std::string>(); };
  h.GetStageLevelStandardDefence = [](int32_t, int32_t) { return int64_t{0}; };
  h.GetStageLevel_Attributes = [](int32_t, int32_t) { return std::vector<std::string>(); };
  h.GetStageLevel_RoomIds = [](int32_t, int32_t, int32_t, bool, bool, int32_t) { return std::vector<std::string>(); };
  h.GetSurvivorTotalWave = [](int32_t) { return 0; };
  h.GetActivity = [](int32_t) { return std::optional<S::ActivityRow>(); };
  h.GetActivityLevel = [](const std::string&) { return std::optional<S::ActivityLevelRow>(); };
  h.GetActivityMaxLayer = [] { return 0; };
  h.GetSecretWorldOutputRate = [](int32_t) { return std::optional<float>(); };
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.StageTableLink", &StageTableLink::Reset);
}  // namespace

StageTableLink::Hooks& StageTableLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void StageTableLink::Reset() { Get() = Defaults(); }
