// The rooms' side of the monsters' and the hero's drop hooks: the drop
// strategy of each monster, the spray of a death list, and the hand-over of
// collected gold and bag items to the run record, and the goods spawners'
// release with the battle's pools.
#include "maps/RoomDropsLink.h"

#include <any>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/HeroLink.h"
#include "entities/MonsterLink.h"
#include "maps/DeadGoodMgr.h"
#include "maps/DropBase.h"
#include "maps/GoodsCreateManager.h"

void RoomDropsLink::Install() {
  auto& monsters = MonsterLink::Get();
  monsters.MakeDrop = [](MonsterDrop::Kind kind) -> std::unique_ptr<MonsterDrop> {
    switch (kind) {
      case MonsterDrop::Kind::Gold:
        return std::make_unique<DropGold>();
      case MonsterDrop::Kind::Challenge101:
        return std::make_unique<DropChallenge101>();
      case MonsterDrop::Kind::Default:
        break;
    }
    return std::make_unique<DropDefault>();
  };
  // A death list is sprayed by the run's mode manager, under the room's
  // goods parent; without a run, straight by the spray manager.
  monsters.CreateGoods = [](const std::vector<BattleDropData>& list, engine::Vector3 p, float radius) {
    if (ReleaseManager* holder = GameLogic::Release()) {
      holder->Mode().CreateGoods(p, list, static_cast<int32_t>(radius));
      return;
    }
    DeadGoodMgr::Instance().StartDrop(p.x, p.y, p.z, list, static_cast<int>(radius));
  };
  HeroLink::Get().AddEquip = [](const std::any& item) {
    if (const auto* one = std::any_cast<LocalSaveParts::EquipOne>(&item)) GameLogic::BattleData().AddEquip(*one);
  };
}
