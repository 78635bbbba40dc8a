#include "battle/RunFigures.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"

RunFigures RunFigures::Current() {
  RunFigures figures;
  BattleModuleData& data = GameLogic::BattleData();
  figures.kills = data.GetKillMonsters() + data.GetKillBoss();
  figures.bossKilled = data.GetKillBoss() > 0;
  figures.gold = data.GetGold();
  // The room being played is not cleared yet; the start room counts as none.
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  // Parkour plays its rooms along the run on its own controller, which the
  // mode manager asks for the current room.
  if (mode != nullptr && data.IsEnterParkourMode() && mode->RoomGenerate() != nullptr)
    figures.roomsCleared = std::max(0, mode->GetCurrentRoomID() - 1);
  else if (RoomGenerateBase* sequencer = mode != nullptr ? mode->RoomGenerate() : nullptr)
    figures.roomsCleared = std::max(0, sequencer->GetCurrentRoomID() - 1);
  engine::GameObject* self = GameLogic::Self();
  EntityHero* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  if (hero != nullptr && hero->m_EntityData != nullptr) figures.level = hero->m_EntityData->GetLevel();
  return figures;
}
