#include "battle/HoldManager.h"

#include <algorithm>
#include <charconv>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/actions/ActionBasic.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/pools/EffectManager.h"
#include "maps/DropManager.h"
#include "maps/GoodsCreateManager.h"
#include "maps/MapCreator.h"
#include "platform/core/BlockPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/Character_Char.h"
#include "tables/QueryTables.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/Fx_fxModel.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletCreateEffect.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

HoldManager::HoldManager() { GameLogic::SetHold(this); }

HoldManager::~HoldManager() {
  if (GameLogic::Hold() == this) GameLogic::SetHold(nullptr);
}

namespace {
std::unique_ptr<BattleModuleData>& Record() {
  static std::unique_ptr<BattleModuleData> record;
  return record;
}
}  // namespace

BattleModuleData& HoldManager::BattleData() {
  if (!Record()) Record() = std::make_unique<BattleModuleData>();
  return *Record();
}

void HoldManager::ResetBattleData() { Record().reset(); }

void HoldManager::BattleDataReset() {
  DropManager::Instance().Reset();
  BattleData().Reset();
}

SoundManager* HoldManager::Sound() {
  if (!sound_) sound_ = SoundManager::Instance;
  return sound_.Get();
}

void HoldManager::SetSound(SoundManager* sound) { sound_ = sound; }

LanguageManager& HoldManager::Language() { return LanguageManager::Instance(); }

DropManager& HoldManager::Drop() { return DropManager::Instance(); }

GuideManager& HoldManager::Guide() { return GuideManager::Instance(); }

void HoldManager::OnDestroy() {
  holdPool_.Release();
  if (GameLogic::Hold() == this) GameLogic::SetHold(nullptr);
}

// ---- Preloading ------------------------------------------------------------------------

namespace {

// "a,b": the first part and the count; false for an item without a comma or
// with a count that is not a number (reported).
bool SplitItem(const std::string& item, std::string& first, int32_t& count) {
  const size_t comma = item.find(',');
  if (comma == std::string::npos) {
    Zek::link::SdkManager::Bugly_Report("HoldManager", "preload item without a count: " + item);
    return false;
  }
  first = item.substr(0, comma);
  const std::string rest = item.substr(comma + 1);
  const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
  if (ec != std::errc{} || ptr != rest.data() + rest.size()) {
    Zek::link::SdkManager::Bugly_Report("HoldManager", "preload item with a bad count: " + item);
    return false;
  }
  return true;
}

bool SplitIdItem(const std::string& item, int32_t& id, int32_t& count) {
  std::string first;
  if (!SplitItem(item, first, count)) return false;
  const auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), id);
  if (ec != std::errc{} || ptr != first.data() + first.size()) {
    Zek::link::SdkManager::Bugly_Report("HoldManager", "preload item with a bad id: " + item);
    return false;
  }
  return true;
}

std::string FxPath(int32_t fxId) {
  auto* model = TableTool::QueryTables::Get().Fx_fx();
  const TableTool::Fx_fx* row = model != nullptr ? model->GetBeanById(fxId) : nullptr;
  return row != nullptr ? row->Path : std::string();
}

void HoldManagerNoAttack() {}

// A node's child list grows when it gets a child beyond the room it has,
// which a shot placed under the node would do in the middle of the fight.
// A bare object parented there and taken off again leaves room for one more
// child than the node holds; it is destroyed at the end of the frame.
void RoomForOneShot(engine::Transform* node) {
  if (node == nullptr) return;
  engine::Ref<engine::GameObject> spare = engine::GameObject::Create("ShotRoom");
  if (!spare) return;
  spare->SetActive(false);
  spare->transform()->SetParent(node, false);
  spare->transform()->SetParent(nullptr, false);
  engine::Destroy(spare);
}

// Room in every node a weapon of the shooter may place its shots under
// (EntityBase::GetBulletCreateNode answers the foot, the root, the left hand
// or one of the body's bullet nodes; the hero's gun muzzle too): the weapon
// an attack takes up may be another than the one held now.
void RoomForShots(EntityBase& shooter) {
  std::vector<engine::Transform*> nodes;
  shooter.AddBulletCreateNodes(nodes);
  if (auto* weapon = dynamic_cast<WeaponBase*>(shooter.m_Weapon.get())) {
    engine::Transform* muzzle = weapon->GetGunMuzzle();
    if (muzzle != nullptr && std::find(nodes.begin(), nodes.end(), muzzle) == nodes.end()) nodes.push_back(muzzle);
  }
  for (engine::Transform* node : nodes) RoomForOneShot(node);
}

}  // namespace

void HoldManager::PreLoadResources(int32_t entityId) {
  // Rooms that play waves preload nothing.
  if (ReleaseManager* run = GameLogic::Release();
      run != nullptr && run->MapCreatorIfAny() != nullptr && run->MapCreatorIfAny()->RoomMaxWave() > 0)
    return;
  const TableTool::Character_Char* row =
      TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(entityId);
  if (row == nullptr) return;
  for (const auto& [bulletId, count] : row->BulletIdDict()) {
    if (bulletId == 0) continue;
    PreLoadBullet(bulletId, count);
    const std::string hitted = FxPath(row->HittedEffectID);
    if (!hitted.empty()) PreLoadMapEffect(hitted, 1);
    const TableTool::Weapon_weapon* weapon =
        TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(bulletId);
    if (weapon == nullptr) continue;
    // The creation look's template: the row holds only its name's suffix,
    // the template the bullets themselves take.
    if (!weapon->CreatePath.empty()) PreLoadMapEffect(std::string(BulletCreateEffect(weapon->CreatePath)), count);
    const std::string hit = FxPath(weapon->HittedEffectID);
    if (!hit.empty()) PreLoadMapEffect(hit, 2);
    const std::string dead = FxPath(weapon->DeadEffectID);
    if (!dead.empty()) PreLoadMapEffect(dead, count);
    for (int32_t sound : {weapon->CreateSoundID, weapon->DeadSoundID, weapon->HitWallSoundID})
      if (sound != 0) PreloadSoundBullet(sound);
  }
}

bool HoldManager::HeroShotRoomWanted(const EntityBase& hero) {
  MapCreator* map = GameLogic::RoomMap();
  const uint64_t room = map != nullptr ? map->RoomSerial() : 0;
  if (room == 0) return true;
  if (room == heroShotRoomFor_ && hero.GetInstanceID() == heroShotRoomHero_) return false;
  heroShotRoomFor_ = room;
  heroShotRoomHero_ = hero.GetInstanceID();
  return true;
}

void HoldManager::WarmPools(EntityBase& shooter) {
  // Shots of one shooter in flight at once, per bullet of its row: its
  // volleys overlap while the slow ones are still on their way.
  constexpr int32_t kInFlightPerShot = 4;
  // Objects of each sound per monster and of each element look per shooter.
  constexpr int32_t kSoundsPerMonster = 8;
  constexpr int32_t kLooksPerShooter = 4;
  const TableTool::Character_Char* row =
      TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(shooter.ClassID);
  if (row == nullptr) return;
  // Sounds are shared by the classes, so a weapon sound is set aside for
  // every monster of the room whatever its class; the rest per shooter of
  // this class.
  int32_t shooters = 0, monsters = 0;
  if (EntityManager* registry = EntityManager::Current()) {
    for (const auto& ref : registry->GetEntities()) {
      const EntityBase* e = ref.Get();
      if (e == nullptr || e->IsSelf() || e->GetIsDead()) continue;
      ++monsters;
      if (e->ClassID == shooter.ClassID) ++shooters;
    }
  }
  shooters = std::max(shooters, 1);
  monsters = std::max(monsters, shooters);
  SoundManager* sound = SoundManager::Instance;
  std::vector<engine::GameObject*> taken;
  int32_t ownInFlight = 0;
  for (const auto& [bulletId, count] : row->BulletIdDict()) {
    if (bulletId == 0) continue;
    ownInFlight += kInFlightPerShot * std::max(count, 1);
    const int32_t inFlight = kInFlightPerShot * std::max(count, 1) * shooters;
    BulletPools::Bullet().Reserve(bulletId, inFlight);
    const TableTool::Weapon_weapon* weapon =
        TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(bulletId);
    if (weapon == nullptr) continue;
    // The creation look each shot shows, from the pool the shot takes it
    // from: taken all at once (the idle ones first), then all given back.
    if (!weapon->CreatePath.empty()) {
      const std::string_view look = BulletCreateEffect(weapon->CreatePath);
      taken.clear();
      for (int32_t i = 0; i < inFlight; ++i)
        if (engine::GameObject* o = GameLogic::EffectGet(look)) taken.push_back(o);
      for (engine::GameObject* o : taken) GameLogic::EffectCache(o);
    }
    if (sound == nullptr) continue;
    for (int32_t id : {weapon->CreateSoundID, weapon->DeadSoundID, weapon->HitWallSoundID})
      if (id != 0) sound->ReserveRow(id, true, kSoundsPerMonster * monsters);
  }
  // Blocks for the timed steps queued on weapons and animation states (a
  // wait and a call each, a volley of them at once): that many for every
  // monster of the room at once.
  constexpr int32_t kQueuedPerMonster = 8;
  {
    std::vector<std::shared_ptr<ActionBasic::ActionBase>> held;
    held.reserve(static_cast<size_t>(2 * kQueuedPerMonster * monsters));
    for (int32_t i = 0; i < kQueuedPerMonster * monsters; ++i) {
      held.push_back(engine::MakePooledShared<ActionBasic::ActionWait>(0.0f));
      held.push_back(engine::MakePooledShared<ActionBasic::ActionDelegate>());
    }
  }
  // A shot that waits for its shooter's next attack listens to it while it
  // flies: room for as many listeners as the shooter's shots in flight (added
  // and taken off again, which leaves the listeners as they were).
  {
    const engine::Event<>::Handler none(&HoldManagerNoAttack);
    for (int32_t i = 0; i < ownInFlight; ++i) shooter.Event_OnAttack.Add(none);
    for (int32_t i = 0; i < ownInFlight; ++i) shooter.Event_OnAttack.Remove(none);
  }
  // Room in the nodes the shots are placed under: this shooter's and the
  // hero's, whose first shot in the room may come only in the fight.
  RoomForShots(shooter);
  if (engine::GameObject* self = GameLogic::Self()) {
    auto* hero = self->GetComponent<EntityBase>();
    HoldManager* hold = GameLogic::Hold();
    if (hero != nullptr && (hold == nullptr || hold->HeroShotRoomWanted(*hero))) RoomForShots(*hero);
  }
  // The element looks its shots carry, from the effect pool.
  if (shooter.m_EntityData == nullptr) return;
  const auto& elements = EntityData::ElementData();
  for (EElementType type : {shooter.m_EntityData->ArrowTrailType, shooter.m_EntityData->ArrowHeadType}) {
    auto it = elements.find(type);
    if (it == elements.end()) continue;
    for (const std::string* path : {&it->second.TrailPath, &it->second.HeadPath}) {
      if (path->empty()) continue;
      EffectManager* effects = EffectManager::Current();
      if (effects == nullptr) return;
      // Taken all at once (the idle ones first), then all given back.
      taken.clear();
      for (int32_t i = 0; i < kLooksPerShooter * shooters; ++i)
        if (engine::GameObject* o = effects->Get(*path).Get()) taken.push_back(o);
      for (engine::GameObject* o : taken) effects->Cache(o);
    }
  }
}

void HoldManager::PreLoadBullet(int32_t BulletID, int32_t count) {
  BulletManager& pool = BulletPools::Bullet();
  std::vector<engine::GameObject*> taken;
  for (int32_t i = 0; i < count; ++i)
    if (engine::GameObject* o = pool.Get(BulletID, true)) taken.push_back(o);
  for (engine::GameObject* o : taken) pool.Cache(BulletID, o);
}

void HoldManager::PreLoadBullet(int32_t BulletID) {
  BulletManager& pool = BulletPools::Bullet();
  std::vector<engine::GameObject*> taken;
  for (int32_t i = 0; i < 6; ++i)
    if (engine::GameObject* o = pool.Get(BulletID, false)) taken.push_back(o);
  for (engine::GameObject* o : taken) pool.Cache(BulletID, o);
}

void HoldManager::PreLoadPlayerBullet(int32_t BulletID, int32_t count) {
  BulletManager& pool = BulletPools::PlayerBullet();
  std::vector<engine::GameObject*> taken;
  for (int32_t i = 0; i < count; ++i)
    if (engine::GameObject* o = pool.Get(BulletID, false)) taken.push_back(o);
  for (engine::GameObject* o : taken) pool.Cache(BulletID, o);
}

void HoldManager::PreLoadMapEffect(const std::string& path, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (engine::GameObject* o = GameLogic::MapEffectGet(path)) o->transform()->SetPosition({0, -100, 0});
}

void HoldManager::PreLoadEffect(const std::string& path, int32_t count) {
  for (int32_t i = 0; i < count; ++i) GameLogic::EffectGet(path);
}

void HoldManager::PreLoadGoods(int32_t goodid, int32_t count) {
  const std::string path = "Game/Food/" + std::to_string(goodid);
  std::vector<engine::GameObject*> taken;
  for (int32_t i = 0; i < count; ++i)
    if (engine::GameObject* o = GameLogic::EffectGet(path)) taken.push_back(o);
  for (engine::GameObject* o : taken) GameLogic::EffectCache(o);
}

void HoldManager::PreloadSoundBullet(int32_t soundid) {
  if (SoundManager::Instance) SoundManager::Instance->PlayBulletCreate(soundid, sound_pos);
}

void HoldManager::PreloadSound(int32_t soundid) {
  if (SoundManager::Instance) SoundManager::Instance->PlayHitted(soundid, sound_pos, -1);
}

void HoldManager::PreLoadSounds(const std::vector<int32_t>& ids) {
  for (int32_t id : ids) PreloadSound(id);
}

void HoldManager::PreLoadBullets(const std::vector<std::string>& s) {
  int32_t id = 0, count = 0;
  for (const std::string& item : s)
    if (SplitIdItem(item, id, count)) PreLoadBullet(id, count);
}

void HoldManager::PreLoadPlayerBullets(const std::vector<std::string>& s) {
  int32_t id = 0, count = 0;
  for (const std::string& item : s)
    if (SplitIdItem(item, id, count)) PreLoadPlayerBullet(id, count);
}

void HoldManager::PreLoadEffects(const std::vector<std::string>& s) {
  std::string path;
  int32_t count = 0;
  for (const std::string& item : s)
    if (SplitItem(item, path, count)) PreLoadEffect(path, count);
}

void HoldManager::PreLoadMapEffects(const std::vector<std::string>& s) {
  std::string path;
  int32_t count = 0;
  for (const std::string& item : s)
    if (SplitItem(item, path, count)) PreLoadMapEffect(path, count);
}

void HoldManager::PreLoadGoods(const std::vector<std::string>& s) {
  int32_t id = 0, count = 0;
  for (const std::string& item : s)
    if (SplitIdItem(item, id, count)) PreLoadGoods(id, count);
}

void HoldManager::ReleaseAllResourcesAboutEntity() {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  BulletPools::Bullet().ReleaseInBattle();
  release->Effect().ReleaseInBattle();
  release->MapEffect().ReleaseInBattle();
  // The goods spawners let go of their battle-time objects with the other pools.
  if (GoodsCreateManager* goods = release->GoodsCreateIfAny()) goods->ReleaseInBattle();
}
