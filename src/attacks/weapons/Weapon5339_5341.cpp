// Weapons 5339 to 5341.
#include "attacks/weapons/Weapon5339_5341.h"

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEvents.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

using AIProperties::Comps::AIProperty5011;
using engine::Vector3;

namespace {

// Needs a non-null shooter, which both callers make sure of. A missing body, a short list or an
// empty slot gives the shooter's own transform.
engine::Transform* Weapon5339_5341BulletNode(EntityBase* e, size_t i) {
  BodyMaskBase* body = e->m_Body.Get();
  if (body != nullptr && i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return e->transform();
}

// The fan warning and the effects take their rotation from here but their position from the
// entity.
engine::Transform* BodyOf(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->transform() : e->transform();
}

// The tuning of boss 5011, or the defaults when the shooter carries none.
const AIProperty5011& Tuning(AIProperty5011* p) {
  // One shared constant object, so the returned reference stays valid after the call.
  static const AIProperty5011 defaults;
  return p != nullptr ? *p : defaults;
}

}  // namespace

// ---- 5339 -------------------------------------------------------------------------------------

AIProperty5011* Weapon5339::AIProperty() {
  // A found component is kept; while none is found, the lookup is repeated on each call. The
  // result can be null, which is why it goes through Tuning.
  if (_aiProperty5011 == nullptr && Owner() != nullptr)
    _aiProperty5011 = Owner()->gameObject()->GetComponent<AIProperty5011>();
  return _aiProperty5011;
}

void Weapon5339::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  EntityBase* hero = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Covers a missing owner too, since the hero is then null as well.
  if (hero == nullptr) return;
  const AIProperty5011& p = Tuning(AIProperty());
  SprintAttackWithDistance(Weapon5339_5341BulletNode(e, 0), true, hero->position(), p.sprintDistance, p.sprintSpeed,
                           true, nullptr);
}

// ---- 5341 -------------------------------------------------------------------------------------

AIProperty5011* Weapon5341::AIProperty() {
  if (_aiProperty5011 == nullptr && Owner() != nullptr)
    _aiProperty5011 = Owner()->gameObject()->GetComponent<AIProperty5011>();
  return _aiProperty5011;
}

void Weapon5341::OnInit() {
  EntityBase* e = Owner();
  // Only "FX01" decides the fallback, because it is the event that starts the shots; the other two
  // add effects.
  fromClip_ = ClipEvents::Raises(e, "FX01");
  BindClip("FX01", [this] { Fx01(); });
  BindClip("FX02", [this] { Fx02(); });
  BindClip("FX03", [this] { Fx03(); });
}

void Weapon5341::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const AIProperty5011& p = Tuning(AIProperty());
  // The warning takes the same maxAngle that AttackBullet spreads its shots over, so the two must
  // stay tied to one value.
  e->updateTargetAdjustableFan(true, p.maxAngle, p.sk3_tipEdge, e->position(), BodyOf(e)->eulerAngles());
}

void Weapon5341::Fx(int32_t id) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // Kept in fxs so that OnUnInstall can hand the effect to the cache.
  if (engine::GameObject* o = BulletHelper::CreateBulletFxWithRotation(e, id, e->position(), BodyOf(e)->rotation()))
    fxs.push_back(o);
}

void Weapon5341::Fx01() {
  Fx(6000026);
  AttackBullet();
}
void Weapon5341::OnAttack(const std::vector<std::any>& /*args*/) {
  if (!fromClip_) Fx01();
}

void Weapon5341::Fx02() { Fx(6000027); }
void Weapon5341::Fx03() { Fx(6000028); }

// Queues the whole attack at once: a shot and a wait for each bullet, then the hiding of the fan.
// With sk3_bulletCount 10 and sk3_fireFrequence 0.1 the shots run from 0 to 0.9 s and the fan goes
// at 1.0 s. A count of zero only hides the fan.
void Weapon5341::AttackBullet() {
  const AIProperty5011& p = Tuning(AIProperty());
  for (int k = 0; k < p.sk3_bulletCount; ++k) {
    action->AddActionDelegate([this] {
      EntityBase* e = Owner();
      if (e == nullptr) return;
      // A maxAngle of 120 gives offsets between -60 and 60 degrees. Owner and tuning are fetched
      // anew because this runs after AttackBullet has returned.
      const float half = Tuning(AIProperty()).maxAngle * 0.5f;
      CreateBulletWithAngle(Weapon5339_5341BulletNode(e, 1)->position(), GameLogic::Random(-half, half), false);
    });
    action->AddActionWait(p.sk3_fireFrequence);
  }
  action->AddActionDelegate([this] { HideFan(); });
}

void Weapon5341::HideFan() {
  if (EntityBase* e = Owner()) e->updateTargetAdjustableFan(false, 0, 1, Vector3(), Vector3());
}

void Weapon5341::OnUnInstall() {
  // Hides the fan here too, since the weapon may be removed before the queue reaches its own hide,
  // and the warning would then stay on the ground.
  HideFan();
  for (auto& o : fxs)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  fxs.clear();
}

WEAPONS_REGISTER_CLASS(Weapon5339)
WEAPONS_REGISTER_CLASS(Weapon5340)
WEAPONS_REGISTER_CLASS(Weapon5341)
