// The per-run battle holder: registers itself as GameLogic::Release when its
// scene component is created and keeps the services of one run. So far: the
// room and stick state (Game) and the map-effect pool (made on first use);
// the holder grows with the run set-up and tear-down.
#pragma once

#include <memory>

#include "battle/GameManager.h"
#include "platform/core/Component.h"

class MapEffectManager;

class ReleaseManager : public engine::Component {
 public:
  ReleaseManager();
  ~ReleaseManager() override;

  GameManager& Game() { return game_; }
  MapEffectManager& MapEffect();

  void OnDestroy() override;

 private:
  GameManager game_;
  std::unique_ptr<MapEffectManager> mapEffect_;
};
