// The running release's mode manager, looked up for the entities.
#include "entities/EntityRunMode.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"

ReleaseModeManager* EntityRunMode::Get() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->ModeIfAny() : nullptr;
}
