/*
 * Resolves the battle's layer names to numbers once and combines some of them into collision masks
 * that the accessors hand out. Every accessor goes through Get, which fills one static table on
 * the first call and returns it unchanged until Reset clears the built flag. An engine reset
 * clears the flag through a registry entry, so the next accessor call reads the engine's layers
 * again. Install gives the weapon tables a way to ask for a bullet's mask without a direct call
 * into this class.
 */
#include "maps/LayerManager.h"

#include <string_view>

#include "maps/ProjectLayers.h"
#include "maps/RayCastManager.h"
#include "platform/core/ResetRegistry.h"
#include "platform/physics/LayerMask.h"
#include "tables/TableLinks.h"

// Plain layer numbers come first, then the masks. The two must not be mixed: a number names one
// layer, while a mask has one bit set for each layer in it.
struct LayerManager::Table {
  int32_t UI, Player, Map, Goods, Fly, MapOutWall, Bullet, Bullet2Map, PlayerAbsorb, PlayerAbsorbImme,
      Entity2MapOutWall, Entity2Stone, Entity2Water, MonsterBlockMonster, Stone, Waters, BattleHits, BulletResist, Hide;
  std::array<int32_t, 4> BulletTriggers;
  int32_t HitEntity, MapAllInt, Move_Fly, Move_Ground, Move_StoneMapOutWall;
};

namespace {
// True while the table matches the engine's layers. Only Get sets it and only Reset clears it.
bool gBuilt = false;

// The weapon table turns a bullet's wall rule into its mask here; the cached
// layers are read again after an engine reset.
void InstallBulletLink() {
  // The lambda looks the mask up when it is called, so the hook keeps giving current masks after a
  // Reset and need not be installed again.
  TableTool::TableLinks::Get().GetBullet = [](TableTool::BulletLayer rule) { return LayerManager::GetBullet(rule); };
}
// The ray-cast state is reset together with the layers.
const engine::ResetRegistry::Entry kLayerManagerReset("maps.LayerManager", [] {
  LayerManager::Reset();
  RayCastManager::Reset();
});

int32_t Layer(std::string_view name) { return engine::LayerMask::NameToLayer(name); }

// The bit of a layer; an unknown layer (-1) adds nothing.
int32_t Bit(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
}  // namespace

void LayerManager::Install() { InstallBulletLink(); }

const LayerManager::Table& LayerManager::Get() {
  // The table lives for the whole program, so references to it stay valid. A Reset leaves the old
  // numbers in place until the next Get overwrites them.
  static Table t;
  if (gBuilt) return t;
  // A layer table that does not name the battle's layers yet gets the
  // project's settings.
  if (engine::LayerMask::NameToLayer("Player") < 0) ProjectLayers::Apply();
  // Read after the project's settings may have been applied; in the other order the names would
  // resolve to -1 and the table would keep that. A name that is still unknown gives -1 here
  // without any report.
  t.UI = Layer("UI");
  t.Player = Layer("Player");
  t.Map = Layer("Map");
  t.Goods = Layer("Goods");
  t.Fly = Layer("Fly");
  t.MapOutWall = Layer("MapOutWall");
  t.Bullet = Layer("Bullet");
  t.Bullet2Map = Layer("Bullet2Map");
  t.PlayerAbsorb = Layer("PlayerAbsorb");
  t.PlayerAbsorbImme = Layer("PlayerAbsorbImme");
  t.Entity2MapOutWall = Layer("Entity2MapOutWall");
  t.Entity2Stone = Layer("Entity2Stone");
  t.Entity2Water = Layer("Entity2Water");
  t.MonsterBlockMonster = Layer("MonsterBlockMonster");
  t.Stone = Layer("Stone");
  t.Waters = Layer("Waters");
  t.BattleHits = Layer("BattleHits");
  t.BulletResist = Layer("BulletResist");
  t.Hide = Layer("Hide");

  // Turns numbers into bits: layer 3 becomes 8, and a layer of -1 becomes 0 and so drops out of
  // every mask below instead of corrupting it.
  const int32_t player = Bit(t.Player), out = Bit(t.MapOutWall), inside = Bit(t.Bullet2Map),
                resist = Bit(t.BulletResist), stone = Bit(t.Stone), water = Bit(t.Waters);
  // All four wall rules include the player and the bullet resisters; they differ only in the
  // walls. eAll stops at outer and inner ones, eOnlyOut and eOnlyInside at one kind, eNone at
  // neither.
  t.BulletTriggers[static_cast<int>(BulletLayer::eAll)] = player | out | inside | resist;
  t.BulletTriggers[static_cast<int>(BulletLayer::eOnlyOut)] = player | out | resist;
  t.BulletTriggers[static_cast<int>(BulletLayer::eNone)] = player | resist;
  t.BulletTriggers[static_cast<int>(BulletLayer::eOnlyInside)] = player | inside | resist;
  t.HitEntity = player;
  t.MapAllInt = stone | water | out;
  // Flyers are held by the outer wall alone and pass over stones and water, while the ground mask
  // holds stones and water but not the outer wall.
  t.Move_Fly = out;
  t.Move_Ground = stone | water;
  t.Move_StoneMapOutWall = stone | out;
  // Set last, once the numbers and masks are complete.
  gBuilt = true;
  return t;
}

// Reads nothing itself; the work is put off to the next accessor call, by which time the engine's
// table can have changed again.
void LayerManager::Reset() { gBuilt = false; }

int32_t LayerManager::UI() { return Get().UI; }
int32_t LayerManager::Player() { return Get().Player; }
int32_t LayerManager::Map() { return Get().Map; }
int32_t LayerManager::Goods() { return Get().Goods; }
int32_t LayerManager::Fly() { return Get().Fly; }
int32_t LayerManager::MapOutWall() { return Get().MapOutWall; }
int32_t LayerManager::Bullet() { return Get().Bullet; }
int32_t LayerManager::Bullet2Map() { return Get().Bullet2Map; }
int32_t LayerManager::PlayerAbsorb() { return Get().PlayerAbsorb; }
int32_t LayerManager::PlayerAbsorbImme() { return Get().PlayerAbsorbImme; }
int32_t LayerManager::Entity2MapOutWall() { return Get().Entity2MapOutWall; }
int32_t LayerManager::Entity2Stone() { return Get().Entity2Stone; }
int32_t LayerManager::Entity2Water() { return Get().Entity2Water; }
int32_t LayerManager::MonsterBlockMonster() { return Get().MonsterBlockMonster; }
int32_t LayerManager::Stone() { return Get().Stone; }
int32_t LayerManager::Waters() { return Get().Waters; }
int32_t LayerManager::BattleHits() { return Get().BattleHits; }
int32_t LayerManager::BulletResist() { return Get().BulletResist; }
int32_t LayerManager::Hide() { return Get().Hide; }

// The index is checked because an enum value can be cast from any number. A rule outside 0 to 3
// gets mask 0, which matches no layer.
int32_t LayerManager::BulletTriggers(BulletLayer type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < 4 ? Get().BulletTriggers[static_cast<size_t>(index)] : 0;
}
int32_t LayerManager::HitEntity() { return Get().HitEntity; }
int32_t LayerManager::MapAllInt() { return Get().MapAllInt; }
int32_t LayerManager::Move_Fly() { return Get().Move_Fly; }
int32_t LayerManager::Move_Ground() { return Get().Move_Ground; }
int32_t LayerManager::Move_StoneMapOutWall() { return Get().Move_StoneMapOutWall; }

int32_t LayerManager::GetBullet(BulletLayer type) { return BulletTriggers(type); }

bool LayerManager::IsCollisionMap(int32_t layer) {
  const Table& t = Get();
  // The test for 0 or more matters when a layer name is unknown: both sides would then be -1, and
  // an unresolved layer would count as a wall.
  return layer >= 0 && (layer == t.Stone || layer == t.Waters || layer == t.MapOutWall);
}

// Accepts the same three layers as IsCollisionMap. They are separate so that callers can ask about
// movement or sight; a new obstacle layer may have to go into both.
bool LayerManager::IsCastObstacles(int32_t layer) {
  const Table& t = Get();
  return layer >= 0 && (layer == t.MapOutWall || layer == t.Stone || layer == t.Waters);
}
