// The scripts' class "GameConfig": the configuration values only the scripts
// read, the map style of a room and the initialiser they call.
#include "framework/data/GameConfig.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"

namespace {

const bool kGameConfigFace = ScriptBindings::Face("GameConfig", R"(
  Get100AttackValue Get100HPValue GetCoin1Wave GetFirstShopStartStage GetBoxDropGold GetEquipUpgradeSellRatio
  GetEquipOneRatio GetMapStyleID Init
)");

const bool kGameConfigBindings = ScriptBindings::Add("GameConfig", [] {
  using C = GameConfig;
  engine::LuaBinding::Class<C>("GameConfig")
      .Static("Get100AttackValue", &C::Get100AttackValue)
      .Static("Get100HPValue", &C::Get100HPValue)
      .Static("GetCoin1Wave", &C::GetCoin1Wave)
      .Static("GetFirstShopStartStage", &C::GetFirstShopStartStage)
      .Static("GetBoxDropGold", &C::GetBoxDropGold)
      .Static("GetEquipUpgradeSellRatio", &C::GetEquipUpgradeSellRatio)
      .Static("GetEquipOneRatio", &C::GetEquipOneRatio)
      .Static("GetMapStyleID", &C::GetMapStyleID)
      .Static("Init", &C::Init);
});

}  // namespace
