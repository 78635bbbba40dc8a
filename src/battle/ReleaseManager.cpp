#include "battle/ReleaseManager.h"

#include "battle/GameLogic.h"
#include "battle/MapEffectManager.h"

ReleaseManager::ReleaseManager() { GameLogic::SetRelease(this); }

ReleaseManager::~ReleaseManager() {
  if (GameLogic::Release() == this) GameLogic::SetRelease(nullptr);
}

MapEffectManager& ReleaseManager::MapEffect() {
  if (!mapEffect_) mapEffect_ = std::make_unique<MapEffectManager>();
  return *mapEffect_;
}

void ReleaseManager::OnDestroy() {
  if (GameLogic::Release() == this) GameLogic::SetRelease(nullptr);
}
