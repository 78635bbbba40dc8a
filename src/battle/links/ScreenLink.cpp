#include "battle/links/ScreenLink.h"

#include "battle/GuideManager.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
ScreenLink::Hooks Defaults() {
  ScreenLink::Hooks h;
  // ---- The guides ----
  // The tutorials' own answers: the battle tutorial's need and the
  // equipment guide's progress (0 while it was never made).
  h.BattleNeedGuide = [] { return GuideManager::Instance().GetNeedGuide(); };
  h.EquipGuideProcess = [] {
    const GuideManager& guide = GuideManager::Instance();
    return guide.mEquip ? guide.mEquip->process : 0;
  };
  // ---- The cut-scene and the power display ----
  h.PlayCutScene = engine::StandIn("battle/links/ScreenLink.h:PlayCutScene",
                                   [](engine::GameObject*, std::function<void()>, int, int) {});
  h.InitPowerUpdate =
      engine::StandIn("battle/links/ScreenLink.h:InitPowerUpdate", [](engine::GameObject*, int64_t, int64_t) {});
  return h;
}
const engine::ResetRegistry::Entry kScreenLinkReset("battle.ScreenLink", &ScreenLink::Reset);
}  // namespace

ScreenLink::Hooks& ScreenLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void ScreenLink::Reset() { Get() = Defaults(); }
