// The project's physics layer numbers.
#include "maps/RoomLayers.h"

#include <utility>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace {

constexpr std::pair<int, std::string_view> kTable[] = {
    {RoomLayers::kUI, "UI"},
    {RoomLayers::kPlayer, "Player"},
    {RoomLayers::kMap, "Map"},
    {RoomLayers::kGoods, "Goods"},
    {RoomLayers::kFly, "Fly"},
    {RoomLayers::kMapOutWall, "MapOutWall"},
    {RoomLayers::kBullet, "Bullet"},
    {RoomLayers::kBullet2Map, "Bullet2Map"},
    {RoomLayers::kPlayerAbsorb, "PlayerAbsorb"},
    {RoomLayers::kPlayerAbsorbImme, "PlayerAbsorbImme"},
    {RoomLayers::kEntity2MapOutWall, "Entity2MapOutWall"},
    {RoomLayers::kEntity2Stone, "Entity2Stone"},
    {RoomLayers::kEntity2Water, "Entity2Water"},
    {RoomLayers::kMonsterBlockMonster, "MonsterBlockMonster"},
    {RoomLayers::kStone, "Stone"},
    {RoomLayers::kWaters, "Waters"},
    {RoomLayers::kBattleHits, "BattleHits"},
    {RoomLayers::kBulletResist, "BulletResist"},
    {RoomLayers::kHide, "Hide"},
};

}  // namespace

void RoomLayers::Install() {
  engine::PhysicsLayers& layers = engine::Physics::layers();
  for (const auto& [number, name] : kTable)
    if (layers.NameToLayer(name) < 0 && layers.LayerToName(number).empty()) layers.SetLayerName(number, name);
}

int RoomLayers::Layer(std::string_view name) { return engine::Physics::layers().NameToLayer(name); }
