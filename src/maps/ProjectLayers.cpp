/*
 * Fixes which engine layer number carries which of the battle's layer names, in one constant
 * table. Apply writes the table into a layer table, and begin and end give the same entries to
 * range loops.
 */
#include "maps/ProjectLayers.h"

#include <array>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace {
// Layer 0 stays "Default"; the numbers follow the order of the battle's
// layer table.
constexpr std::array<std::pair<int, std::string_view>, 19> kLayers{{
    {5, "UI"},
    {8, "Player"},
    {9, "Map"},
    {10, "Goods"},
    {11, "Fly"},
    {12, "MapOutWall"},
    {13, "Bullet"},
    {14, "Bullet2Map"},
    {15, "PlayerAbsorb"},
    {16, "PlayerAbsorbImme"},
    {17, "Entity2MapOutWall"},
    {18, "Entity2Stone"},
    {19, "Entity2Water"},
    {20, "MonsterBlockMonster"},
    {21, "Stone"},
    {22, "Waters"},
    {23, "BattleHits"},
    {24, "BulletResist"},
    {25, "Hide"},
}};
}  // namespace

// These pointers lead into a constant array that lives as long as the program, so callers may keep
// them.
const std::pair<int, std::string_view>* ProjectLayers::begin() { return kLayers.data(); }
const std::pair<int, std::string_view>* ProjectLayers::end() { return kLayers.data() + kLayers.size(); }

void ProjectLayers::Apply(engine::PhysicsLayers& layers) {
  // Only the name changes: number 12 becomes "MapOutWall", for example.
  for (const auto& [number, name] : kLayers) layers.SetLayerName(number, name);
}

void ProjectLayers::Apply() { Apply(engine::Physics::layers()); }
