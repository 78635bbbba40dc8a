// The rooms' side of the entities' drop hook: the hand-over of collected
// gold to the run record.
#include "maps/RoomDropsLink.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityLink.h"

void RoomDropsLink::Install() {
  EntityLink::Get().AddGold = [](float value) { GameLogic::BattleData().AddGold(value); };
}
