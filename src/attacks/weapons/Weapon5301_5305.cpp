// Weapons 5301 to 5305.
#include "attacks/weapons/Weapon5301_5305.h"

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {

// Bullet node i of the body, or none.
engine::Transform* BulletNode(EntityBase* e, size_t i) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  // A null entry in the list also comes back as null, so callers need only one check for both
  // cases.
  if (body == nullptr || i >= body->BulletList.size()) return nullptr;
  return body->BulletList[i];
}

// Bullet node i, falling back on the shooter itself for a body without it.
engine::Transform* BulletNodeOrSelf(EntityBase* e, size_t i) {
  // The entity must not be null here, since the fallback reads its transform.
  engine::Transform* n = BulletNode(e, i);
  return n != nullptr ? n : e->transform();
}

// The left (0) or right (1) weapon node, or the shooter itself.
engine::Transform* HandNode(EntityBase* e, int32_t hand) {
  BodyMaskBase* body = e->m_Body.Get();
  engine::Transform* n = body != nullptr ? body->WeaponNode(hand) : nullptr;
  return n != nullptr ? n : e->transform();
}

// A bullet-create effect of the name placed at p, facing `look`.
engine::GameObject* PlaceFx(const std::string& name, Vector3 p, Vector3 look) {
  engine::GameObject* o = BulletHelper::CreateBulletFX(name);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(p);
  // LookAt turns the effect from where it stands, so the position has to be set first.
  o->transform()->LookAt(look);
  return o;
}

void Sound(int32_t id, Vector3 at) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(id, at);
}

}  // namespace

// ---- 5301 and 5304 ----------------------------------------------------------------------------

void Weapon5301::OnAttack(const std::vector<std::any>& /*args*/) { AttackLaser(3); }

// Queues each shot followed by its own wait. Aiming happens when the shot's turn comes, so each
// shot follows the target's position at that moment; if the target is gone, that shot is skipped
// but its wait still runs.
void Weapon5301::AttackLaser(int count) {
  for (int i = 0; i < count; ++i) {
    action->AddActionDelegate([this, i] {
      if (Aim()) Fire(i, StartPoint(i, 1.5f));
    });
    // A shot beyond the end of times gets a wait of 0, so count may be larger than the list.
    action->AddActionWait(i < static_cast<int>(times.size()) ? times[static_cast<size_t>(i)] : 0.0f);
  }
}

// Stores the target position that Fire reads later, so Fire must run only after this has returned
// true.
bool Weapon5301::Aim() {
  EntityBase* e = Owner();
  EntityBase* t = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (t == nullptr) return false;
  targetPos = t->position();
  bodydir = (targetPos - e->position()).Normalized();
  bodydir.y = 0;
  // With another kind of attack control the shooter is not turned, yet the aim still counts as
  // found.
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    aim->RotateHero(CatalogueShots::Heading(e->position(), targetPos));
  return true;
}

// Shots 0 and 1 leave from the left and right hand, raised by lift; shot 2 leaves from the first
// bullet node and ignores lift. The nodes are read at the call, so the start follows the shooter's
// pose.
Vector3 Weapon5301::StartPoint(int i, float lift) const {
  EntityBase* e = Owner();
  if (e == nullptr) return {};
  switch (i) {
    case 0:
      return HandNode(e, 0)->position() + Vector3(0, lift, 0);
    case 1:
      return HandNode(e, 1)->position() + Vector3(0, lift, 0);
    case 2:
      return BulletNodeOrSelf(e, 0)->position();
    default:
      return {};
  }
}

void Weapon5301::Fire(int i, Vector3 start) {
  // The aim point takes the height of the start, which keeps the shot level: from height 1.5 it
  // aims at height 1.5 above the target's x and z.
  const Vector3 aim(targetPos.x, start.y, targetPos.z);
  // A shot without an entry in fireEffects still fires, just without an effect. Placed effects are
  // remembered for uninstall.
  if (i >= 0 && i < static_cast<int>(fireEffects.size()))
    if (engine::GameObject* o = PlaceFx(fireEffects[static_cast<size_t>(i)], start, aim)) fxCache.push_back(o);
  CreateBulletAdvance(start, aim, true, false);
}

void Weapon5301::OnUnInstall() {
  WeaponBase::OnUnInstall();
  // Hands the fire effects back to the effect cache; a reference whose object is already gone is
  // skipped.
  for (auto& o : fxCache)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  fxCache.clear();
}

void Weapon5304::OnAttack(const std::vector<std::any>& /*args*/) { AttackLaser(2); }

void Weapon5304::AttackLaser(int count) {
  // The flag is shared because the queued steps run after this method has returned. One aim at the
  // start serves all shots, unlike in Weapon5301, so they go for the same point even if the target
  // moves; if that aim fails, none is fired.
  auto aimed = std::make_shared<bool>(false);
  action->AddActionDelegate([this, aimed] { *aimed = Aim(); });
  for (int i = 0; i < count; ++i) {
    action->AddActionDelegate([this, i, aimed] {
      if (*aimed) Fire(i, StartPoint(i, 0.0f));
    });
    action->AddActionWait(i < static_cast<int>(times.size()) ? times[static_cast<size_t>(i)] : 0.0f);
  }
}

// ---- 5302 -------------------------------------------------------------------------------------

void Weapon5302::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  Sound(soundId, e->position());
  // Only the number of entries in rotateAngles matters here; the direction comes from the node's
  // own forward, with an aim point 100 ahead of it.
  for (size_t i = 0; i < rotateAngles.size(); ++i) {
    engine::Transform* n = BulletNodeOrSelf(e, i);
    const Vector3 p = n->position();
    BulletBase* b = BulletPools::Bullet().CreateBulletAdvance(e, e->m_HatredTarget(), 5302, p,
                                                              p + n->forward() * 100.0f, true, false);
    if (b == nullptr) continue;
    b->transform()->SetPosition(p);
    // The effect looks along the bullet's forward after creation, so the two match even if that
    // differs from the node's.
    PlaceFx(fireFX, p, p + b->transform()->forward());
  }
}

// ---- 5303 -------------------------------------------------------------------------------------

void Weapon5303::PlayShootAudioDelay() {
  // The wait and the sound go on the weapon's queue at install, so the delay counts from there and
  // not from the attack. The owner is looked up when the sound is due.
  action->AddActionWait(shootAudioDelayTime);
  action->AddActionDelegate([this] {
    if (EntityBase* s = Owner()) Sound(soundIdShoot, s->position());
  });
}

void Weapon5303::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  PlayShootAudioDelay();
  // Kept so that the attack puts its bullet where the warning was shown, even if the shooter has
  // moved by then.
  initPos = e->position();
  BulletHelper::CreateTipRedQuad(e, initPos, 28, 28, 45, 1);
}

void Weapon5303::LeaveMarker(int32_t bulletId) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  for (size_t j = 0; j < fireFXs.size(); ++j) {
    // Effect j sits on bullet node 8 + j, so the first uses node 8 and the second node 9; a body
    // with fewer nodes shows them at the shooter.
    engine::Transform* n = BulletNodeOrSelf(e, 8 + j);
    if (engine::GameObject* o = BulletHelper::CreateBulletFX(fireFXs[j])) {
      o->transform()->SetPosition(n->position());
      o->transform()->SetRotation(n->rotation());
    }
  }
  BulletBase* marker = BulletPools::Bullet().CreateBullet(e, bulletId, initPos, 0);
  if (marker == nullptr) return;
  // The bullet is there as a marker, so its capsule is switched off and takes no part in
  // collisions.
  if (auto* c = marker->gameObject()->GetComponent<engine::CapsuleCollider>()) c->SetEnabled(false);
}

void Weapon5303::OnAttack(const std::vector<std::any>& /*args*/) { LeaveMarker(5303); }

void Weapon5305::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  PlayShootAudioDelay();
  EntityBase* t = e->m_HatredTarget();
  // The spot is the target's position at install, or the shooter's without a target. It is not
  // updated before the attack, so a target can walk out of the marked 3.5 by 3.5 area.
  initPos = t != nullptr ? t->position() : e->position();
  BulletHelper::CreateTipRedQuad(e, initPos, 3.5f, 3.5f, 45, 1);
}

void Weapon5305::OnAttack(const std::vector<std::any>& /*args*/) { LeaveMarker(5305); }

WEAPONS_REGISTER_CLASS(Weapon5301)
WEAPONS_REGISTER_CLASS(Weapon5302)
WEAPONS_REGISTER_CLASS(Weapon5303)
WEAPONS_REGISTER_CLASS(Weapon5304)
WEAPONS_REGISTER_CLASS(Weapon5305)
