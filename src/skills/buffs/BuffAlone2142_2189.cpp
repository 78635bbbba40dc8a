/*
 * Turns a timed charge into a single discharge. For the ball volleys a tick sets `isCharged` and
 * shows the charge effect; the holder's `FireOnce` event then runs `OnAttack`, which fires through
 * `CreateBullets` and, when that succeeds, drops charge and effect so that a later tick can charge
 * again. The variant with the hero's ball count reuses this path and ends itself on a room change.
 * The hit-triggered buff instead adds a one-shot hit handler when charged and lets the next hit
 * choose which thunder buff to send.
 */
#include "skills/buffs/BuffAlone2142_2189.h"

#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/events/EventCenter.h"
#include "framework/util/MathZek.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Tweens.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletDecorate5485.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

SKILLS_REGISTER_CLASS(BuffAlone2142);
SKILLS_REGISTER_CLASS(BuffAlone2175);
SKILLS_REGISTER_CLASS(BuffAlone2184);
SKILLS_REGISTER_CLASS(BuffAlone2189);

// Two separate statics, reached through the virtual `SharedFx()`, so a 2175 and a 2189 active
// together do not take each other's charge effect.
engine::Ref<engine::GameObject> BuffAlone2175::fxCharge;
engine::Ref<engine::GameObject> BuffAlone2189::fxCharge2189;

namespace {

constexpr int32_t kThunderBall = 5485;

EntityAction* Action2142(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }

void ClearTrails(engine::GameObject* o) {
  if (o == nullptr) return;
  for (engine::TrailRenderer* t : o->GetComponentsInChildren<engine::TrailRenderer>(true)) t->Clear();
}

// The aim turned about the vertical axis for the ball at that place.
float BallTurn(int32_t i) { return i == 1 ? 45.0f : i == 2 ? -45.0f : 0.0f; }

}  // namespace

// ---- Thunder-ball volley ----------------------------------------------------------------------

BuffAlone2175::~BuffAlone2175() {
  // The handlers are bound to `this`, so they must be gone before the object is. After an earlier
  // `OnRemove` the flag is already false and the `FireOnce` part does nothing.
  Unsubscribe();
  if (seq) seq->Kill();
}

void BuffAlone2175::Subscribe() {
  if (EntityAction* a = Action2142(m_Entity)) {
    a->FireOnce.Add({this, &BuffAlone2175::OnAttack});
    subscribed_ = true;
  }
  // The lambda goes through the virtual `OnGotoNextRoom`, so in 2189 the same subscription also
  // ends the buff.
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
}

void BuffAlone2175::Unsubscribe() {
  if (subscribed_) {
    if (EntityAction* a = Action2142(m_Entity)) a->FireOnce.Remove({this, &BuffAlone2175::OnAttack});
    subscribed_ = false;
  }
  room_.Unsubscribe();
}

void BuffAlone2175::OnStart() { Subscribe(); }

// The charge effect is not taken down.
void BuffAlone2175::OnRemove() { Unsubscribe(); }

// A tick while still charged changes nothing: charges do not stack, and one shot spends the whole
// charge.
void BuffAlone2175::ExcuteBuff(const BuffData&) {
  if (isCharged) return;
  isCharged = true;
  AttachFX();
}

void BuffAlone2175::AttachFX() {
  if (LogsSteps()) engine::Log::Info("ExcuteBuff 2098 AttachFX " + std::to_string(engine::Time::time()));
  // The reference is shared by the class, so a second holder charging while it is set gets no
  // effect of its own.
  if (SharedFx() || m_Entity == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(fxId) : nullptr;
  if (fx == nullptr) return;
  ClearFx();
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return;
  if (engine::Transform* node = m_Entity->GetKetNode(fx->Node)) o->transform()->SetParent(node, false);
  // Offsets are local to the node and must follow `SetParent`. The rotation is set in world space,
  // so the effect does not take over the node's turn at this moment.
  o->transform()->SetLocalPosition({0.5f, 1.2f, -0.7f});
  o->transform()->SetRotation(engine::Quaternion::Identity());
  o->transform()->SetLocalScale({1, 1, 1});
  SharedFx() = engine::Ref<engine::GameObject>(o);
}

void BuffAlone2175::ClearFx() {
  if (LogsSteps()) engine::Log::Info("ExcuteBuff 2098 ClearFX " + std::to_string(engine::Time::time()));
  if (engine::GameObject* o = SharedFx().Get()) GameLogic::EffectCache(o);
  // Emptying the reference after handing the object back is what lets the next `AttachFX` pass its
  // guard.
  SharedFx() = engine::Ref<engine::GameObject>();
}

void BuffAlone2175::OnAttack() {
  if (!isCharged || !CreateBullets()) return;
  isCharged = false;
  ClearFx();
}

// Returns false, keeping the charge, when there is no holder, no living target or no entity data.
// Past those checks it returns true even if the pool gave no bullet.
bool BuffAlone2175::CreateBullets() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr || target->GetIsDead() || !m_Entity->m_EntityData) return false;
  GameEvents::Msgs::MsgOnSkillBeforeThunderBall message;
  message.damageMul = damageMul;
  message.isSplitMode = isSplitMode;
  message.isDamageAttenuate = isDamageAttenuate;
  message.bulletCount = bulletCount;
  // Dispatched before the volley is built, because ball count, damage factor and split mode are
  // read from the message below, not from the members.
  GameEvents::EventCenter::Dispatch(message);

  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  engine::Vector3 dir = target->position() - m_Entity->position();
  dir = dir.Normalized();
  auto* weapon = dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get());
  engine::Transform* muzzle = weapon != nullptr ? weapon->GetGunMuzzle() : nullptr;
  if (weapon != nullptr) weapon->CreateSingleGunMuzzle();
  const engine::Vector3 from = muzzle != nullptr ? muzzle->position() : m_Entity->position();
  // Rounded up: a factor of 0.8 on an attack of 101 gives 80.8, so a ball carries 81.
  const int32_t attack = Zek::Util::MathZek::CeilToInt(
      message.damageMul * static_cast<float>(m_Entity->m_EntityData->attribute->AttackValue.ValueLong()));
  for (int32_t i = 0; i < message.bulletCount; ++i) {
    // Ball 0 flies straight at the target, ball 1 is turned by 45 degrees and ball 2 by -45; from
    // the fourth ball on they fly straight again.
    const engine::Vector3 ballDir = engine::Quaternion::Yaw(BallTurn(i)) * dir;
    BulletBase* bullet = BulletPools::Bullet().CreateBullet(m_Entity, kThunderBall, from, 0);
    if (bullet == nullptr) continue;
    bullet->mBulletTransmit.SetAttack(attack);
    bullet->mBulletTransmit.SetHitStructElement(EElementType::eThunder);
    bullet->mBulletTransmit.SetCrit(crit);
    using GameAI::AIBulletDecorate::BulletDecorate5485;
    BulletDecorate5485* flight = bullet->gameObject()->GetComponent<BulletDecorate5485>();
    // The component is looked up first, so a bullet that already carries one is set up again
    // rather than given a second.
    if (flight == nullptr) flight = bullet->gameObject()->AddComponent<BulletDecorate5485>();
    flight->SetDecoration(nullptr, ballDir, message.isSplitMode);
  }
  return true;
}

// Trails are cleared so that the move to the next room does not draw a streak from the old place
// to the new one.
void BuffAlone2175::OnGotoNextRoom() { ClearTrails(SharedFx().Get()); }

// ---- The hero's ball count, for one room ------------------------------------------------------

void BuffAlone2189::OnStart() {
  EntityBase* hero = GameLogic::Self() != nullptr ? GameLogic::Self()->GetComponent<EntityBase>() : nullptr;
  // The tag replaces the default count of 1 outright. Without a hero or the tag's value it is 0,
  // and a volley then spends its charge without a ball.
  bulletCount = hero != nullptr && hero->m_EntityData ? hero->m_EntityData->GetTagValue("ThunderBulletCount") : 0;
  BuffAlone2175::OnStart();
}

void BuffAlone2189::Clear() {
  Unsubscribe();
  endTime = 0;
}

void BuffAlone2189::OnGotoNextRoom() {
  ClearTrails(SharedFx().Get());
  Clear();
}

// ---- A thunder buff at the next hit -------------------------------------------------------------

BuffAlone2142::~BuffAlone2142() {
  if (regEvent && m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &BuffAlone2142::OnHitted});
}

void BuffAlone2142::OnCharged() {
  engine::Log::Info("ExcuteBuff11 2142 is ok");
  // `regEvent` keeps a single handler registered however many charges pass before a hit. A
  // discharge does not remove it, so a hit after the discharge still sends the buff.
  if (!regEvent && m_Entity != nullptr) {
    engine::Log::Info("ExcuteBuff11 2142 regEvent OnHitted");
    regEvent = true;
    m_Entity->Event_Hit_Target.Add({this, &BuffAlone2142::OnHitted});
  }
  isCharged = true;
  AttachFX();
  UpdateTime();
}

void BuffAlone2142::OnDisCharged() {
  engine::Log::Info("ExcuteBuff11 2142 is kill");
  isCharged = false;
  ClearFx();
  UpdateTime();
}

void BuffAlone2142::OnHitted() {
  engine::Log::Info("ExcuteBuff11 2142 OnHitted");
  // The handler takes itself off first, making it one-shot; the next `OnCharged` adds it again.
  if (regEvent && m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &BuffAlone2142::OnHitted});
  regEvent = false;
  if (m_Entity == nullptr) return;
  EntityBase* target = m_Entity->m_HatredTarget();
  EntityBase* hero = GameLogic::Self() != nullptr ? GameLogic::Self()->GetComponent<EntityBase>() : nullptr;
  int32_t buff = 2143;
  // Skill 1000159 wins over the hero skills. Otherwise 1150020 and 1150022 together give 3305, the
  // first alone 3304, the second alone 3303, and neither, or no hero, leaves 2143.
  if (hero != nullptr && hero->GetCurSkill(1000159) != nullptr) {
    buff = 3302;
  } else if (auto* h = dynamic_cast<EntityHero*>(hero)) {
    const bool a = h->GetCurHeroSkill(1150020);
    const bool b = h->GetCurHeroSkill(1150022);
    buff = a && b ? 3305 : a ? 3304 : b ? 3303 : 2143;
  }
  GameLogic::SendBuff(target, m_Entity, buff, {});
}

void BuffAlone2142::OnRemove() {
  if (regEvent && m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &BuffAlone2142::OnHitted});
  regEvent = false;
  BuffAlone2098::OnRemove();
}

// ---- One charged attack -------------------------------------------------------------------------

void BuffAlone2184::OnBuffDisCharged() {
  for (BuffData& d : mEffects) d.updatetime = 1000;
  // The removal comes last because it may end this buff, after which `mEffects` must not be
  // touched.
  GameLogic::RemoveBuff(m_Entity, 2184, {});
}
