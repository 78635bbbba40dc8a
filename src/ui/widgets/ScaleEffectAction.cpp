/*
 * Grows the object's uniform scale linearly over time. OnEnable restarts the clock and chooses the
 * final size, so each showing follows the current battle mode, and Update does the interpolation.
 */
#include "ui/widgets/ScaleEffectAction.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

void ScaleEffectAction::Apply() { transform()->SetLocalScale({currentSize, currentSize, currentSize}); }

void ScaleEffectAction::OnEnable() {
  startTime = engine::Time::time();
  currentSize = initialSize;
  // Applied at once, so the scale from an earlier showing does not remain until Update.
  Apply();
  finalSize = GameLogic::BattleData().isEnterSurvivor() ? finalSizeSurvivor : finalSizeNormal;
}

void ScaleEffectAction::Update() {
  const float elapsed = engine::Time::time() - startTime;
  // Also keeps a growthTime of 0 from reaching the division below.
  if (elapsed >= growthTime) return;
  // From 0.5 to 0.6 over 0.5 seconds, the scale at 0.25 seconds is 0.55.
  currentSize = initialSize + (finalSize - initialSize) * (elapsed / growthTime);
  Apply();
}

namespace {
const bool kScaleEffectActionRegistered = [] {
  engine::ComponentTypes::Register<ScaleEffectAction>("ScaleEffectAction")
      .Field("initialSize", &ScaleEffectAction::initialSize)
      .Field("finalSizeNormal", &ScaleEffectAction::finalSizeNormal)
      .Field("finalSizeSurvivor", &ScaleEffectAction::finalSizeSurvivor)
      .Field("growthTime", &ScaleEffectAction::growthTime);
  return true;
}();
}  // namespace
