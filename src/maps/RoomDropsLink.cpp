// The rooms' side of the hero's drop hooks: the hand-over of collected gold
// and bag items to the run record.
#include "maps/RoomDropsLink.h"

#include <any>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityLink.h"
#include "entities/HeroLink.h"

void RoomDropsLink::Install() {
  EntityLink::Get().AddGold = [](float value) { GameLogic::BattleData().AddGold(value); };
  HeroLink::Get().AddEquip = [](const std::any& item) {
    if (const auto* one = std::any_cast<LocalSaveParts::EquipOne>(&item)) GameLogic::BattleData().AddEquip(*one);
  };
}
