// Scattered and placed volleys of ids 5005 to 5126, and the lobs of random length.
#include "attacks/weapons/Weapon5005_5126.h"

#include <algorithm>

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "framework/util/MathZek.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

using engine::Vector3;
using Zek::Util::MathZek;

namespace {
// Fires volleys whose bullets start at random offsets, on map cells, or on points computed around
// the target or shooter. Some bullets come from the weapon itself and are then moved and aimed by
// Placed; others are created by the pool straight at their position. The map volleys do nothing
// when there is no release to ask for a map. Weapon5054 spreads its shots over the weapon's action
// queue and therefore looks up the map again for each shot.
constexpr int32_t kLobSound = 2003004;

void Weapon5005_5126Sound(EntityBase* e) {
  if (e != nullptr && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBulletCreate(kLobSound, e->position());
}

MapCreator* Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}

void Spray(WeaponBase& w, int32_t n, float offset) {
  for (int32_t i = 0; i < n; ++i) {
    const float yaw = GameLogic::Random(-90.0f, 90.0f);
    // The two offsets are drawn separately, so the starts fill a square and not a disc: with
    // offset 1 a corner lies about 1.41 from the centre.
    const float x = GameLogic::Random(-offset, offset);
    const float z = GameLogic::Random(-offset, offset);
    w.CreateBulletOverride(Vector3(x, 0, z), yaw, false);
  }
}

// One bullet of the weapon moved to p, with a fresh snapshot, aimed at the target.
void Placed(WeaponBase& w, EntityBase* shooter, Vector3 p) {
  engine::Transform* t = w.CreateBullet(0);
  if (t == nullptr) return;
  t->SetPosition(p);
  auto* bullet = t->gameObject()->GetComponent<BulletBase>();
  if (bullet == nullptr) return;
  bullet->SetBulletAttribute(BulletTransmit(shooter, w.BulletID, false, 0));
  // The move to p comes first, so the bullet already stands there when it gets its target.
  bullet->SetTarget(w.Target.Get(), w.ParabolaSize);
}
}  // namespace

void Weapon5005::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon5005_5126Sound(m_Entity);
  Spray(*this, bulletcount, posoffset);
}

void Weapon5087::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon5005_5126Sound(m_Entity);
  Spray(*this, 20, 1);
}

void Weapon5054::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 23; ++i) {
    // The wait precedes each shot but the first, so the volley opens without a delay and 22 waits
    // of 0.05 s put the last shot about 1.1 s later.
    if (i > 0) action->AddActionWait(0.05f);
    action->AddActionDelegate([this] {
      MapCreator* map = Map();
      if (map != nullptr) Placed(*this, m_Entity, map->RandomPosition());
    });
  }
}

void Weapon5111::OnAttack(const std::vector<std::any>& /*args*/) {
  MapCreator* map = Map();
  if (map == nullptr) return;
  for (int i = 0; i < 10; ++i)
    BulletPools::Bullet().CreateBullet(m_Entity, BulletID, map->RandomPosition() + Vector3(0, 1, 0), 0);
}

void Weapon5113::OnAttack(const std::vector<std::any>& /*args*/) {
  MapCreator* map = Map();
  if (map == nullptr || m_Entity == nullptr) return;
  for (const Vector3& p : map->RandomOutPositions(7)) {
    const float h = CatalogueShots::Heading(p, m_Entity->position());
    BulletPools::Bullet().CreateBullet(m_Entity, BulletID, p + Vector3(0, 1, 0), h);
  }
}

void Weapon5126::OnAttack(const std::vector<std::any>& /*args*/) {
  mPosList.clear();
  // Without a target the square is centred on the shooter.
  const Vector3 t = Target != nullptr ? Target->position() : (m_Entity != nullptr ? m_Entity->position() : Vector3());
  const float l = length;
  // With the target at (2, 0, 5) and length 3 the corners are (-1, 0, 8), (-1, 0, 2), (5, 0, 8)
  // and (5, 0, 2).
  mPosList = {t, t + Vector3(-l, 0, l), t + Vector3(-l, 0, -l), t + Vector3(l, 0, l), t + Vector3(l, 0, -l)};
  for (const Vector3& p : mPosList) Placed(*this, m_Entity, p);
}

void Weapon5085::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  const float a0 = CatalogueShots::Heading(e->position(), target->position());
  for (int i = 0; i < 7; ++i) {
    const float a = a0 + CatalogueShots::Fan(i, 7, 180);
    // Sine goes to x and cosine to z, so heading 0 points along +z and heading 90 starts the
    // bullet at (2, 0, 0) from the shooter. Each bullet flies on outward along the same angle that
    // placed it.
    BulletPools::Bullet().CreateBullet(e, 5085, e->position() + Vector3(2 * MathZek::Sin(a), 0, 2 * MathZek::Cos(a)),
                                       a);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5005)
WEAPONS_REGISTER_CLASS(Weapon5025)
WEAPONS_REGISTER_CLASS(Weapon5054)
WEAPONS_REGISTER_CLASS(Weapon5085)
WEAPONS_REGISTER_CLASS(Weapon5087)
WEAPONS_REGISTER_CLASS(Weapon5111)
WEAPONS_REGISTER_CLASS(Weapon5113)
WEAPONS_REGISTER_CLASS(Weapon5120)
WEAPONS_REGISTER_CLASS(Weapon5126)
