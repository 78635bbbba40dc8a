// Walking volleys, timed debuffs and buffs, and buffs laid by attacks.
#include "skills/effects/SkillAlone1037_1102.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityParts.h"
#include "entity_view/AttackControl.h"
#include "framework/actions/CallData.h"
#include "framework/clocks/TimeRepeat.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Character_Char.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/Bullet3006.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

// Adds bullets, buffs and debuffs to what the owner does, triggered by a per-frame update (1037,
// 1067), a registered timer (1065), endless sequences (1071, 1079, 1082) or the owner's events
// (1046, 1072, 1074, 1086, 1098, 1102). Two work otherwise: 1070 only leaves an entry in the
// owner's data, and 1094 only supplies the action its base class calls. Timers, sequences and
// events call back into the effect object, so what an install hooks up has to be taken down by the
// matching uninstall. Bullets take their damage either from a fresh BulletTransmit of the owner or
// from a ratio of its base attack.
SKILLS_REGISTER_CLASS(SkillAlone1037);
SKILLS_REGISTER_CLASS(SkillAlone1065);
SKILLS_REGISTER_CLASS(SkillAlone1067);
SKILLS_REGISTER_CLASS(SkillAlone1070);
SKILLS_REGISTER_CLASS(SkillAlone1079);
SKILLS_REGISTER_CLASS(SkillAlone1071);
SKILLS_REGISTER_CLASS(SkillAlone1072);
SKILLS_REGISTER_CLASS(SkillAlone1046);
SKILLS_REGISTER_CLASS(SkillAlone1074);
SKILLS_REGISTER_CLASS(SkillAlone1086);
SKILLS_REGISTER_CLASS(SkillAlone1082);
SKILLS_REGISTER_CLASS(SkillAlone1094);
SKILLS_REGISTER_CLASS(SkillAlone1098);
SKILLS_REGISTER_CLASS(SkillAlone1102);

using Zek::Util::TimeRegister;
using Zek::Util::Updater;

namespace {

// The interval comes before the callback, so the first call is one interval after install, and -1
// loops without end. Callers drop the returned pointer and stop the sequence through the pool's
// Clear, which they must do before the object held by the callback dies.
engine::SequencePtr Repeating(Zek::Util::SequencePool& pool, float interval, std::function<void()> callback) {
  engine::SequencePtr seq = pool.Get();
  seq->AppendInterval(interval);
  seq->AppendCallback(std::move(callback));
  seq->SetLoops(-1, engine::LoopType::Restart);
  return seq;
}

// Compares the current move speed with the speed of the character's row, whatever caused the
// difference: 240 against a row of 300 is slowed, 300 is not. A target that is null or lacks
// either value counts as not slowed.
bool Slowed(EntityBase* target) {
  return target != nullptr && target->m_EntityData && target->m_Data != nullptr &&
         target->m_EntityData->attribute->MoveSpeed.ValueLong() < target->m_Data->Speed;
}

}  // namespace

// ---- Walking volleys --------------------------------------------------------------------------------

SkillAlone1037::~SkillAlone1037() {
  if (hooked_) Updater::RemoveUpdate("SkillAlone1037", Updater::UpdateCallback(this, &SkillAlone1037::OnUpdate));
}

void SkillAlone1037::OnInstall() {
  // An interval of 0 or less is refused, since the loop in OnUpdate could not use up the time with
  // it.
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, delaytime) || delaytime <= 0) return;
  hooked_ = true;
  Updater::AddUpdate("SkillAlone1037", Updater::UpdateCallback(this, &SkillAlone1037::OnUpdate));
}

void SkillAlone1037::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Updater::RemoveUpdate("SkillAlone1037", Updater::UpdateCallback(this, &SkillAlone1037::OnUpdate));
}

void SkillAlone1037::OnUpdate(float dt) {
  // A frame without movement returns before the time is added, which is what keeps the remainder.
  if (m_Entity == nullptr || !m_Entity->m_MoveCtrl || !m_Entity->m_MoveCtrl->IsMoving()) return;
  auto* aim = dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get());
  if (aim == nullptr) return;
  time += dt;
  // One volley for each full interval: with an interval of 1, a time of 0.9 and a frame of 0.3,
  // 1.2 fires once and leaves 0.2.
  while (time >= delaytime) {
    time -= delaytime;
    ++index;
    const float a = aim->GetCurrentAngle();
    // One unit straight up from the owner's position, whichever way it faces; all three bullets
    // start from this point.
    const engine::Vector3 at = m_Entity->position() + engine::Vector3{0, 1, 0};
    // An aim of 30 gives yaws of -15, 30 and 75; they are passed on without being wrapped.
    for (float yaw : {a - 45, a, a + 45}) BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, yaw);
  }
}

// ---- Nearest and nearby debuffs --------------------------------------------------------------------

namespace {

// Missing skill data counts as no arguments, so the installs report it instead of reading through
// null.
size_t ArgCount1037(const AttributeCtrlBase& e) { return e.m_SkillData != nullptr ? e.m_SkillData->Args.size() : 0; }

bool TryFloat1037(const std::string* text, float& out) {
  if (text == nullptr) return false;
  // NaN is the fallback because no proper argument equals it, so a written 0 is told apart from
  // text that can't be read. On failure out keeps its old value.
  const float v = SkillHelper::ArgFloat(*text, std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(v)) return false;
  out = v;
  return true;
}

bool TryInt1037(const std::string* text, int32_t& out) {
  // An integer has no NaN, so the lowest int32 marks the failure; an argument of exactly that
  // value is refused as well.
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  if (text == nullptr) return false;
  const int32_t v = SkillHelper::ArgInt(*text, kBad);
  if (v == kBad) return false;
  out = v;
  return true;
}

}  // namespace

SkillAlone1065::~SkillAlone1065() {
  if (mTime != 0) TimeRegister::UnRegister(mTime);
}

void SkillAlone1065::OnInstall() {
  // Fewer than three arguments is reported and ends the install; extra ones are ignored.
  if (ArgCount1037(*this) < 3) {
    SkillHelper::ReportBug("SkillAlone1065",
                           fmt::format("SkillAlone1065 m_SkillData.Args.Length = {}", ArgCount1037(*this)));
    return;
  }
  if (!TryFloat1037(SkillArg(0), delaytime) || !TryFloat1037(SkillArg(1), range) || !TryInt1037(SkillArg(2), debuffid))
    return;
  // Strike uses m_Entity unchecked, so the timer is only registered once an owner is certain.
  if (m_Entity == nullptr || delaytime <= 0) return;
  mTime = TimeRegister::Register(
      "SkillAlone1065", delaytime, [this] { Strike(); }, false, 0);
}

void SkillAlone1065::OnUninstall() {
  if (mTime != 0) TimeRegister::UnRegister(mTime);
  // Zero means no timer, so the destructor won't unregister it a second time.
  mTime = 0;
}

void SkillAlone1065::Strike() {
  EntityManager* registry = SkillHelper::Registry();
  EntityBase* target = registry != nullptr ? registry->GetNearEntity(*m_Entity, range, false, false) : nullptr;
  if (target == nullptr) return;
  // The look is optional: if none can be had, the debuff is sent all the same.
  if (engine::GameObject* look = GameLogic::MapEffectGet(kLook)) look->transform()->SetPosition(target->position());
  GameLogic::SendBuff(target, m_Entity, debuffid, {});
}

SkillAlone1067::~SkillAlone1067() {
  if (hooked_) Updater::RemoveUpdate("SkillAlone1067", Updater::UpdateCallback(this, &SkillAlone1067::OnUpdate));
}

void SkillAlone1067::OnInstall() {
  if (ArgCount1037(*this) < 2) {
    SkillHelper::ReportBug("SkillAlone1067",
                           fmt::format("SkillAlone1067 m_SkillData.Args.Length = {}", ArgCount1037(*this)));
    return;
  }
  if (!TryFloat1037(SkillArg(0), range) || !TryInt1037(SkillArg(1), debuffid) || m_Entity == nullptr) return;
  hooked_ = true;
  Updater::AddUpdate("SkillAlone1067", Updater::UpdateCallback(this, &SkillAlone1067::OnUpdate));
}

void SkillAlone1067::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Updater::RemoveUpdate("SkillAlone1067", Updater::UpdateCallback(this, &SkillAlone1067::OnUpdate));
}

void SkillAlone1067::OnUpdate(float /*dt*/) {
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr || m_Entity == nullptr) return;
  // No time is kept here, so at 60 frames a second each entity in range is sent the debuff 60
  // times a second.
  for (EntityBase* e : registry->GetRoundEntities(*m_Entity, range, false))
    if (e != nullptr) GameLogic::SendBuff(e, m_Entity, debuffid, {});
}

void SkillAlone1070::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, bulletid) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, createweight) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(2), 2, hitratio))
    return;
  // The entry takes copies of the three values and then passes to the owner's data, so it needs
  // nothing from this effect later. Each install adds another entry.
  auto entry = std::make_shared<Zek::Util::AttackCallData>();
  entry->id = bulletid;
  entry->weight = createweight;
  entry->hitratio = hitratio;
  m_Entity->m_EntityData->AddAttackMeteorite(std::move(entry));
}

// ---- Extra bullets ----------------------------------------------------------------------------------

namespace {

// Rounded up: a ratio of 1.25 on a base attack of 50 is 62.5 and gives 63. Without an owner or its
// data the result is 0.
int64_t CeilAttack(EntityBase* owner, float ratio) {
  return owner != nullptr && owner->m_EntityData
             ? Zek::Util::MathZek::CeilToInt(ratio * static_cast<float>(owner->m_EntityData->GetAttackBase()))
             : 0;
}

// A plain shot of the owner: its attack and nothing else of the owner's.
void PlainShot(EntityBase* owner, BulletBase* bullet, int32_t id) {
  // Null is accepted, so callers can pass the result of CreateBullet straight in.
  if (bullet == nullptr) return;
  bullet->SetBulletAttribute(BulletTransmit(owner, id, true));
}

}  // namespace

SkillAlone1071::~SkillAlone1071() { seq_.Clear(); }

void SkillAlone1071::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, delaytime) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, hitratio) || delaytime <= 0)
    return;
  Repeating(seq_, delaytime, [this] {
    // The install does not check the owner, so each beat does.
    if (m_Entity == nullptr) return;
    // Two separate rolls: a places the bullet around the owner, r sets the way it flies, so it may
    // well fly back across the owner.
    const float a = GameLogic::Random(0.0f, 360.0f);
    const float r = GameLogic::Random(0.0f, 360.0f);
    const float rad = a * 3.14159265f / 180.0f;
    // The angle is measured from the z axis: an a of 90 gives an offset of (2, 2, 0), two units to
    // the side and two up.
    const engine::Vector3 at = m_Entity->position() + engine::Vector3{2 * std::sin(rad), 2, 2 * std::cos(rad)};
    if (BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, r))
      b->mBulletTransmit.SetAttack(CeilAttack(m_Entity, hitratio));
  });
}

void SkillAlone1071::OnUninstall() { seq_.Clear(); }

void SkillAlone1072::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData || !SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, hitratio))
    return;
  hooked_ = true;
  // A count rather than a switch: this adds 1 and the uninstall takes the same 1 off. The flag
  // ties the two together, so a failed install never lowers it.
  m_Entity->m_EntityData->Modify_Light45(1);
  m_Entity->OnLight45.Add({this, &SkillAlone1072::OnLight45});
}

void SkillAlone1072::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity == nullptr) return;
  // The data is checked by itself, so the handler is removed even when the owner has no data left.
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_Light45(-1);
  m_Entity->OnLight45.Remove({this, &SkillAlone1072::OnLight45});
}

void SkillAlone1072::OnLight45(EntityBase* hit) {
  if (hit == nullptr) return;
  // The entity's effect node, or its plain position when it has no body.
  const engine::Vector3 at = hit->m_Body ? hit->m_Body->EffectMask()->position() : hit->position();
  BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, 0);
  if (b == nullptr) return;
  // The bullet starts on the entity just struck, so that one is ruled out before anything else is
  // set.
  b->AddCantHit(hit);
  b->mBulletTransmit.SetAttack(CeilAttack(m_Entity, hitratio));
}

void SkillAlone1046::OnInstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAlone1046::OnAttack});
}

void SkillAlone1046::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1046::OnAttack});
}

void SkillAlone1046::OnAttack() {
  const float yaw = m_Entity->transform()->eulerAngles().y;
  // A quarter turn from the facing gives the sideways direction. At yaw 0 the angle is 90 and the
  // offset (1, 0, 0), so the bullets start one unit left and right of the owner. Both keep the
  // owner's yaw and fly side by side.
  angle = yaw + 90;
  const float rad = angle * 3.14159265f / 180.0f;
  const engine::Vector3 offset{std::sin(rad), 0, std::cos(rad)};
  for (const engine::Vector3& at : {m_Entity->position() - offset, m_Entity->position() + offset})
    PlainShot(m_Entity, BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, yaw), kBullet);
}

void SkillAlone1074::OnInstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAlone1074::OnAttack});
}

void SkillAlone1074::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1074::OnAttack});
}

void SkillAlone1074::OnAttack() {
  EntityBase* target = m_Entity->m_HatredTarget();
  // Without a target there is no end point to bend to, so the attack adds nothing.
  if (target == nullptr) return;
  // Rolled once for both bullets, so they leave as mirror images.
  const int32_t off = GameLogic::Random(160, 180);
  const engine::Vector3 at = m_Entity->m_Body ? m_Entity->m_Body->LeftBullet()->position() : m_Entity->position();
  const float yaw = m_Entity->transform()->eulerAngles().y;
  // At yaw 0 and a roll of 170 the bullets leave at 170 and -170, nearly straight back. The signed
  // offset also goes to SetEndPos, so each bullet knows its own side.
  for (const float offset : {static_cast<float>(off), -static_cast<float>(off)}) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, yaw + offset);
    PlainShot(m_Entity, b, kBullet);
    // A template of another class flies its own way, without an end point.
    if (auto* curving = dynamic_cast<Bullet3006*>(b)) curving->SetEndPos(target->position(), offset);
  }
}

void SkillAlone1086::OnInstall() {
  // The chance is the second argument, a fraction of 1. It stays 0 when the argument is missing
  // and becomes 0 when it can't be read; the attack event is hooked either way.
  if (const std::string* a = SkillArg(1)) chance = SkillHelper::ArgFloat(*a, 0);
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAlone1086::OnAttack});
}

void SkillAlone1086::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1086::OnAttack});
}

void SkillAlone1086::OnAttack() {
  EntityBase* target = m_Entity->m_HatredTarget();
  // The target is tested first, so no roll is spent without one. A chance of 0.25 lets through
  // rolls up to 0.25, about one attack in four.
  if (target == nullptr || GameLogic::Random(0.0f, 1.0f) > chance) return;
  const engine::Vector3 from = m_Entity->position(), to = target->position();
  // x comes first in atan2 because yaw 0 points along z: a target 3 units off on both axes gives
  // 45 degrees, one straight along x gives 90.
  const float yaw = std::atan2(to.x - from.x, to.z - from.z) * 180.0f / 3.14159265f;
  BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, kBullet, from, yaw);
  if (b == nullptr) return;
  b->SetTarget(target, 1);
  PlainShot(m_Entity, b, kBullet);
}

// ---- Timed ---------------------------------------------------------------------------------------------

SkillAlone1079::~SkillAlone1079() { seq_.Clear(); }

void SkillAlone1079::OnInstall() {
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, debuffid)) return;
  // The interval is fixed at one second; the only argument is the debuff. No range or side is
  // tested, so the whole list is served.
  Repeating(seq_, 1.0f, [this] {
    EntityManager* registry = SkillHelper::Registry();
    if (registry == nullptr) return;
    // A copy: a debuff may end an entity and change the list.
    const std::vector<engine::Ref<EntityBase>> live = registry->GetEntities();
    // The copy holds references, so an entity that ended earlier in the loop can come back as null
    // and is passed over.
    for (const engine::Ref<EntityBase>& e : live)
      if (EntityBase* one = e.Get()) GameLogic::SendBuff(one, m_Entity, debuffid, {});
  });
}

void SkillAlone1079::OnUninstall() { seq_.Clear(); }

SkillAlone1082::~SkillAlone1082() { mSeqPool.Clear(); }

void SkillAlone1082::OnInstall() {
  const int32_t id = m_SkillData != nullptr ? m_SkillData->SkillID : 0;
  const size_t count = m_SkillData != nullptr ? m_SkillData->Args.size() : 0;
  // Exactly two arguments are required, and this check is what allows SkillArg(0) and SkillArg(1)
  // to be dereferenced below.
  if (count != 2) {
    SkillHelper::ReportBug("SkillAlone1082", fmt::format("SkillID:{} args.length:{} != 2", id, count));
    return;
  }
  const float seconds = SkillHelper::ArgFloat(*SkillArg(0), std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(seconds)) {
    SkillHelper::ReportBug("SkillAlone1082", fmt::format("SkillID:{} args[0] is not a float type.", id));
    return;
  }
  // The lowest int32 serves as the mark of an unreadable buff id, as NaN does for the seconds.
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  const int32_t buff = SkillHelper::ArgInt(*SkillArg(1), kBad);
  if (buff == kBad) {
    SkillHelper::ReportBug("SkillAlone1082", fmt::format("SkillID:{} args[1] is not a int type.", id));
    return;
  }
  // The fields are written only once both arguments have passed, so a refused install leaves them
  // as they were.
  time = seconds;
  buffid = buff;
  Repeating(mSeqPool, time, [this] { GameLogic::SendBuff(m_Entity, buffid, {}); });
}

void SkillAlone1082::OnUninstall() { mSeqPool.Clear(); }

// ---- Attack riders ---------------------------------------------------------------------------------

void SkillAlone1094::InFrailty() {
  // The base class decides when this runs. The target is looked up at that moment, and without one
  // nothing is sent.
  if (EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr)
    GameLogic::SendBuff(target, m_Entity, kBuff, {});
}

void SkillAlone1098::OnInstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAlone1098::OnAttack});
}

void SkillAlone1098::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1098::OnAttack});
}

void SkillAlone1098::OnAttack() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  // Slowed also answers false for null, so no separate check of the target is needed.
  if (Slowed(target)) GameLogic::SendBuff(target, m_Entity, kBuff, {});
}

void SkillAlone1102::OnInstall() {
  // The threshold is set here, not read from an argument, and it must be in place before the event
  // can fire.
  index = 0.75f;
  if (m_Entity != nullptr) m_Entity->Event_Hit_Target.Add({this, &SkillAlone1102::OnHitTarget});
}

void SkillAlone1102::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &SkillAlone1102::OnHitTarget});
}

void SkillAlone1102::OnHitTarget() {
  // The event passes no entity, so the owner's current hatred target stands for the one struck.
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr || !target->m_EntityData) return;
  // Strictly above: 751 of 1000 HP is enough, 750 is not. The owner is both receiver and source of
  // the buff.
  if (target->m_EntityData->GetHPPercent() > index) GameLogic::SendBuff(m_Entity, m_Entity, kBuff, {});
}
