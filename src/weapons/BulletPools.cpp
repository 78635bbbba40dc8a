/*
 * Keeps two bullet pools, one shared and one for the hero, each built on first access. Both
 * accessors run Follow() first, which releases and drops the pools when the run holder has
 * changed, so a reference from Bullet() or PlayerBullet() must not be kept across runs. A bullet
 * goes back to the pool its shooter selects.
 */
#include "weapons/BulletPools.h"

#include <memory>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"

namespace {

struct Pools {
  engine::Ref<ReleaseManager> owner;
  bool hadOwner = false;
  std::unique_ptr<BulletManager> shared, hero;
};

Pools& P() {
  static Pools pools;
  return pools;
}

// The pools belong to the run holder they were made under; another holder
// (a new run) gets fresh ones.
void Follow() {
  Pools& p = P();
  ReleaseManager* current = GameLogic::Release();
  // With no holder recorded, only the appearance of one makes the pools stale; pools built before
  // any holder exists therefore last until the first one arrives.
  const bool stale = p.hadOwner ? p.owner.Get() != current : current != nullptr;
  if (!stale) return;
  if (p.shared) p.shared->Release();
  if (p.hero) p.hero->Release();
  p.shared.reset();
  p.hero.reset();
  p.owner = current;
  p.hadOwner = current != nullptr;
}

}  // namespace

namespace {

// Objects are gone with the engine reset; the managers are only forgotten.
const engine::ResetRegistry::Entry kBulletPoolsReset("weapons.BulletPools", [] {
  Pools& p = P();
  p.shared.reset();
  p.hero.reset();
  p.owner = nullptr;
  p.hadOwner = false;
});

}  // namespace

BulletManager& BulletPools::Bullet() {
  Follow();
  Pools& p = P();
  if (!p.shared) {
    p.shared = std::make_unique<BulletManager>(0);
    p.shared->parent = GameNode::m_BulletParent();
  }
  return *p.shared;
}

BulletManager& BulletPools::PlayerBullet() {
  Follow();
  Pools& p = P();
  if (!p.hero) {
    p.hero = std::make_unique<BulletManager>(1);
    p.hero->parent = GameNode::m_PlayerBullet();
  }
  return *p.hero;
}

engine::GameObject* BulletPools::BulletGet(int32_t id) { return Bullet().Get(id, false); }

engine::GameObject* BulletPools::PlayerBulletGet(int32_t id) { return PlayerBullet().Get(id, false); }

void BulletPools::BulletCache(int32_t id, engine::GameObject* o) { Bullet().Cache(id, o); }

void BulletPools::ReturnBullet(BulletBase* bullet) {
  if (bullet == nullptr || bullet->gameObject() == nullptr) return;
  // The id picks the idle queue, so the data row's WeaponID takes precedence and BulletID serves
  // only when there is no row.
  const int32_t id = bullet->m_Data != nullptr ? bullet->m_Data->WeaponID : bullet->BulletID;
  EntityBase* shooter = bullet->m_Entity.Get();
  // A bullet whose shooter is gone falls to the shared pool.
  if (shooter != nullptr && shooter->IsSelf())
    PlayerBullet().Cache(id, bullet->gameObject());
  else
    BulletCache(id, bullet->gameObject());
}

// The recorded holder stays, so the next access under it simply builds new pools.
void BulletPools::Release() {
  Pools& p = P();
  if (p.shared) p.shared->Release();
  if (p.hero) p.hero->Release();
  p.shared.reset();
  p.hero.reset();
}
