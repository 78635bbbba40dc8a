// Weapons 5316 to 5332 of the two-skill monsters.
#include "attacks/weapons/Weapon5316_5332.h"

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {

// Shows (or hides) the shooter's fan warning, turned to its body's facing.
void Weapon5316_5332Fan(EntityBase* e, bool show, float angle, float size) {
  if (e == nullptr) return;
  if (show) {
    // The fan is centred on the entity but takes its angles from the body node, so it points where
    // the body faces.
    engine::Transform* body = ShooterNodes::Body(e);
    e->updateTargetAdjustableFan(true, angle, size, e->position(), body->eulerAngles());
  } else {
    e->updateTargetAdjustableFan(false, 0, 1, Vector3{}, Vector3{});
  }
}

void Weapon5316_5332Flash(EntityBase* e, int32_t fx) {
  if (e == nullptr) return;
  BulletHelper::CreateBulletFxWithRotation(e, fx, e->position(), ShooterNodes::Body(e)->rotation());
}

}  // namespace

// ---- 5316, the repeated strike ------------------------------------------------------------------

void Weapon5316::OnInstall() {
  EntityBase* hero = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  // Fixed here for the whole attack: the warning circle and every strike use this point, so a hero
  // that walks off is not followed. Without a target the shooter's own position stands in.
  targetStartPos = hero != nullptr ? hero->position() : (m_Entity != nullptr ? m_Entity->position() : Vector3{});
  BulletHelper::CreateTipRedCircle(m_Entity, targetStartPos, 2, 0.8f);
}

void Weapon5316::OnAttack(const std::vector<std::any>& /*args*/) { AttackBullet(); }

void Weapon5316::AttackBullet() {
  // An elite strikes three times, others once.
  const int32_t n = m_Entity != nullptr && m_Entity->IsElite() ? 3 : 1;
  for (int32_t i = 0; i < n; ++i) {
    // The delay comes before every strike, so an elite's strikes are 0.7 s plus frameDelay times
    // 0.033 s apart; with a frameDelay of 10 that would be 1.03 s.
    action->AddActionWait(static_cast<float>(frameDelay) * 0.033f);
    action->AddActionDelegate([this] { Strike(); });
    if (i < n - 1) action->AddActionWait(0.7f);
  }
}

void Weapon5316::Strike() {
  // The bullet starts on the marked spot itself, so a fixed direction serves and the shooter's
  // facing plays no part.
  CreateBulletWithDir(targetStartPos, Vector3(0, 0, 1), false);
  // The bullet has already been made here; only the effect needs an owner and a name.
  if (m_Entity == nullptr || fxs.empty()) return;
  engine::GameObject* fx =
      BulletHelper::CreateBulletFxByNameWithLookPoint(fxs[0], ShooterNodes::Effect(m_Entity)->position(), Vector3{});
  if (fx != nullptr) fxCache.emplace_back(fx);
}

void Weapon5316::OnUnInstall() {
  for (const engine::Ref<engine::GameObject>& fx : fxCache)
    if (engine::GameObject* o = fx.Get()) GameLogic::EffectCache(o);
  // Emptied so that a later uninstall doesn't hand the same effects back twice.
  fxCache.clear();
}

// ---- 5317, the marked slam ----------------------------------------------------------------------

void Weapon5317::OnInstall() {
  if (m_Entity == nullptr) return;
  Vector3 f = ShooterNodes::Body(m_Entity)->forward();
  // Flattened so that the warning lies at the shooter's own height even if the body tilts.
  f.y = 0;
  const Vector3 at = m_Entity->position() + f * 2.5f;
  BulletHelper::CreateTipRedQuad(m_Entity, at, 2, 5, CatalogueShots::Heading({}, f), 0.5f);
}

// ---- 5318 and 5331, volley and flash ------------------------------------------------------------

void Weapon5318::OnAttack(const std::vector<std::any>& args) {
  // The base volley runs first and the flash is added once per attack, not once per bullet.
  WeaponBase::OnAttack(args);
  Weapon5316_5332Flash(m_Entity, FlashFx());
}

// ---- 5319 and 5332, the scatter fans ------------------------------------------------------------

void Weapon5319::OnInstall() { Weapon5316_5332Fan(m_Entity, true, FanAngle(), tipEdge); }

void Weapon5319::OnAttack(const std::vector<std::any>& /*args*/) { AttackBullet(); }

// The flash shows at once, while the bursts go on the queue. The shot count and spread are read
// when a burst runs, the number of bursts and the waits when they are queued.
void Weapon5319::AttackBullet() {
  Weapon5316_5332Flash(m_Entity, StartFx());
  for (int32_t i = 0; i < bulletCount; ++i) {
    // Every shot draws its own angle, so a burst scatters at random between minus and plus
    // HalfSpread() and two shots may nearly coincide.
    action->AddActionDelegate([this] {
      for (int32_t k = 0; k < BurstShots(); ++k) CreateBulletOverride(GameLogic::Random(-HalfSpread(), HalfSpread()));
    });
    action->AddActionWait(BurstWait());
  }
  // Queued behind the last burst's wait, so the warning stays up until the volley is over.
  action->AddActionDelegate([this] { HideFan(); });
}

void Weapon5319::HideFan() { Weapon5316_5332Fan(m_Entity, false, 0, 1); }

// Covers an attack cut short before its queued HideFan has run; after a full one it just hides the
// fan again.
void Weapon5319::OnUnInstall() { HideFan(); }

// ---- 5321, the charged fan ----------------------------------------------------------------------

void Weapon5321::OnInstall() {
  EntityBase* e = m_Entity;
  EntityBase* hero = e != nullptr ? e->m_HatredTarget() : nullptr;
  // With no target dir keeps its earlier value.
  if (e == nullptr || hero == nullptr) return;
  Vector3 d = hero->position() - e->position();
  d.y = 0;
  // Standing exactly on the hero leaves no direction to normalize, so the shooter's own facing is
  // taken. The direction is fixed here, and the attack doesn't aim again.
  dir = d.Magnitude() > 0 ? d.Normalized() : e->transform()->forward();
}

void Weapon5321::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  const float a = CatalogueShots::Heading({}, dir);
  // Turned before the bullet node's position is read below, so that the shots start from where the
  // node is after the turn.
  ShooterNodes::TurnNow(e, a);
  BulletHelper::CreateBulletFx(e, 6000018, e->position(), e->position() + dir * 10);
  int32_t count = 1;
  if (AIProperties::Comps::AIProperty3041* p = AIProperty()) {
    count = p->count;
    // The stored count is spent by this attack: the next one fires a single bullet unless the
    // count has been raised again.
    p->count = 1;
  }
  // A count of zero or less fires nothing, though the turn and the effect have already happened
  // and the stored count is back at 1.
  if (count < 1) return;
  EntityBase* hero = e->m_HatredTarget();
  const Vector3 at = ShooterNodes::Bullet(e, 0)->position();
  // The fan opens to one side only: with a heading of 40 and a count of 3 the bullets go at 40, 50
  // and 60, the first along dir.
  for (int32_t i = 0; i < count; ++i)
    BulletPools::Bullet().CreateBullet(e, hero, 5321, at, a + 10.0f * static_cast<float>(i));
}

WEAPONS_REGISTER_CLASS(Weapon5316)
WEAPONS_REGISTER_CLASS(Weapon5317)
WEAPONS_REGISTER_CLASS(Weapon5318)
WEAPONS_REGISTER_CLASS(Weapon5319)
WEAPONS_REGISTER_CLASS(Weapon5321)
WEAPONS_REGISTER_CLASS(Weapon5331)
WEAPONS_REGISTER_CLASS(Weapon5332)
